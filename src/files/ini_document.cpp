#include "files/ini_document.h"

#include <algorithm>

namespace zandor {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; }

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

std::string_view EntryKey(std::string_view content) {
    return Trim(content.substr(0, content.find('=')));
}

std::string ValueAsRead(std::string_view content) {
    std::string_view value = content.substr(content.find('=') + 1);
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
    if (all.size() >= 2 && ((all[0] == '\xFF' && all[1] == '\xFE') ||
                            (all[0] == '\xFE' && all[1] == '\xFF'))) {
        utf16_ = true;
        return;
    }
    if (all.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        bodyStart_ = kUtf8Bom.size();
    }
    std::size_t pos = bodyStart_;
    while (pos < all.size()) {
        const std::size_t end = std::min(all.find_first_of("\r\n", pos), all.size());
        std::size_t eol = 0;
        if (end < all.size()) {
            eol = (all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n') ? 2 : 1;
        }
        lines_.push_back(Line{pos, end - pos, eol});
        pos = end + eol;
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view content = Content(lines_[i]);
        // Cheap test first: most lines are entries, not headers.
        if (content.find('[') == std::string_view::npos) {
            continue;
        }
        if (const auto name = HeaderName(content)) {
            firstHeader_.try_emplace(Fold(*name), i);
        }
    }
}

std::string_view IniDocument::Content(const Line& line) const {
    return std::string_view(bytes_).substr(line.begin, line.length);
}

std::string_view IniDocument::LineEnd() const {
    if (!lines_.empty() && lines_.front().eolLength > 0) {
        const Line& first = lines_.front();
        return std::string_view(bytes_).substr(first.begin + first.length, first.eolLength);
    }
    return "\r\n";
}

void IniDocument::IndexSection(Section& section, std::size_t headerLine) const {
    section.headerLine = headerLine;
    section.insertAfter = headerLine;
    for (std::size_t i = headerLine + 1; i < lines_.size(); ++i) {
        const std::string_view content = Content(lines_[i]);
        if (HeaderName(content)) {
            break;
        }
        if (IsEntry(content)) {
            section.entryLines.try_emplace(Fold(EntryKey(content)), i);
            section.insertAfter = i;
        }
    }
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    const std::string folded = Fold(name);
    if (auto it = sections_.find(folded); it != sections_.end()) {
        return &it->second;
    }
    const auto header = firstHeader_.find(folded);
    if (header == firstHeader_.end()) {
        return nullptr;
    }
    Section& section = sections_[folded];
    IndexSection(section, header->second);
    return &section;
}

IniDocument::Section& IniDocument::SectionFor(std::string_view name) {
    if (Section* found = FindSection(name)) {
        return *found;
    }
    const std::string folded = Fold(name);
    Section& section = sections_[folded];
    section.name = std::string(name);
    appendedSections_.push_back(folded);
    return section;
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
    if (utf16_) {
        return std::nullopt;
    }
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return std::nullopt;
    }
    const std::string folded = Fold(key);
    if (auto line = found->entryLines.find(folded); line != found->entryLines.end()) {
        if (auto replaced = replacedValues_.find(line->second); replaced != replacedValues_.end()) {
            return ValueAsRead("=" + replaced->second);
        }
        return ValueAsRead(Content(lines_[line->second]));
    }
    if (auto added = found->addedIndex.find(folded); added != found->addedIndex.end()) {
        return ValueAsRead("=" + found->added[added->second].value);
    }
    return std::nullopt;
}

void IniDocument::SetValue(std::string_view sectionName, std::string_view key,
                           std::string_view value) {
    if (Value(sectionName, key) == value) {
        return;  // already so: leave the line exactly as it is
    }
    Section& section = SectionFor(sectionName);
    const std::string folded = Fold(key);
    if (auto line = section.entryLines.find(folded); line != section.entryLines.end()) {
        replacedValues_[line->second] = std::string(value);
    } else if (auto added = section.addedIndex.find(folded); added != section.addedIndex.end()) {
        section.added[added->second].value = std::string(value);
    } else {
        section.addedIndex.emplace(folded, section.added.size());
        section.added.push_back(AddedEntry{std::string(key), std::string(value)});
    }
}

std::string IniDocument::Bytes() const {
    if (utf16_) {
        return bytes_;
    }
    const std::string_view eol = LineEnd();
    std::unordered_map<std::size_t, const Section*> insertions;
    for (const auto& [name, section] : sections_) {
        if (section.headerLine && !section.added.empty()) {
            insertions.emplace(section.insertAfter, &section);
        }
    }
    const auto appendEntries = [&](std::string& out, const Section& section) {
        for (const AddedEntry& entry : section.added) {
            out.append(entry.key).append("=").append(entry.value).append(eol);
        }
    };

    std::string out;
    out.reserve(bytes_.size() + bytes_.size() / 8 + 64);
    out.append(bytes_, 0, bodyStart_);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        const std::string_view content = Content(line);
        if (auto replaced = replacedValues_.find(i); replaced != replacedValues_.end()) {
            out.append(content.substr(0, content.find('=') + 1)).append(replaced->second);
        } else {
            out.append(content);
        }
        out.append(bytes_, line.begin + line.length, line.eolLength);
        if (auto insertion = insertions.find(i); insertion != insertions.end()) {
            if (line.eolLength == 0) {
                out.append(eol);
            }
            appendEntries(out, *insertion->second);
        }
    }
    for (const std::string& folded : appendedSections_) {
        const Section& section = sections_.at(folded);
        if (section.added.empty()) {
            continue;
        }
        if (!lines_.empty() && lines_.back().eolLength == 0 && !out.ends_with(eol)) {
            out.append(eol);
        }
        out.append("[").append(section.name).append("]").append(eol);
        appendEntries(out, section);
    }
    return out;
}

}  // namespace zandor
