// SPDX-License-Identifier: MIT
#include "files/ini/profile_file.h"

#include <algorithm>

#include "files/game/game_reading.h"
#include "files/ini/ini_syntax.h"
#include "files/save_points.h"
#include "files/system/file_errors.h"

namespace zandor {

// Keeps a file's copy together with the outcome of its reading, from construction to Commit. A
// failed read does not throw at once but stays in problem_: RequireReadable and RequireSection
// turn it into a ReadError, and Commit refuses to write unless the file was read or was missing.
// Both editing methods call BeforeChange ahead of their edit, so that the restore points are taken
// from the copy while it still equals the file. Commit then passes these points through the write,
// before and after the file is replaced.
ProfileFile::ProfileFile(std::string path) : ProfileFile(path, ReadWholeFile(path)) {}

// ReadProblem::None makes the bytes count as a successful read, so RequireReadable and Commit
// treat them like a file's.
ProfileFile::ProfileFile(std::string path, std::string_view bytes)
    : ProfileFile(std::move(path), FileContents{ReadProblem::None, {}, FileBytes::CopyOf(bytes)}) {}

ProfileFile::ProfileFile(std::string path, FileContents contents)
    : path_(std::move(path)),
      problem_(contents.problem),
      systemError_(contents.systemError),
      document_(std::move(contents.bytes)) {}

// Defined here because the header only declares SavePoints, and unique_ptr needs the complete type
// to delete it.
ProfileFile::~ProfileFile() = default;

ProfileFile ProfileFile::StartedFrom(std::string path, const std::string& startPath) {
    FileContents start = ReadWholeFile(startPath);
    FileContents contents;  // not found at `path`
    // Only the bytes are taken over, not the outcome of reading them: Exists() stays false, and
    // BeforeChange takes no points from contents that were never at `path`.
    if (start.problem == ReadProblem::None) {
        contents.bytes = std::move(start.bytes);
    }
    return ProfileFile(std::move(path), std::move(contents));
}

void ProfileFile::RequireReadable() const {
    if (problem_ != ReadProblem::None) {
        throw ReadError(path_, problem_, systemError_);
    }
    if (document_.IsUtf16Be()) {
        throw ReadError(path_, ReadProblem::Utf16);
    }
}

void ProfileFile::RequireSection(std::string_view section) const {
    RequireReadable();
    if (!document_.HasSection(section)) {
        throw ReadError(path_, MarkedHeaderLine(document_, section)
                                   ? ReadProblem::MarkBeforeBotSection
                                   : ReadProblem::NoBotSection);
    }
}

std::optional<std::string> ProfileFile::Entry(std::string_view section,
                                              std::string_view key) const {
    return document_.Value(section, key);
}

void ProfileFile::WriteEntry(std::string_view section, std::string_view key,
                             std::string_view value) {
    // The checks all stand before BeforeChange, so a refused value leaves the entries and changed_
    // as they were.
    if (!FitsOneLine(value)) {
        throw WriteError(path_, WriteProblem::LineBreak);
    }
    // Plain char may be signed, and without the cast no byte would then reach 0x80. The encoding
    // must be learned before CharactersNotHeld judges the value by it; an ASCII value needs no
    // look at the folder.
    if (std::any_of(value.begin(), value.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        LearnEncodingForNewText();
    }
    if (std::u32string refused = document_.CharactersNotHeld(value); !refused.empty()) {
        throw TextEncodingError(path_, document_.EncodingForNewText(), std::move(refused));
    }
    BeforeChange();
    document_.SetValue(section, key, value);
}

void ProfileFile::EnsureSection(std::string_view section) {
    BeforeChange();
    document_.EnsureSection(section);
}

// The roster as read is what the restore point before the write keeps: read now from this
// copy, which is still the file as read, rather than from a second copy at the commit.
void ProfileFile::BeforeChange() {
    // After the first change the copy no longer shows the roster as read, so points are taken once
    // at most.
    if (changed_) {
        return;
    }
    if (problem_ == ReadProblem::None) {
        if (std::shared_ptr<RosterHistory> history = RestorePointHistory()) {
            points_ = std::make_unique<SavePoints>(*this, std::move(history));
        }
    }
    changed_ = true;
}

void ProfileFile::LearnEncodingForNewText() {
    // Only an ASCII file leaves the encoding of new text open. The flag is set in either case, so
    // the folder is searched once at most.
    if (!newTextEncodingKnown_ && document_.Encoding() == TextEncoding::Ascii) {
        document_.SetEncodingForNewText(
            NewTextEncodingIn(Utf8Text(Utf8Path(FullPath(path_)).parent_path())));
    }
    newTextEncodingKnown_ = true;
}

FileTextForm ProfileFile::TextForm() {
    LearnEncodingForNewText();
    return {document_.Encoding(), document_.EncodingForNewText(), document_.HasUtf8Mark()};
}

void ProfileFile::Commit(Points points) {
    // NotFound passes, since Commit is also what creates a new file.
    if ((problem_ != ReadProblem::None && problem_ != ReadProblem::NotFound) ||
        document_.IsUtf16Be()) {
        // Never replace what could not be read.
        throw WriteError(path_, problem_ == ReadProblem::Folder || problem_ == ReadProblem::NotAFile
                                    ? WriteProblem::NotAFile
                                : problem_ == ReadProblem::AccessDenied ? WriteProblem::NoPermission
                                : problem_ == ReadProblem::InUse        ? WriteProblem::InUse
                                                                        : WriteProblem::Unreadable);
    }
    std::unique_ptr<SavePoints> kept;
    if (points == Points::Keep) {
        std::shared_ptr<RosterHistory> history = RestorePointHistory();
        if (!changed_ || !Exists()) {
            // As read, or nothing was read: this copy tells the roster found.
            kept = std::make_unique<SavePoints>(*this, std::move(history));
        } else if (points_ && points_->History() == history) {
            // Taken before the first change, these points serve only the history they were made
            // for. If no history is named now, neither branch applies and `kept` stays null.
            kept = std::move(points_);
        } else if (history) {
            // Changed before this history was named: the roster as read from the bytes read.
            kept = std::make_unique<SavePoints>(ProfileFile(path_, document_.Original()),
                                                std::move(history));
        }
        if (kept) {
            // Has to run before ReplaceFileContents, while the old file is still at the path.
            kept->BeforeWrite(path_);
        }
    }
    // A deque leaves its strings in place while more are added at its end, and this one lives
    // until the write is done.
    std::deque<std::string> storage;
    ReplaceFileContents(path_, document_.Pieces(storage));
    // Reached only when the write did not throw; from here on Exists() is true for a file just
    // created.
    problem_ = ReadProblem::None;
    if (kept) {
        kept->Written(*this, changed_);
    }
}

}  // namespace zandor
