#pragma once

// The part of reading a whole file that is the same on every system; only file_io_*.cpp use it.
#include <cstddef>
#include <optional>
#include <system_error>

#include "files/file_io.h"

namespace zandor {

inline FileContents Unreadable(ReadProblem problem, std::error_code systemError = {}) {
    FileContents contents;
    contents.state = FileState::Unreadable;
    contents.problem = problem;
    contents.systemError = systemError;
    return contents;
}

// Reads an open file of `size` bytes (as the system gave it at the open) to its end.
// `readSome(into, room)` reads at most `room` bytes and gives how many (0 at the end), or a
// problem. The buffer holds one byte more than the file, so that the read that finds its end
// needs no second buffer; a file that grows meanwhile is still read whole, up to kMaxFileSize.
template <typename ReadSome>
FileContents ReadToEnd(std::size_t size, ReadSome readSome) {
    if (size > kMaxFileSize) {
        return Unreadable(ReadProblem::TooLarge);
    }
    FileContents contents;
    ByteBuffer& bytes = contents.bytes;
    bytes = ByteBuffer::WithCapacity(size + 1);
    for (;;) {
        if (bytes.Size() == bytes.Capacity()) {
            if (bytes.Size() > kMaxFileSize) {
                return Unreadable(ReadProblem::TooLarge);
            }
            bytes.Grow(bytes.Size() * 2);
        }
        std::size_t got = 0;
        if (const std::optional<ReadProblem> problem =
                readSome(bytes.Data() + bytes.Size(), bytes.Capacity() - bytes.Size(), got)) {
            return Unreadable(*problem);
        }
        if (got == 0) {
            break;
        }
        bytes.SetSize(bytes.Size() + got);
    }
    contents.state = FileState::Regular;
    contents.problem = ReadProblem::None;
    return contents;
}

}  // namespace zandor
