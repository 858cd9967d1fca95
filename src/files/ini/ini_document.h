// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/ini/text_encoding.h"
#include "files/system/file_io.h"

namespace zandor {

// An INI file held as its exact bytes, read as the game reads its configuration: in the
// encoding the game reads it in (text_encoding.h), values given and taken as UTF-8; lines end at
// CR or LF; a section header is a line that starts with "[" and ends with "]"; key and value
// split at the first "=", nothing trimmed; one pair of surrounding double quotes is removed
// from a value; names compare without letter case; sections of one name merge and the last
// of a repeated key counts; the text ends at the first NUL. Writing changes only the bytes of
// the values written and inserts new lines where the game reads them, so every other byte of
// the file comes out as it went in.
//
// The section headers are found by their "[" (memchr, many bytes at a time), only the
// sections asked for are indexed, and the file is written back by splicing the changes into
// the original bytes: a large file costs little more than a copy. (An index of every line
// built up front takes far longer to find the last section of a 1 MB file:
// BM_FindLastSection in bench/ini_scan_bench.cpp.)
class IniDocument {
public:
    static constexpr std::size_t kMaxValueLength = 1023;

    explicit IniDocument(FileBytes bytes);
    explicit IniDocument(std::string_view bytes);
    // Views into its own bytes: it stays where it was made.
    IniDocument(const IniDocument&) = delete;
    IniDocument& operator=(const IniDocument&) = delete;

    // The bytes as they were read, without any change.
    std::string_view Original() const { return buffer_.View(); }

    // The encoding the file was found in. A UTF-16BE file, which the game does not read, is
    // never read or written.
    TextEncoding Encoding() const { return encoding_; }
    bool IsUtf16Be() const { return encoding_ == TextEncoding::Utf16Be; }

    // Whether the file begins with the UTF-8 byte-order mark, which the game reads as text of
    // the first line.
    bool HasUtf8Mark() const { return bomSize_ > 0; }

    // The encoding a text with other characters than ASCII takes: the file's own, or for a
    // plain ASCII file the one set here (UTF-8 unless told otherwise).
    TextEncoding EncodingForNewText() const;
    void SetEncodingForNewText(TextEncoding encoding);

    // The characters of a UTF-8 text that the file's encoding cannot hold, in order.
    std::u32string CharactersNotHeld(std::string_view text) const;

    // Whether the file holds a header of the section.
    bool HasSection(std::string_view section) const;

    // The entry's value as read (unquoted, at most 1023 characters, as UTF-8) from the last line
    // that holds the key in any section of the name, or nothing when there is none.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // The values of many keys of one section, each as Value reads it, in one pass over the
    // section's lines (without the index of its keys that Value builds): `slotOf` gives the slot
    // (below `count`) of a key as a line spells it, or -1 for a key not asked for; every
    // spelling that names the key `keyOf` gives for a slot, letter case ignored, must give that
    // slot. Where the section is indexed or changed, Value answers for each key.
    std::vector<std::optional<std::string>> Values(
        std::string_view section, std::size_t count,
        const std::function<std::string(std::size_t)>& keyOf,
        const std::function<int(std::string_view)>& slotOf) const;
    // The number of the line (from 1) that the value is read from; nothing for an entry that is
    // not in the file.
    std::optional<std::size_t> LineOf(std::string_view section, std::string_view key) const;

    // How many lines hold the key in the section.
    std::size_t EntryCount(std::string_view section, std::string_view key) const;

    // The lines (from 1) of every entry of the key in the section, in file order.
    std::vector<std::size_t> LinesOf(std::string_view section, std::string_view key) const;

    // The lines (from 1) of every header of the section, in file order.
    std::vector<std::size_t> HeaderLines(std::string_view section) const;

    // A line of the section whose key would name an entry if the blanks around it were
    // dropped: the game reads no entry there.
    struct LooseKey {
        std::size_t line;
        std::string key;  // without the blanks
    };
    std::vector<LooseKey> LooseKeys(std::string_view section) const;

    // Lines that would open the section if the blanks around them, or inside the brackets,
    // were dropped, or its "]" added: the game opens no section there.
    std::vector<std::size_t> LooseHeaderLines(std::string_view section) const;

    // The line (from 1) of the first NUL byte, where the game stops reading; nothing when the
    // file has none.
    std::optional<std::size_t> NulLine() const;

    // Sets the entry's value (UTF-8 text whose every character the file can hold; a value in double
    // quotes gets one more pair, which the reading removes), written into every line that holds the
    // key, so that any reader sees it; a missing entry is added after the last entry of the
    // section's first header, before any NUL. A value that already reads the same leaves the file
    // alone.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    // Adds the section's header at the end of the text when the file has none, so that the
    // file holds the section even without an entry.
    void EnsureSection(std::string_view section);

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
    // The lines of one key in a section, in file order: nearly always one, which is held
    // without an allocation of its own.
    class EntryLines {
    public:
        void Add(const Entry& entry) {
            if (count_ == 0) {
                first_ = entry;
            } else {
                more_.push_back(entry);
            }
            ++count_;
        }
        std::size_t size() const { return count_; }
        const Entry& operator[](std::size_t i) const { return i == 0 ? first_ : more_[i - 1]; }
        const Entry& back() const { return (*this)[count_ - 1]; }

        struct Iterator {
            const EntryLines* lines;
            std::size_t index;
            const Entry& operator*() const { return (*lines)[index]; }
            Iterator& operator++() {
                ++index;
                return *this;
            }
            bool operator!=(const Iterator& other) const { return index != other.index; }
        };
        Iterator begin() const { return {this, 0}; }
        Iterator end() const { return {this, count_}; }

    private:
        Entry first_{};
        std::vector<Entry> more_;
        std::size_t count_ = 0;
    };
    struct AddedEntry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;  // as written, for a section this document appends
        bool inFile = false;
        std::vector<Line> headers;       // in file order
        std::size_t insertAt = 0;        // the end of the first block's last entry line
        std::string_view insertFollows;  // the line end of that line; empty at the text's end
        std::unordered_map<std::string, EntryLines> entries;  // by folded key
        std::unordered_map<std::string, std::size_t> addedIndex;
        std::vector<AddedEntry> added;
        bool keepEmpty = false;  // an appended section written even without entries
    };

    Section& AppendedSection(std::string_view name);

    Line LineAt(std::size_t pos) const;
    std::size_t LineNumberAt(std::size_t pos) const;
    std::size_t NextBracketLine(std::size_t from) const;
    void ScanHeaders() const;
    Section* FindSection(std::string_view name) const;
    void IndexSection(Section& section) const;
    std::string_view FirstLineEnd() const;
    void AppendAddedLines(std::string& text, const Section& section, std::string_view eol) const;
    template <typename Visit>
    void ForEachSectionLine(const Section& section, Visit visit) const;

    std::string ValueAsRead(std::string_view value) const;
    std::string InFileEncoding(std::string_view text) const;

    FileBytes buffer_;
    TextEncoding encoding_ = TextEncoding::Ascii;
    TextEncoding newTextEncoding_ = TextEncoding::Utf8;  // for a plain ASCII file
    std::string units_;        // a UTF-16LE file's text as UTF-8, without its mark
    std::string_view bytes_;   // the text worked on: buffer_, or units_ for a UTF-16LE file
    std::string_view text_;    // what the game reads: the text up to the first NUL
    std::size_t bomSize_ = 0;  // a UTF-8 byte-order mark, which the game reads as text
    bool utf16_ = false;       // UTF-16BE: neither read nor written

    // The first LF at or after any position from lfSearchedFrom_ to nextLf_.
    mutable std::size_t lfSearchedFrom_ = 1;
    mutable std::size_t nextLf_ = 0;

    mutable std::vector<std::size_t> lineStarts_;  // found when a line number is first asked

    // Every section header line by folded name, once the text was scanned for them.
    mutable bool scanned_ = false;
    mutable std::unordered_map<std::string, std::vector<Line>> headers_;

    mutable std::map<std::string, Section> sections_;  // by folded name, indexed on first use
    // The section last found, by its name as asked for: a roster's entries are read one after
    // the other from one section.
    mutable Section* lastSection_ = nullptr;
    mutable std::string lastSectionName_;
    mutable std::string foldedKey_;                           // room for a key folded to look it up
    std::vector<std::string> appendedSections_;               // folded names, in order of adding
    std::unordered_map<std::size_t, std::string> newValues_;  // by the entry's valueBegin
};

}  // namespace zandor
