// SPDX-License-Identifier: MIT
// The file layer's sequences, the same on every system, over the system's calls in
// file_system_*.cpp: a whole read with one open, and the safe save (refuse a read-only file,
// write a temporary file beside the target, give it the old file's access, flush, rename it
// over the target; or, where the folder takes no new file, write the file in place).
#include "files/system/file_io.h"

#include <algorithm>
#include <numeric>

#include "files/system/file_errors.h"
#include "files/system/file_system.h"

namespace zandor {

namespace fsys = file_system;

namespace {

// Below this, faulting the pages in one by one costs nothing worth a system call.
constexpr std::size_t kPrefaultFrom = 256 * 1024;

// Room for the bytes, left as it comes (the read fills it). A large buffer is mapped in one
// step: page by page, the faults cost a whole-process save of a 1.1 MB file 5%
// (bench/whole_process_save.py).
std::unique_ptr<char[]> Buffer(std::size_t capacity) {
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    if (capacity >= kPrefaultFrom) {
        fsys::PrefaultPages(buffer.get(), capacity);
    }
    return buffer;
}

FileContents Unreadable(ReadProblem problem, std::error_code error = {}) {
    FileContents contents;
    contents.problem = problem;
    contents.systemError = error;
    return contents;
}

[[noreturn]] void ThrowWriteError(const std::string& path, std::error_code error) {
    throw WriteError(path, fsys::ProblemOfWrite(error), error);
}

std::size_t TotalSize(std::span<const std::string_view> pieces) {
    return std::accumulate(
        pieces.begin(), pieces.end(), std::size_t{0},
        [](std::size_t sum, std::string_view piece) { return sum + piece.size(); });
}

// Writes the pieces into the open file, flushes them to disk and closes it.
std::error_code WriteThrough(fsys::File& file, std::span<const std::string_view> pieces) {
    std::error_code error = fsys::WriteAll(file, pieces);
    if (!error) {
        error = fsys::Flush(file);
    }
    return error ? error : file.Close();
}

// The folder takes no new file: the file itself is overwritten, its size set first so that a
// full disk is found before the first byte changes.
void WriteInPlace(const std::string& path, const fsys::Target& target,
                  std::span<const std::string_view> pieces) {
    std::error_code error;
    fsys::File file = fsys::OpenExistingForWriting(target, error);
    if (!error) {
        error = fsys::SetSize(file, TotalSize(pieces));
    }
    if (!error) {
        error = WriteThrough(file, pieces);
    }
    if (error) {
        ThrowWriteError(path, error);
    }
}

}  // namespace

FileContents ReadWholeFile(const std::string& path) {
    fsys::Opened opened = fsys::OpenForReading(path);
    if (!opened.file.IsOpen()) {
        return Unreadable(opened.problem, opened.error);
    }
    fsys::FileType kind = fsys::FileType::Other;
    std::uint64_t size = 0;
    if (const std::error_code error = fsys::Inspect(opened.file, kind, size)) {
        return Unreadable(fsys::ProblemOfRead(error), error);
    }
    if (kind != fsys::FileType::Regular) {
        return Unreadable(kind == fsys::FileType::Folder ? ReadProblem::Folder
                                                         : ReadProblem::NotAFile);
    }
    if (size > kMaxFileSize) {
        return Unreadable(ReadProblem::TooLarge);
    }
    // One byte more than the file, so that the read that finds its end needs no second
    // buffer; a file that grows meanwhile is still read whole, up to kMaxFileSize.
    FileContents contents;
    FileBytes& bytes = contents.bytes;
    std::size_t capacity = static_cast<std::size_t>(size) + 1;
    bytes.data = Buffer(capacity);
    for (;;) {
        if (bytes.size == capacity) {
            if (bytes.size > kMaxFileSize) {
                return Unreadable(ReadProblem::TooLarge);
            }
            capacity *= 2;
            std::unique_ptr<char[]> larger = Buffer(capacity);
            std::copy_n(bytes.data.get(), bytes.size, larger.get());
            bytes.data = std::move(larger);
        }
        std::size_t got = 0;
        if (const std::error_code error = fsys::ReadSome(opened.file, bytes.data.get() + bytes.size,
                                                         capacity - bytes.size, got)) {
            return Unreadable(fsys::ProblemOfRead(error), error);
        }
        if (got == 0) {
            break;
        }
        bytes.size += got;
    }
    contents.problem = ReadProblem::None;
    return contents;
}

void ReplaceFileContents(const std::string& path, std::string_view bytes) {
    ReplaceFileContents(path, std::span<const std::string_view>(&bytes, 1));
}

void ReplaceFileContents(const std::string& path, std::span<const std::string_view> pieces) {
    const fsys::Target target = fsys::InspectTarget(path);
    if (target.notAFile) {
        throw WriteError(path, WriteProblem::NotAFile);
    }
    // A read-only file was made so on purpose, even where the user (or root) could write it.
    if (target.readOnly) {
        throw WriteError(path, WriteProblem::ReadOnly);
    }
    if (target.exists) {
        if (const std::error_code error = fsys::CheckWritable(target)) {
            ThrowWriteError(path, error);
        }
    }

    std::filesystem::path temporary;
    std::error_code error;
    fsys::File file = fsys::CreateTemporaryBeside(target, temporary, error);
    if (!file.IsOpen()) {
        if (target.exists && fsys::FolderRefusesNewFiles(error)) {
            WriteInPlace(path, target, pieces);
            return;
        }
        ThrowWriteError(path, error);
    }
    error = fsys::GiveAccess(target, file);
    if (!error) {
        error = WriteThrough(file, pieces);
    }
    if (!error) {
        error = fsys::Replace(temporary, target);
    }
    if (error) {
        file.Close();
        fsys::Remove(temporary);
        ThrowWriteError(path, error);
    }
}

}  // namespace zandor
