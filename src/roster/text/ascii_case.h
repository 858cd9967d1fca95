// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace zandor {

// Names in the game's files match regardless of the case of ASCII letters, and of nothing else.
inline char FoldLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string Folded(std::string_view text);
bool SameIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

}  // namespace zandor
