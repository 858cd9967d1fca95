#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zandor {

// An INI file held as its exact bytes. Reading follows the Windows private-profile rules;
// writing changes only the bytes of the entries written and adds new lines where they belong,
// so every other byte of the file comes out as it went in.
class IniDocument {
public:
    static constexpr std::size_t kMaxValueLength = 1023;

    explicit IniDocument(std::string bytes);

    // A UTF-16 file is never read or written as 8-bit text.
    bool IsUtf16() const { return utf16_; }

    // The entry's value as read (unquoted, trimmed, at most 1023 bytes), or nothing when the
    // section or the entry is missing. Only the first section of a name counts.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Sets the entry's value, written exactly as given.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    // The whole file with every change applied.
    std::string Bytes() const;

private:
    struct Line {
        std::size_t begin;
        std::size_t length;  // without the line end
        std::size_t eolLength;
    };
    struct AddedEntry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;  // as first written, for a section the document adds
        std::optional<std::size_t> headerLine;  // none for a section the document adds
        std::size_t insertAfter = 0;  // the last entry line, or the header line
        std::unordered_map<std::string, std::size_t> entryLines;  // folded key -> line
        std::unordered_map<std::string, std::size_t> addedIndex;  // folded key -> added
        std::vector<AddedEntry> added;
    };

    std::string_view Content(const Line& line) const;
    std::string_view LineEnd() const;
    Section& SectionFor(std::string_view name);
    Section* FindSection(std::string_view name) const;
    void IndexSection(Section& section, std::size_t headerLine) const;

    std::string bytes_;
    std::size_t bodyStart_ = 0;  // past a UTF-8 byte-order mark
    bool utf16_ = false;
    std::vector<Line> lines_;
    std::unordered_map<std::string, std::size_t> firstHeader_;  // folded name -> header line
    mutable std::map<std::string, Section> sections_;           // indexed on first use
    std::vector<std::string> appendedSections_;                 // folded names, in order
    std::unordered_map<std::size_t, std::string> replacedValues_;  // line -> new value
};

}  // namespace zandor
