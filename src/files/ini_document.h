#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/file_io.h"

namespace zandor {

// An INI file held as its exact bytes. Reading follows the Windows private-profile rules;
// writing changes only the bytes of the values written and inserts new lines where they
// belong, so every other byte of the file comes out as it went in.
//
// The file is scanned lazily, only as far as the sections asked for, and written back by
// splicing the changes into the original bytes: a large file costs little more than a copy.
// (An index of every line built up front with memchr takes 1.7 times as long to find the last
// section of a 1.1 MB file: BM_FindLastSection in bench/ini_scan_bench.cpp.)
class IniDocument {
public:
    static constexpr std::size_t kMaxValueLength = 1023;

    explicit IniDocument(FileBytes bytes);
    explicit IniDocument(std::string_view bytes);
    // Views into its own bytes: it stays where it was made.
    IniDocument(const IniDocument&) = delete;
    IniDocument& operator=(const IniDocument&) = delete;

    // The bytes as they were read, without any change.
    std::string_view Original() const { return bytes_; }

    // A UTF-16 file is never read or written as 8-bit text.
    bool IsUtf16() const { return utf16_; }

    // The entry's value as read (cut at a NUL, trimmed, unquoted, at most 1023 bytes), or
    // nothing when the section or the entry is missing. Only the first section of a name and
    // the first entry of a key in it count.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // The number of the line (from 1) that holds the entry in the file as read; nothing for an
    // entry that is not in the file.
    std::optional<std::size_t> LineOf(std::string_view section, std::string_view key) const;

    // Sets the entry's value, written exactly as given. A value that already reads the same
    // leaves its line untouched.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    // The whole file with every change applied, as pieces to be written one after the other:
    // slices of the original bytes and the new texts between them. The pieces point into
    // this document and into `storage`; they stay valid while neither changes.
    std::vector<std::string_view> Pieces(std::deque<std::string>& storage) const;

    // The same, joined.
    std::string Bytes() const;

private:
    struct Line {
        std::size_t begin;
        std::size_t end;   // where the line end starts
        std::size_t next;  // where the next line starts
    };
    struct Entry {
        std::size_t valueBegin;  // just past the first "="
        std::size_t valueEnd;
    };
    struct AddedEntry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;  // as written, for a section this document appends
        bool inFile = false;
        std::size_t insertAt = 0;        // the end of its last entry line (or of its header)
        std::string_view insertFollows;  // the line end of that line; empty at the file's end
        std::unordered_map<std::string, Entry> entries;  // by folded key
        std::unordered_map<std::string, std::size_t> addedIndex;
        std::vector<AddedEntry> added;
    };

    Line LineAt(std::size_t pos) const;
    std::size_t NextBracketLine(std::size_t from) const;
    bool OpensWithBracket(std::size_t lineStart) const;
    Section* FindSection(std::string_view name) const;
    void IndexSection(Section& section, const Line& header) const;
    std::string_view FirstLineEnd() const;
    void AppendAddedLines(std::string& text, const Section& section, std::string_view eol) const;

    FileBytes buffer_;
    std::string_view bytes_;     // all of buffer_
    std::size_t bodyStart_ = 0;  // past a UTF-8 byte-order mark
    bool utf16_ = false;

    // The first LF at or after any position from lfSearchedFrom_ to nextLf_.
    mutable std::size_t lfSearchedFrom_ = 1;
    mutable std::size_t nextLf_ = 0;

    // The scan for section headers, as far as it has gone.
    mutable std::size_t scanPos_ = 0;
    mutable std::unordered_map<std::string, Line> firstHeader_;  // by folded name

    mutable std::map<std::string, Section> sections_;  // by folded name, indexed on first use
    std::vector<std::string> appendedSections_;        // folded names, in order of adding
    std::unordered_map<std::size_t, std::string> newValues_;  // by the entry's valueBegin
};

}  // namespace zandor
