// SPDX-License-Identifier: MIT
#include "files/profile_file.h"

#include "files/file_errors.h"
#include "files/game_reading.h"
#include "files/ini_syntax.h"

namespace zandor {

// The path is copied, not moved, since the two arguments may be evaluated in either order and a
// move could empty it before the read.
ProfileFile::ProfileFile(std::string path) : ProfileFile(path, ReadWholeFile(path)) {}

// A failed read is kept in problem_ rather than thrown, so that a save can still start from a file
// that is NotFound.
ProfileFile::ProfileFile(std::string path, FileContents contents)
    : path_(std::move(path)),
      problem_(contents.problem),
      systemError_(contents.systemError),
      document_(std::move(contents.bytes)) {}

void ProfileFile::RequireReadable() const {
    if (problem_ != ReadProblem::None) {
        throw ReadError(path_, problem_, systemError_);
    }
    if (document_.IsUtf16()) {
        throw ReadError(path_, ReadProblem::Utf16);
    }
}

// Readability comes first, so that an unreadable file is reported with its own reason and not as
// one without the section.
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
    // Checked before SetValue, so a refused value leaves the copy unchanged.
    if (!FitsOneLine(value)) {
        throw WriteError(path_, WriteProblem::LineBreak);
    }
    document_.SetValue(section, key, value);
}

void ProfileFile::Commit() {
    // NotFound passes, since the commit then creates the file. A UTF-16 file that was read without
    // a problem falls through to Unreadable.
    if ((problem_ != ReadProblem::None && problem_ != ReadProblem::NotFound) ||
        document_.IsUtf16()) {
        // Never replace what could not be read as 8-bit text.
        throw WriteError(path_, problem_ == ReadProblem::Folder || problem_ == ReadProblem::NotAFile
                                    ? WriteProblem::NotAFile
                                : problem_ == ReadProblem::AccessDenied ? WriteProblem::NoPermission
                                                                        : WriteProblem::Unreadable);
    }
    std::deque<std::string> storage;
    ReplaceFileContents(path_, document_.Pieces(storage));
    // Reached only when the replacement did not throw: a file that began as NotFound now passes
    // RequireReadable.
    problem_ = ReadProblem::None;
}

}  // namespace zandor
