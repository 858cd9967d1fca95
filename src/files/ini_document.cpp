#include "files/ini_document.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "files/ini_syntax.h"
#include "roster/ascii_case.h"

namespace zandor {

namespace {

bool IsBlank(char c) {
    return kIniBlanks.find(c) != std::string_view::npos;
}

std::string_view TrimBlanks(std::string_view text) {
    return Trim(text, kIniBlanks);
}

bool IsEntry(std::string_view content) {
    const std::string_view text = TrimBlanks(content);
    return !text.empty() && text.front() != ';' && text.find('=') != std::string_view::npos;
}

std::string ValueAsRead(std::string_view value) {
    value = value.substr(0, value.find('\0'));
    value = TrimBlanks(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value.substr(0, IniDocument::kMaxValueLength));
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

IniDocument::IniDocument(std::string_view bytes) : IniDocument(FileBytes::CopyOf(bytes)) {}

IniDocument::IniDocument(FileBytes bytes) : buffer_(std::move(bytes)), bytes_(buffer_.View()) {
    const std::string_view all = bytes_;
    if (all.size() >= 2 &&
        ((all[0] == '\xFF' && all[1] == '\xFE') || (all[0] == '\xFE' && all[1] == '\xFF'))) {
        utf16_ = true;
        scanPos_ = bytes_.size();
        return;
    }
    if (all.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        bodyStart_ = kUtf8Bom.size();
    }
    scanPos_ = bodyStart_;
}

// A line ends at CR LF, LF or a lone CR.
IniDocument::Line IniDocument::LineAt(std::size_t pos) const {
    const char* const data = bytes_.data();
    const std::size_t size = bytes_.size();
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

// Added lines take the line end of the line they follow, so that a lone CR never meets a
// following LF; this one serves only where that line has none (the file's last line).
std::string_view IniDocument::FirstLineEnd() const {
    if (bodyStart_ < bytes_.size()) {
        const Line first = LineAt(bodyStart_);
        if (first.next > first.end) {
            return bytes_.substr(first.end, first.next - first.end);
        }
    }
    return "\r\n";
}

void IniDocument::IndexSection(Section& section, const Line& header) const {
    const std::string_view all = bytes_;
    section.inFile = true;
    section.insertAt = header.next;
    section.insertFollows = all.substr(header.end, header.next - header.end);
    for (std::size_t pos = header.next; pos < all.size();) {
        const Line line = LineAt(pos);
        const std::string_view content = all.substr(line.begin, line.end - line.begin);
        if (SectionHeaderName(content)) {
            break;
        }
        if (IsEntry(content)) {
            const std::size_t equals = content.find('=');
            section.entries.try_emplace(Folded(TrimBlanks(content.substr(0, equals))),
                                        Entry{line.begin + equals + 1, line.end});
            section.insertAt = line.next;
            section.insertFollows = all.substr(line.end, line.next - line.end);
        }
        pos = line.next;
    }
}

namespace {

// 0x80 in every byte of `word` that equals `c`, 0 in every other byte.
std::uint64_t BytesEqualTo(std::uint64_t word, char c) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t x = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

}  // namespace

bool IniDocument::OpensWithBracket(std::size_t lineStart) const {
    std::size_t pos = lineStart;
    while (pos < bytes_.size() && IsBlank(bytes_[pos])) {
        ++pos;
    }
    return pos < bytes_.size() && bytes_[pos] == '[';
}

// The start of the first line at or after `from` (itself a line start) whose first byte other
// than blanks is "[": only such a line can be a section header. The line ends are found eight
// bytes at a time, so that looking for a section near the end of a large file stays cheap.
std::size_t IniDocument::NextBracketLine(std::size_t from) const {
    if (OpensWithBracket(from)) {
        return from;
    }
    const char* const data = bytes_.data();
    const std::size_t size = bytes_.size();
    std::size_t pos = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; pos + 8 <= size; pos += 8) {
            std::uint64_t word;
            std::memcpy(&word, data + pos, sizeof word);
            // A line starts after every CR and LF; after the CR of a CR LF pair that "line"
            // is the LF, which never opens with a bracket.
            for (std::uint64_t ends = BytesEqualTo(word, '\n') | BytesEqualTo(word, '\r');
                 ends != 0; ends &= ends - 1) {
                const std::size_t start = pos + std::countr_zero(ends) / 8 + 1;
                if (OpensWithBracket(start)) {
                    return start;
                }
            }
        }
    }
    for (; pos < size; ++pos) {
        if ((data[pos] == '\n' || data[pos] == '\r') && OpensWithBracket(pos + 1)) {
            return pos + 1;
        }
    }
    return std::string_view::npos;
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    const std::string folded = Folded(name);
    if (auto it = sections_.find(folded); it != sections_.end()) {
        return &it->second;
    }
    auto header = firstHeader_.find(folded);
    while (header == firstHeader_.end() && scanPos_ < bytes_.size()) {
        const std::size_t start = NextBracketLine(scanPos_);
        if (start == std::string_view::npos) {
            scanPos_ = bytes_.size();
            break;
        }
        const Line line = LineAt(start);
        scanPos_ = line.next;
        const std::string_view content =
            std::string_view(bytes_).substr(line.begin, line.end - line.begin);
        if (const auto headerName = SectionHeaderName(content)) {
            const auto [it, isFirst] = firstHeader_.try_emplace(Folded(*headerName), line);
            if (isFirst && it->first == folded) {
                header = it;
            }
        }
    }
    if (header == firstHeader_.end()) {
        return nullptr;
    }
    Section& section = sections_[folded];
    IndexSection(section, header->second);
    return &section;
}

std::optional<std::string> IniDocument::Value(std::string_view sectionName,
                                              std::string_view key) const {
    if (utf16_) {
        return std::nullopt;
    }
    const Section* section = FindSection(sectionName);
    if (section == nullptr) {
        return std::nullopt;
    }
    const std::string folded = Folded(key);
    if (auto entry = section->entries.find(folded); entry != section->entries.end()) {
        if (auto value = newValues_.find(entry->second.valueBegin); value != newValues_.end()) {
            return ValueAsRead(value->second);
        }
        return ValueAsRead(std::string_view(bytes_).substr(
            entry->second.valueBegin, entry->second.valueEnd - entry->second.valueBegin));
    }
    if (auto added = section->addedIndex.find(folded); added != section->addedIndex.end()) {
        return ValueAsRead(section->added[added->second].value);
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::LineOf(std::string_view sectionName,
                                               std::string_view key) const {
    const Section* section = utf16_ ? nullptr : FindSection(sectionName);
    if (section == nullptr) {
        return std::nullopt;
    }
    const auto entry = section->entries.find(Folded(key));
    if (entry == section->entries.end()) {
        return std::nullopt;
    }
    // A line ends at CR LF, LF or a lone CR: count the LFs and the CRs without an LF after them.
    const std::string_view before = std::string_view(bytes_).substr(0, entry->second.valueBegin);
    std::size_t line = 1;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const bool crLf = before[i] == '\r' && i + 1 < before.size() && before[i + 1] == '\n';
        line += before[i] == '\n' || (before[i] == '\r' && !crLf) ? 1 : 0;
    }
    return line;
}

void IniDocument::SetValue(std::string_view sectionName, std::string_view key,
                           std::string_view value) {
    if (Value(sectionName, key) == value) {
        return;  // already so: leave the line exactly as it is
    }
    Section* section = FindSection(sectionName);
    if (section == nullptr) {
        const std::string folded = Folded(sectionName);
        section = &sections_[folded];
        section->name = std::string(sectionName);
        appendedSections_.push_back(folded);
    }
    const std::string folded = Folded(key);
    if (auto entry = section->entries.find(folded); entry != section->entries.end()) {
        newValues_[entry->second.valueBegin] = std::string(value);
    } else if (auto added = section->addedIndex.find(folded); added != section->addedIndex.end()) {
        section->added[added->second].value = std::string(value);
    } else {
        section->addedIndex.emplace(folded, section->added.size());
        section->added.push_back(AddedEntry{std::string(key), std::string(value)});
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
        return {bytes_};
    }
    // Every change is a splice: replace [from, to) of the original by text.
    struct Splice {
        std::size_t from;
        std::size_t to;
        std::string_view text;
    };
    std::vector<Splice> splices;
    for (const auto& [folded, section] : sections_) {
        for (const auto& [key, entry] : section.entries) {
            if (auto value = newValues_.find(entry.valueBegin); value != newValues_.end()) {
                splices.push_back(Splice{entry.valueBegin, entry.valueEnd, value->second});
            }
        }
    }
    for (const auto& [folded, section] : sections_) {
        if (section.inFile && !section.added.empty()) {
            // The last line of the file has no line end: give it the file's own first.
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
    pieces.reserve(2 * splices.size() + 1 + appendedSections_.size());
    std::size_t copied = 0;
    std::size_t size = 0;
    const auto add = [&](std::string_view piece) {
        pieces.push_back(piece);
        size += piece.size();
    };
    for (const Splice& splice : splices) {
        add(bytes_.substr(copied, splice.from - copied));
        add(splice.text);
        copied = splice.to;
    }
    add(bytes_.substr(copied));

    for (const std::string& folded : appendedSections_) {
        const Section& section = sections_.at(folded);
        if (section.added.empty()) {
            continue;
        }
        std::string& text = storage.emplace_back();
        std::string_view eol = TrailingLineEnd(pieces);
        if (eol.empty()) {
            eol = FirstLineEnd();
            if (size > bodyStart_) {
                text.append(eol);
            }
        }
        text.append("[").append(section.name).append("]").append(eol);
        AppendAddedLines(text, section, eol);
        add(text);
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
