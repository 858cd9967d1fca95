// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/file_io.h"
#include "files/ini_document.h"

namespace zandor {

// One INI file, opened on a path for one load or one save. The file is read once when the
// ProfileFile is made; entries are read from and written to that copy, and Commit writes the
// result back in one step.
class ProfileFile {
public:
    explicit ProfileFile(std::string path);

    // A copy of bytes held in memory, as if read from the path.
    ProfileFile(std::string path, std::string_view bytes);

    const std::string& Path() const { return path_; }

    // Whether anything was at the path when the ProfileFile was made.
    bool Exists() const { return problem_ != ReadProblem::NotFound; }

    // The file's bytes as read when the ProfileFile was made.
    std::string_view OriginalBytes() const { return document_.Original(); }

    // Throws ReadError, naming the path and the reason, unless the file was there and read
    // completely as 8-bit text: what a load needs before it can trust any entry.
    void RequireReadable() const;

    // Throws ReadError unless the file holds the section: a bot file must hold bots.
    void RequireSection(std::string_view section) const;

    // The file as the game reads it.
    const IniDocument& Document() const { return document_; }

    // The entry's value as read (at most 1023 bytes), or nothing when the file, the section or
    // the entry is missing or the file cannot be read.
    std::optional<std::string> Entry(std::string_view section, std::string_view key) const;

    // The line (from 1) of the file that holds the entry, nothing when it has none.
    std::optional<std::size_t> EntryLine(std::string_view section, std::string_view key) const {
        return document_.LineOf(section, key);
    }

    // Sets the entry in the copy in memory. Throws WriteError for a value holding CR, LF or
    // NUL, which no entry can hold; nothing has been written to the file then.
    void WriteEntry(std::string_view section, std::string_view key, std::string_view value);

    // Makes the copy hold the section, even without an entry.
    void EnsureSection(std::string_view section) { document_.EnsureSection(section); }

    // Whether a commit keeps restore points (files/save_points.h) of the roster the file held
    // and of the roster it now holds: every save does, a restore point itself does not.
    enum class Points { Keep, None };

    // Writes the file once (creating it if it did not exist). Throws WriteError
    // for a file that could not be read whole, a UTF-16 file, or a failed write.
    void Commit(Points points = Points::Keep);

private:
    ProfileFile(std::string path, FileContents contents);

    std::string path_;
    ReadProblem problem_;
    std::error_code systemError_;
    IniDocument document_;
};

}  // namespace zandor
