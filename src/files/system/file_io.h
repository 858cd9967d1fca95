// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace zandor {

// No User.ini comes near this; anything larger is not read into memory.
inline constexpr std::size_t kMaxFileSize = 64 * 1024 * 1024;

// Why a file cannot serve as a roster, for the message that names it.
enum class ReadProblem {
    None,          // read whole
    NotFound,      // nothing at the path, or a folder on the way is missing
    AccessDenied,  // no permission to read it
    InUse,         // another program holds it open and lets no one read it (Windows)
    Folder,
    NotAFile,              // a FIFO, device or socket
    TooLarge,              // over kMaxFileSize
    Utf16,                 // read, but not 8-bit text (found by the INI reader)
    NoBotSection,          // read, but holds no bot section: no bot file
    MarkBeforeBotSection,  // no bot section, as a byte-order mark stands before its header
    TooManyFiles,          // a library folder holding more files than are read
    TooManyBots,           // a library file beyond the bots a library reads (it and those after)
    LinkDangles,           // a link to nothing that exists (in a library folder)
    LinkLoops,             // a link to a folder that holds it (in a library folder)
    TooDeep,               // a library folder deeper below its place than is read
    Failed,                // any other error of the system
};

// Why a file could not be written, for the message that names it.
enum class WriteProblem {
    Failed,        // any other error of the system
    ReadOnly,      // the file is marked read-only
    ReadOnlyDisk,  // the file system (or the disk) is read-only: mounted so, or write-protected
    NoPermission,  // the user may not write the file or create one in its folder
    FolderMissing,
    DiskFull,
    InUse,       // another program holds the file (on Windows: the game, while it runs)
    NotAFile,    // a folder, a device or a name that is no file
    LineBreak,   // a value holds a line break, NUL or CR, which no entry can hold
    Unreadable,  // the file was not read whole as 8-bit text: it is never replaced
};

// A file's bytes, read into storage that was never zero-filled first.
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;

    std::string_view View() const { return {data.get(), size}; }

    static FileBytes CopyOf(std::string_view bytes) {
        FileBytes copy{std::make_unique_for_overwrite<char[]>(bytes.size()), bytes.size()};
        std::copy(bytes.begin(), bytes.end(), copy.data.get());
        return copy;
    }
};

// A whole file, or why it could not be read: None when `bytes` holds it, NotFound when
// nothing is at the path (a save creates the file).
struct FileContents {
    ReadProblem problem = ReadProblem::NotFound;
    std::error_code systemError;  // the system's own error, where it gave one
    FileBytes bytes;
};

// Reads the whole file with one open; never blocks on a FIFO or device.
FileContents ReadWholeFile(const std::string& path);

// Replaces the file's contents in one step: a temporary file in the same folder, flushed to
// disk and renamed over the target. A symbolic link is followed and kept, the file's mode is
// kept. Where the folder takes no new file but the file itself is writable, the file is
// overwritten in place instead. Throws WriteError; on failure the file is left as it was and
// no temporary file remains.
//
// The new contents are given as pieces written one after the other (one writev), so that a
// file made of the old bytes and a few changed values needs no second whole-file copy.
void ReplaceFileContents(const std::string& path, std::span<const std::string_view> pieces);
void ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace zandor
