// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "files/ini/ini_document.h"
#include "files/ini/ini_syntax.h"
#include "roster/text/ascii_case.h"

// How the game reads one line of an INI file: what the document and its notes share.
namespace zandor::ini_lines {

inline std::string_view TrimBlanks(std::string_view text) {
    return Trim(text, kIniBlanks);
}

// Where the player would see an entry: a line holding "=" that is no comment. Entries are
// added after the last such line of a section.
inline bool LooksLikeEntry(std::string_view content) {
    const std::string_view text = TrimBlanks(content);
    return !text.empty() && text.front() != ';' && text.find('=') != std::string_view::npos;
}

// A header for the game: "[" first, "]" last, the name between them as it stands.
inline std::optional<std::string_view> HeaderName(std::string_view line) {
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
        return line.substr(1, line.size() - 2);
    }
    return std::nullopt;
}

}  // namespace zandor::ini_lines

namespace zandor {

// Visits every line of every block of the section (the lines after each of its headers up
// to the next header), with the block's index: visit(line, content, block).
template <typename Visit>
void IniDocument::ForEachSectionLine(const Section& section, Visit visit) const {
    for (std::size_t block = 0; block < section.headers.size(); ++block) {
        for (std::size_t pos = section.headers[block].next; pos < text_.size();) {
            const Line line = LineAt(pos);
            const std::string_view content = text_.substr(line.begin, line.end - line.begin);
            if (ini_lines::HeaderName(content)) {
                break;
            }
            visit(line, content, block);
            pos = line.next;
        }
    }
}

}  // namespace zandor
