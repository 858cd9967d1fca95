// SPDX-License-Identifier: MIT
#pragma once

// The pieces of INI syntax that the editor's reader, the game-view check and the registry
// reader share.
#include <optional>
#include <string_view>

namespace zandor {

// The blanks around a line that still looks like an entry or header to the player of an INI
// file (the game itself trims nothing).
inline constexpr std::string_view kIniBlanks = " \t\v\f\x1A";

// The blanks around names and values of the game's registry files (.int) and of bot text
// pasted by the player.
inline constexpr std::string_view kLineBlanks = " \t";

// The text without the blank characters at either end.
inline std::string_view Trim(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The name of the section that a line opens ("[Name]": blanks around the line and inside the
// brackets dropped, a missing "]" forgiven), nothing for a line that opens none.
inline std::optional<std::string_view> SectionHeaderName(std::string_view line,
                                                         std::string_view blanks = kIniBlanks) {
    line = Trim(line, blanks);
    if (!line.starts_with('[')) {
        return std::nullopt;
    }
    std::string_view name = line.substr(1);
    return Trim(name.substr(0, name.rfind(']')), blanks);
}

// Whether an entry can hold the value: a line break, CR or NUL would end its line early or
// be cut when read back.
inline bool FitsOneLine(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace zandor
