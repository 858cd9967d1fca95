#pragma once

#include <string_view>

namespace zandor {

// Names in the game's files match regardless of the case of ASCII letters, and of nothing else.
bool SameIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

}  // namespace zandor
