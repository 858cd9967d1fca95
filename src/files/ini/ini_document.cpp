// SPDX-License-Identifier: MIT
#include "files/ini/ini_document.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "files/ini/ini_lines.h"
#include "files/ini/ini_syntax.h"
#include "roster/text/ascii_case.h"
#include "roster/text/charset.h"

namespace zandor {

using namespace ini_lines;

namespace {

// The first `count` characters of a UTF-8 text (a byte that starts none counts as one).
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t taken = 0; pos < text.size() && taken < count; ++taken) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) {
            ++pos;
        }
    }
    return text.substr(0, pos);
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";

}  // namespace

IniDocument::IniDocument(std::string_view bytes) : IniDocument(FileBytes::CopyOf(bytes)) {}

IniDocument::IniDocument(FileBytes bytes) : buffer_(std::move(bytes)) {
    const std::string_view all = buffer_.View();
    if (IsAsciiWithoutNul(all)) {
        // No byte-order mark either: the text is every byte, as every encoding reads it, and
        // the encoding stays Ascii.
        bytes_ = text_ = all;
        return;
    }
    encoding_ = DetectTextEncoding(all);
    switch (encoding_) {
        case TextEncoding::Utf16Be:
            utf16_ = true;
            scanned_ = true;
            return;
        case TextEncoding::Utf16Le:
            // Read and written as UTF-8 in between: line ends, brackets and "=" are the same
            // characters, and the units come back exactly.
            units_ = Utf16LeToUtf8(all.substr(kUtf16LeMark.size()));
            bytes_ = units_;
            break;
        default:
            bytes_ = all;
            break;
    }
    text_ = bytes_.substr(0, bytes_.find('\0'));
    if (bytes_.starts_with(kUtf8Bom) && encoding_ != TextEncoding::Utf16Le) {
        bomSize_ = kUtf8Bom.size();
    }
}

TextEncoding IniDocument::EncodingForNewText() const {
    return encoding_ == TextEncoding::Ascii ? newTextEncoding_ : encoding_;
}

void IniDocument::SetEncodingForNewText(TextEncoding encoding) {
    newTextEncoding_ = encoding;
}

std::u32string IniDocument::CharactersNotHeld(std::string_view text) const {
    if (EncodingForNewText() == TextEncoding::Windows1252) {
        return Utf8ToCp1252(text).refused;
    }
    // UTF-8 and UTF-16 hold every character; only bytes that are no UTF-8 are no text.
    return IsValidUtf8(text) ? std::u32string() : std::u32string(1, U'\uFFFD');
}

// A value as the game reads it, as UTF-8: one pair of quotes removed, at most 1023
// characters.
std::string IniDocument::ValueAsRead(std::string_view value) const {
    // A lone quote is its own first and last character: the game reads nothing.
    if (!value.empty() && value.front() == '"' && value.back() == '"') {
        value = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string_view();
    }
    if (encoding_ == TextEncoding::Windows1252) {
        return Cp1252ToUtf8(value.substr(0, kMaxValueLength));
    }
    // No more bytes than the characters kept: none to count.
    if (value.size() <= kMaxValueLength) {
        return std::string(value);
    }
    return std::string(FirstCharacters(value, kMaxValueLength));
}

// A UTF-8 text as the file holds it. A plain ASCII file takes the encoding for new text with
// its first other character.
std::string IniDocument::InFileEncoding(std::string_view text) const {
    if (EncodingForNewText() == TextEncoding::Windows1252) {
        return Utf8ToCp1252(text).text;
    }
    return std::string(text);
}

// A line ends at CR LF, LF or a lone CR, and the text at its end or at a NUL.
IniDocument::Line IniDocument::LineAt(std::size_t pos) const {
    const char* const data = text_.data();
    const std::size_t size = text_.size();
    // The next LF is remembered, so that a file of lone CRs is not searched to its end for
    // every line.
    if (pos < lfSearchedFrom_ || pos > nextLf_) {
        const void* lf = std::memchr(data + pos, '\n', size - pos);
        nextLf_ = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : size;
        lfSearchedFrom_ = pos;
    }
    const std::size_t lfAt = nextLf_;
    const void* cr = std::memchr(data + pos, '\r', lfAt - pos);
    if (cr == nullptr) {
        return Line{pos, lfAt, lfAt < size ? lfAt + 1 : size};
    }
    const std::size_t crAt = static_cast<std::size_t>(static_cast<const char*>(cr) - data);
    return Line{pos, crAt, crAt + 1 < size && data[crAt + 1] == '\n' ? crAt + 2 : crAt + 1};
}

// The line (from 1) of a position. Only messages need line numbers: the starts of the lines
// are found once, when the first is asked for. A line ends at CR LF, LF or a lone CR.
std::size_t IniDocument::LineNumberAt(std::size_t pos) const {
    if (lineStarts_.empty()) {
        lineStarts_.push_back(0);
        for (std::size_t i = 0; i < bytes_.size(); ++i) {
            if (bytes_[i] == '\n' ||
                (bytes_[i] == '\r' && (i + 1 == bytes_.size() || bytes_[i + 1] != '\n'))) {
                lineStarts_.push_back(i + 1);
            }
        }
    }
    return static_cast<std::size_t>(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), pos) -
                                    lineStarts_.begin());
}

// Added lines take the line end of the line they follow, so that a lone CR never meets a
// following LF; this one serves only where that line has none (the text's last line).
std::string_view IniDocument::FirstLineEnd() const {
    if (!text_.empty()) {
        const Line first = LineAt(0);
        if (first.next > first.end) {
            return text_.substr(first.end, first.next - first.end);
        }
    }
    return "\r\n";
}

void IniDocument::IndexSection(Section& section) const {
    section.inFile = true;
    const Line& first = section.headers.front();
    section.insertAt = first.next;
    section.insertFollows = text_.substr(first.end, first.next - first.end);
    ForEachSectionLine(section, [&](const Line& line, std::string_view content, std::size_t block) {
        const std::size_t equals = content.find('=');
        if (equals != std::string_view::npos) {
            section.entries[Folded(content.substr(0, equals))].Add(
                Entry{line.begin + equals + 1, line.end});
        }
        if (block == 0 && LooksLikeEntry(content)) {
            section.insertAt = line.next;
            section.insertFollows = text_.substr(line.end, line.next - line.end);
        }
    });
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    if (lastSection_ != nullptr && name == lastSectionName_) {
        return lastSection_;
    }
    const std::string folded = Folded(name);
    if (auto it = sections_.find(folded); it != sections_.end()) {
        lastSection_ = &it->second;
        lastSectionName_ = name;
        return &it->second;
    }
    ScanHeaders();
    const auto headers = headers_.find(folded);
    if (headers == headers_.end()) {
        return nullptr;
    }
    Section& section = sections_[folded];
    section.name = std::string(name);
    section.headers = headers->second;
    IndexSection(section);
    lastSection_ = &section;
    lastSectionName_ = name;
    return &section;
}

// Without indexing the section: a roster is then read from it in one pass (Values).
bool IniDocument::HasSection(std::string_view name) const {
    if (utf16_) {
        return false;
    }
    const std::string folded = Folded(name);
    if (const auto it = sections_.find(folded); it != sections_.end()) {
        return it->second.inFile;
    }
    ScanHeaders();
    return headers_.contains(folded);
}

std::optional<std::string> IniDocument::Value(std::string_view sectionName,
                                              std::string_view key) const {
    const Section* section = utf16_ ? nullptr : FindSection(sectionName);
    if (section == nullptr) {
        return std::nullopt;
    }
    foldedKey_.assign(key);
    std::transform(foldedKey_.begin(), foldedKey_.end(), foldedKey_.begin(), FoldLetter);
    const std::string& folded = foldedKey_;
    if (auto entry = section->entries.find(folded); entry != section->entries.end()) {
        const Entry& last = entry->second.back();
        if (auto value = newValues_.find(last.valueBegin); value != newValues_.end()) {
            return ValueAsRead(value->second);
        }
        return ValueAsRead(text_.substr(last.valueBegin, last.valueEnd - last.valueBegin));
    }
    if (auto added = section->addedIndex.find(folded); added != section->addedIndex.end()) {
        return ValueAsRead(section->added[added->second].value);
    }
    return std::nullopt;
}

void IniDocument::SetValue(std::string_view sectionName, std::string_view key,
                           std::string_view value) {
    if (utf16_ || Value(sectionName, key) == value) {
        return;  // already so: leave the lines exactly as they are
    }
    const std::string encoded = InFileEncoding(value);
    if (encoding_ == TextEncoding::Ascii && std::any_of(value.begin(), value.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        })) {
        encoding_ = newTextEncoding_;
    }
    value = encoded;
    Section* section = FindSection(sectionName);
    if (section == nullptr) {
        section = &AppendedSection(sectionName);
    }
    // The game removes one pair of surrounding double quotes: a value that has them itself
    // gets one more pair, so that it reads back as given.
    const std::string written = !value.empty() && value.front() == '"' && value.back() == '"'
                                    ? "\"" + std::string(value) + "\""
                                    : std::string(value);
    value = written;
    const std::string folded = Folded(key);
    if (auto entry = section->entries.find(folded); entry != section->entries.end()) {
        for (const Entry& each : entry->second) {
            newValues_[each.valueBegin] = std::string(value);
        }
    } else if (auto added = section->addedIndex.find(folded); added != section->addedIndex.end()) {
        section->added[added->second].value = std::string(value);
    } else {
        section->addedIndex.emplace(folded, section->added.size());
        section->added.push_back(AddedEntry{std::string(key), std::string(value)});
    }
}

IniDocument::Section& IniDocument::AppendedSection(std::string_view name) {
    const std::string folded = Folded(name);
    Section& section = sections_[folded];
    section.name = std::string(name);
    appendedSections_.push_back(folded);
    return section;
}

void IniDocument::EnsureSection(std::string_view name) {
    if (!utf16_ && FindSection(name) == nullptr) {
        AppendedSection(name).keepEmpty = true;
    }
}

namespace {

// The line end that the pieces end in, or nothing when their last line has none.
std::string_view TrailingLineEnd(const std::vector<std::string_view>& pieces) {
    char last[2] = {};
    int found = 0;
    for (auto piece = pieces.rbegin(); piece != pieces.rend() && found < 2; ++piece) {
        for (auto c = piece->rbegin(); c != piece->rend() && found < 2; ++c) {
            last[found++] = *c;
        }
    }
    if (found > 0 && last[0] == '\n') {
        return found == 2 && last[1] == '\r' ? "\r\n" : "\n";
    }
    return found > 0 && last[0] == '\r' ? "\r" : "";
}

}  // namespace

void IniDocument::AppendAddedLines(std::string& text, const Section& section,
                                   std::string_view eol) const {
    for (const AddedEntry& entry : section.added) {
        text.append(entry.key).append("=").append(entry.value).append(eol);
    }
}

std::vector<std::string_view> IniDocument::Pieces(std::deque<std::string>& storage) const {
    if (utf16_) {
        return {buffer_.View()};
    }
    // Every change is a splice: replace [from, to) of the original by text.
    struct Splice {
        std::size_t from;
        std::size_t to;
        std::string_view text;
    };
    std::vector<Splice> splices;
    for (const auto& [folded, section] : sections_) {
        for (const auto& [key, entries] : section.entries) {
            for (const Entry& entry : entries) {
                if (auto value = newValues_.find(entry.valueBegin); value != newValues_.end()) {
                    splices.push_back(Splice{entry.valueBegin, entry.valueEnd, value->second});
                }
            }
        }
    }
    for (const auto& [folded, section] : sections_) {
        if (section.inFile && !section.added.empty()) {
            // The text's last line has no line end: give it the file's own first.
            const bool atEnd = section.insertFollows.empty();
            const std::string_view eol = atEnd ? FirstLineEnd() : section.insertFollows;
            std::string& text = storage.emplace_back(atEnd ? eol : std::string_view());
            AppendAddedLines(text, section, eol);
            splices.push_back(Splice{section.insertAt, section.insertAt, text});
        }
    }
    // A value replaced at the end of the line that new entries follow comes first.
    std::stable_sort(splices.begin(), splices.end(),
                     [](const Splice& a, const Splice& b) { return a.from < b.from; });

    std::vector<std::string_view> pieces;
    pieces.reserve(2 * splices.size() + 2 + appendedSections_.size());
    std::size_t copied = 0;
    std::size_t size = 0;
    const auto add = [&](std::string_view piece) {
        pieces.push_back(piece);
        size += piece.size();
    };
    for (const Splice& splice : splices) {
        add(text_.substr(copied, splice.from - copied));
        add(splice.text);
        copied = splice.to;
    }
    add(text_.substr(copied));

    // New sections go where the game still reads: before a NUL and what follows it.
    for (const std::string& folded : appendedSections_) {
        const Section& section = sections_.at(folded);
        if (section.added.empty() && !section.keepEmpty) {
            continue;
        }
        std::string& text = storage.emplace_back();
        std::string_view eol = TrailingLineEnd(pieces);
        if (eol.empty()) {
            eol = FirstLineEnd();
            // Also after a byte-order mark alone: the game reads the mark as text of the
            // first line, so a header there would open no section.
            if (size > 0) {
                text.append(eol);
            }
        }
        text.append("[").append(section.name).append("]").append(eol);
        AppendAddedLines(text, section, eol);
        add(text);
    }
    add(bytes_.substr(text_.size()));
    if (encoding_ == TextEncoding::Utf16Le) {
        std::string joined;
        joined.reserve(size + bytes_.size() - text_.size());
        for (const std::string_view piece : pieces) {
            joined.append(piece);
        }
        const std::string_view all = buffer_.View();
        std::string& units = storage.emplace_back(kUtf16LeMark);
        units += Utf8ToUtf16Le(joined);
        if (all.size() % 2 == 1) {
            units += all.back();  // a last byte that makes no unit stays too
        }
        return {units};
    }
    return pieces;
}

std::string IniDocument::Bytes() const {
    std::deque<std::string> storage;
    std::string out;
    for (const std::string_view piece : Pieces(storage)) {
        out.append(piece);
    }
    return out;
}

}  // namespace zandor
