// SPDX-License-Identifier: MIT
// Where a document reads otherwise for the game than it looks: repeated entries, headers and
// keys with blanks, the text cut at a NUL.
#include <algorithm>

#include "files/ini/ini_document.h"
#include "files/ini/ini_lines.h"
#include "files/ini/ini_syntax.h"
#include "roster/text/ascii_case.h"

namespace zandor {

using namespace ini_lines;

// Answers read-only questions about a parsed document: how often a key occurs, on which lines, and
// which headers, keys or NULs make the game read it otherwise. Queries by name take the section
// from FindSection and turn stored offsets into line numbers with LineNumberAt. The searches for
// loose keys and headers walk the lines themselves and set the game's strict reading against the
// trimmed one. A UTF-16 document gets the empty answer throughout, as utf16_ is tested before the
// index or the text is used.
std::size_t IniDocument::EntryCount(std::string_view sectionName, std::string_view key) const {
    const Section* section = utf16_ ? nullptr : FindSection(sectionName);
    if (section == nullptr) {
        return 0;
    }
    const auto entry = section->entries.find(Folded(key));
    return entry == section->entries.end() ? 0 : entry->second.size();
}

std::vector<std::size_t> IniDocument::LinesOf(std::string_view sectionName,
                                              std::string_view key) const {
    const Section* section = utf16_ ? nullptr : FindSection(sectionName);
    std::vector<std::size_t> lines;
    if (section != nullptr) {
        if (const auto entry = section->entries.find(Folded(key));
            entry != section->entries.end()) {
            for (const Entry& each : entry->second) {
                lines.push_back(LineNumberAt(each.valueBegin));
            }
        }
    }
    return lines;
}

std::optional<std::size_t> IniDocument::LineOf(std::string_view sectionName,
                                               std::string_view key) const {
    const std::vector<std::size_t> lines = LinesOf(sectionName, key);
    return lines.empty() ? std::nullopt : std::optional(lines.back());
}

std::vector<std::size_t> IniDocument::HeaderLines(std::string_view sectionName) const {
    const Section* section = utf16_ ? nullptr : FindSection(sectionName);
    std::vector<std::size_t> lines;
    if (section != nullptr) {
        for (const Line& header : section->headers) {
            lines.push_back(LineNumberAt(header.begin));
        }
    }
    return lines;
}

std::vector<IniDocument::LooseKey> IniDocument::LooseKeys(std::string_view sectionName) const {
    std::vector<LooseKey> loose;
    const Section* section = utf16_ ? nullptr : FindSection(sectionName);
    if (section == nullptr || !section->inFile) {
        return loose;
    }
    ForEachSectionLine(*section, [&](const Line& line, std::string_view content, std::size_t) {
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos || !LooksLikeEntry(content)) {
            return;
        }
        const std::string_view raw = content.substr(0, equals);
        const std::string_view key = TrimBlanks(raw);
        // "Skill = 5" gives raw "Skill " and key "Skill" and is noted; "Skill= 5" is not, since
        // blanks after "=" belong to the value.
        if (key != raw) {
            loose.push_back({LineNumberAt(line.begin), std::string(key)});
        }
    });
    return loose;
}

std::vector<std::size_t> IniDocument::LooseHeaderLines(std::string_view sectionName) const {
    std::vector<std::size_t> lines;
    if (utf16_) {
        return lines;
    }
    for (std::size_t pos = 0; pos < text_.size();) {
        const Line line = LineAt(pos);
        const std::string_view content = text_.substr(line.begin, line.end - line.begin);
        const auto looks = SectionHeaderName(content);
        const auto name = HeaderName(content);
        // For the section "Bots", " [Bots]" is no header to HeaderName, and "[ Bots ]" names "
        // Bots ", so both are listed. "[bots]" is not, as case is ignored in both readings.
        if (looks && SameIgnoringCase(*looks, sectionName) &&
            !(name && SameIgnoringCase(*name, sectionName))) {
            lines.push_back(LineNumberAt(line.begin));
        }
        pos = line.next;
    }
    return lines;
}

std::optional<std::size_t> IniDocument::NulLine() const {
    // Equal sizes mean that nothing was cut off; otherwise the text ends where the cut fell, and
    // that offset gives the line.
    if (utf16_ || text_.size() == bytes_.size()) {
        return std::nullopt;
    }
    return LineNumberAt(text_.size());
}

}  // namespace zandor
