// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/ini/ini_document.h"
#include "files/system/file_io.h"

namespace zandor {

class SavePoints;

// How a file's text is written, as the game reads it.
struct FileTextForm {
    TextEncoding encoding = TextEncoding::Ascii;  // as found
    TextEncoding newText = TextEncoding::Utf8;    // what a text of other characters takes
    bool utf8Mark = false;                        // begins with the UTF-8 byte-order mark

    friend bool operator==(const FileTextForm&, const FileTextForm&) = default;
};

// One INI file, opened on a path for one load or one save. The file is read once when the
// ProfileFile is made; entries are read from and written to that copy, and Commit writes the
// result back in one step.
class ProfileFile {
public:
    explicit ProfileFile(std::string path);

    // A file that is not at `path` yet, begun from another file's contents as read (the
    // game's DefUser.ini for a new User.ini); Commit writes them, changed, to `path`. Begun
    // empty when the other file cannot be read.
    static ProfileFile StartedFrom(std::string path, const std::string& startPath);
    // A copy of bytes held in memory, as if read from the path.
    ProfileFile(std::string path, std::string_view bytes);
    ~ProfileFile();

    const std::string& Path() const { return path_; }

    // Whether anything was at the path when the ProfileFile was made.
    bool Exists() const { return problem_ != ReadProblem::NotFound; }

    // The file's bytes as read when the ProfileFile was made.
    std::string_view OriginalBytes() const { return document_.Original(); }

    // Throws ReadError, naming the path and the reason, unless the file was there and read
    // completely in an encoding the game reads: what a load needs before it can trust any
    // entry.
    void RequireReadable() const;

    // Throws ReadError unless the file holds the section: a bot file must hold bots.
    void RequireSection(std::string_view section) const;

    // How its text is written (for a plain ASCII file, with the encoding of the game beside it
    // for new text).
    FileTextForm TextForm();

    // The file as the game reads it.
    const IniDocument& Document() const { return document_; }

    // The entry's value as read (UTF-8, at most 1023 characters), or nothing when the file, the
    // section or the entry is missing or the file cannot be read.
    std::optional<std::string> Entry(std::string_view section, std::string_view key) const;
    // Many entries of one section at once (IniDocument::Values).
    std::vector<std::optional<std::string>> Entries(
        std::string_view section, std::size_t count,
        const std::function<std::string(std::size_t)>& keyOf,
        const std::function<int(std::string_view)>& slotOf) const {
        return document_.Values(section, count, keyOf, slotOf);
    }

    // The line (from 1) of the file that holds the entry, nothing when it has none.
    std::optional<std::size_t> EntryLine(std::string_view section, std::string_view key) const {
        return document_.LineOf(section, key);
    }

    // Sets the entry (UTF-8) in the copy in memory. Throws WriteError for a value holding CR,
    // LF or NUL, which no entry can hold, and TextEncodingError for characters the file's
    // encoding cannot hold; nothing has been written to the file then. A plain ASCII file
    // takes the encoding of the game installed beside it (NewTextEncodingIn) for its first
    // other character.
    void WriteEntry(std::string_view section, std::string_view key, std::string_view value);

    // Makes the copy hold the section, even without an entry.
    void EnsureSection(std::string_view section);

    // Whether a commit keeps restore points (files/save_points.h) of the roster the file held
    // and of the roster it now holds: every save does, a restore point itself does not.
    enum class Points { Keep, None };

    // Writes the file once (creating it if it did not exist). Throws WriteError
    // for a file that could not be read whole, a UTF-16BE file, or a failed write.
    void Commit(Points points = Points::Keep);

private:
    ProfileFile(std::string path, FileContents contents);
    void LearnEncodingForNewText();
    void BeforeChange();

    std::string path_;
    bool newTextEncodingKnown_ = false;
    ReadProblem problem_;
    std::error_code systemError_;
    IniDocument document_;
    bool changed_ = false;  // the copy may differ from the file as read
    // The restore points of the next commit, with the roster as read, taken before the first
    // change while a history is named.
    std::unique_ptr<SavePoints> points_;
};

}  // namespace zandor
