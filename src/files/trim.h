#pragma once

#include <string_view>

namespace zandor {

// The text without the blank characters at either end; INI values and registry lines are read
// this way, each format with its own set of blanks.
inline std::string_view Trim(std::string_view text, std::string_view blanks = " \t") {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace zandor
