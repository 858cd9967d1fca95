// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "files/ini/text_encoding.h"
#include "files/system/file_io.h"
#include "files/system/utf8_path.h"
#include "roster/errors.h"

namespace zandor {

// A file that could not be read as a roster (ReadError) or written (WriteError): its full path
// (UTF-8), why, and the system's own error where the system gave one.
template <typename Why>
class FileError : public ZandorError {
public:
    explicit FileError(const std::string& path, Why problem = Why::Failed,
                       std::error_code systemError = {})
        : ZandorError(std::is_same_v<Why, ReadProblem> ? "zandor: cannot read"
                                                       : "zandor: cannot write"),
          fullPath_(zandor::FullPath(path)),
          problem_(problem),
          systemError_(systemError) {}
    const std::string& FullPath() const { return fullPath_; }
    Why Problem() const { return problem_; }
    std::error_code SystemError() const { return systemError_; }

private:
    std::string fullPath_;
    Why problem_;
    std::error_code systemError_;
};

using ReadError = FileError<ReadProblem>;
using WriteError = FileError<WriteProblem>;

// A text that the file's encoding cannot hold (a Cyrillic name in a Windows-1252 file): the
// file's full path (UTF-8), its encoding and the characters, in order.
class TextEncodingError : public ZandorError {
public:
    TextEncodingError(const std::string& path, TextEncoding encoding, std::u32string characters)
        : ZandorError("zandor: characters the file cannot hold"),
          fullPath_(zandor::FullPath(path)),
          encoding_(encoding),
          characters_(std::move(characters)) {}
    const std::string& FullPath() const { return fullPath_; }
    TextEncoding Encoding() const { return encoding_; }
    const std::u32string& Characters() const { return characters_; }

private:
    std::string fullPath_;
    TextEncoding encoding_;
    std::u32string characters_;
};

// Entries whose values do not convert: the file's full path (UTF-8) and, in the order of their
// lines, each entry's line, key, text (8-bit) and why it does not convert.
class EntryError : public ZandorError {
public:
    struct BadEntry {
        std::size_t line;
        std::string key;
        std::string text;
        ValueProblem problem;
    };

    EntryError(const std::string& path, std::vector<BadEntry> entries);
    // One entry alone.
    EntryError(const std::string& path, std::size_t line, std::string key, std::string text,
               ValueProblem problem);

    const std::string& FullPath() const { return fullPath_; }
    const std::vector<BadEntry>& Entries() const { return entries_; }

private:
    std::string fullPath_;
    std::vector<BadEntry> entries_;
};

}  // namespace zandor
