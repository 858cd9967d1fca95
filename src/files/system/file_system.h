// SPDX-License-Identifier: MIT
#pragma once

// What each system gives the file layer (file_system_posix.cpp, file_system_windows.cpp);
// file_io.cpp writes the read and the safe save once over these. Every call reports the
// system's own error; none throws.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "files/system/file_io.h"

namespace zandor::file_system {

// Closes a descriptor or handle.
std::error_code CloseNative(std::intptr_t native);

// An open file of the system (a descriptor or a handle), closed when it goes.
class File {
public:
    File() = default;
    explicit File(std::intptr_t native) : native_(native) {}
    ~File() { Close(); }
    File(File&& other) noexcept : native_(other.native_) { other.native_ = kNone; }
    File& operator=(File&& other) noexcept {
        if (this != &other) {
            Close();
            native_ = std::exchange(other.native_, kNone);
        }
        return *this;
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool IsOpen() const { return native_ != kNone; }
    std::intptr_t Native() const { return native_; }
    std::error_code Close() {
        return IsOpen() ? CloseNative(std::exchange(native_, kNone)) : std::error_code();
    }

private:
    static constexpr std::intptr_t kNone = -1;  // also INVALID_HANDLE_VALUE
    std::intptr_t native_ = kNone;
};

// --- Reading ---

struct Opened {
    File file;
    ReadProblem problem = ReadProblem::None;  // NotFound, AccessDenied, Folder, NotAFile...
    std::error_code error;
};

// Opens the file for reading without ever blocking (a FIFO, a device): such a path is
// refused as NotAFile.
Opened OpenForReading(const std::string& path);

enum class FileType { Regular, Folder, Other };

// What the open file is, and its size as the system gives it.
std::error_code Inspect(const File& file, FileType& kind, std::uint64_t& size);

// Maps the pages of a fresh buffer in one step, where the system can, instead of one page
// fault per page as the buffer is first written. Only a hint.
void PrefaultPages(char* data, std::size_t size);

// Reads at most `room` bytes; `got` is 0 at the end.
std::error_code ReadSome(const File& file, char* into, std::size_t room, std::size_t& got);

// Why an error of ReadSome or Inspect failed a read.
ReadProblem ProblemOfRead(std::error_code error);

// --- Saving ---

// The file a save replaces.
struct Target {
    std::filesystem::path path;  // the file itself: symbolic links followed
    bool exists = false;
    bool notAFile = false;  // a folder, a device, a name that is no file
    bool readOnly = false;  // marked read-only on purpose: never written
    // What the new file keeps of the old: POSIX mode, owner and group; Windows attributes.
    std::uint32_t mode = 0;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::uint32_t attributes = 0;
};

Target InspectTarget(const std::string& path);

// Whether the user may write the existing file (POSIX checks; Windows finds out by trying).
std::error_code CheckWritable(const Target& target);

// A new, empty file beside the target, open for writing, that no one else can have opened.
File CreateTemporaryBeside(const Target& target, std::filesystem::path& temporary,
                           std::error_code& error);

// Whether an error making a new file means the folder takes none, though the file itself may
// still be writable.
bool FolderRefusesNewFiles(std::error_code error);

// The new file gets the old one's access (or a new file's, where there was none).
std::error_code GiveAccess(const Target& target, const File& file);

std::error_code WriteAll(const File& file, std::span<const std::string_view> pieces);
std::error_code Flush(const File& file);

// Renames the complete temporary file over the target in one step (waiting a moment for
// another program that holds the target), then makes the rename durable.
std::error_code Replace(const std::filesystem::path& temporary, const Target& target);

void Remove(const std::filesystem::path& temporary);

// For a file written in place: opens it, and sets its size (reserving the space first, so
// that a full disk shows before the first byte changes; the position stays at the start).
File OpenExistingForWriting(const Target& target, std::error_code& error);
std::error_code SetSize(const File& file, std::uint64_t size);

// Why an error of the calls above failed a save.
WriteProblem ProblemOfWrite(std::error_code error);

}  // namespace zandor::file_system
