// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

namespace zandor {

// The lines of a text, without their ends. A line ends at CR LF, LF or a lone CR, as the game
// reads its files; a last line without an end counts, an empty text has no line.
std::vector<std::string_view> TextLines(std::string_view text);

}  // namespace zandor
