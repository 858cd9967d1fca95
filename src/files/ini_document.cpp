#include "files/ini_document.h"

#include <algorithm>
#include <cstring>

namespace zandor {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Names match regardless of the case of ASCII letters, and of nothing else.
std::string Fold(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

std::optional<std::string_view> HeaderName(std::string_view content) {
    const std::string_view text = Trim(content);
    if (text.empty() || text.front() != '[') {
        return std::nullopt;
    }
    std::string_view name = text.substr(1);
    const std::size_t close = name.rfind(']');
    if (close != std::string_view::npos) {
        name = name.substr(0, close);
    }
    return Trim(name);
}

bool IsEntry(std::string_view content) {
    const std::string_view text = Trim(content);
    return !text.empty() && text.front() != ';' && text.find('=') != std::string_view::npos;
}

std::string ValueAsRead(std::string_view value) {
    value = value.substr(0, value.find('\0'));
    value = Trim(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value.substr(0, IniDocument::kMaxValueLength));
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

IniDocument::IniDocument(std::string bytes) : bytes_(std::move(bytes)) {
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

std::string_view IniDocument::LineEnd() const {
    if (bodyStart_ < bytes_.size()) {
        const Line first = LineAt(bodyStart_);
        if (first.next > first.end) {
            return std::string_view(bytes_).substr(first.end, first.next - first.end);
        }
    }
    return "\r\n";
}

void IniDocument::IndexSection(Section& section, const Line& header) const {
    const std::string_view all = bytes_;
    section.inFile = true;
    section.insertAt = header.next;
    section.insertNeedsLineEnd = header.next == header.end;
    for (std::size_t pos = header.next; pos < all.size();) {
        const Line line = LineAt(pos);
        const std::string_view content = all.substr(line.begin, line.end - line.begin);
        if (HeaderName(content)) {
            break;
        }
        if (IsEntry(content)) {
            const std::size_t equals = content.find('=');
            section.entries.try_emplace(Fold(Trim(content.substr(0, equals))),
                                        Entry{line.begin + equals + 1, line.end});
            section.insertAt = line.next;
            section.insertNeedsLineEnd = line.next == line.end;
        }
        pos = line.next;
    }
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    const std::string folded = Fold(name);
    if (auto it = sections_.find(folded); it != sections_.end()) {
        return &it->second;
    }
    auto header = firstHeader_.find(folded);
    while (header == firstHeader_.end() && scanPos_ < bytes_.size()) {
        const Line line = LineAt(scanPos_);
        scanPos_ = line.next;
        const std::string_view content =
            std::string_view(bytes_).substr(line.begin, line.end - line.begin);
        if (const auto headerName = HeaderName(content)) {
            const auto [it, isFirst] = firstHeader_.try_emplace(Fold(*headerName), line);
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
    const std::string folded = Fold(key);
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

void IniDocument::SetValue(std::string_view sectionName, std::string_view key,
                           std::string_view value) {
    if (Value(sectionName, key) == value) {
        return;  // already so: leave the line exactly as it is
    }
    Section* section = FindSection(sectionName);
    if (section == nullptr) {
        const std::string folded = Fold(sectionName);
        section = &sections_[folded];
        section->name = std::string(sectionName);
        appendedSections_.push_back(folded);
    }
    const std::string folded = Fold(key);
    if (auto entry = section->entries.find(folded); entry != section->entries.end()) {
        newValues_[entry->second.valueBegin] = std::string(value);
    } else if (auto added = section->addedIndex.find(folded); added != section->addedIndex.end()) {
        section->added[added->second].value = std::string(value);
    } else {
        section->addedIndex.emplace(folded, section->added.size());
        section->added.push_back(AddedEntry{std::string(key), std::string(value)});
    }
}

std::string IniDocument::Bytes() const {
    if (utf16_) {
        return bytes_;
    }
    const std::string_view eol = LineEnd();
    const auto addedLines = [&](const Section& section) {
        std::string lines;
        for (const AddedEntry& entry : section.added) {
            lines.append(entry.key).append("=").append(entry.value).append(eol);
        }
        return lines;
    };

    // Every change is a splice: replace [from, to) of the original by text.
    struct Splice {
        std::size_t from;
        std::size_t to;
        std::string text;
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
            std::string text = section.insertNeedsLineEnd ? std::string(eol) : std::string();
            splices.push_back(
                Splice{section.insertAt, section.insertAt, text + addedLines(section)});
        }
    }
    // A value replaced at the end of the line that new entries follow comes first.
    std::stable_sort(splices.begin(), splices.end(),
                     [](const Splice& a, const Splice& b) { return a.from < b.from; });

    std::string out;
    out.reserve(bytes_.size() + 64 * 1024);
    std::size_t copied = 0;
    for (const Splice& splice : splices) {
        out.append(bytes_, copied, splice.from - copied);
        out.append(splice.text);
        copied = splice.to;
    }
    out.append(bytes_, copied);

    for (const std::string& folded : appendedSections_) {
        const Section& section = sections_.at(folded);
        if (section.added.empty()) {
            continue;
        }
        if (out.size() > bodyStart_ && out.back() != '\n' && out.back() != '\r') {
            out.append(eol);
        }
        out.append("[").append(section.name).append("]").append(eol).append(addedLines(section));
    }
    return out;
}

}  // namespace zandor
