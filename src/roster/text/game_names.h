// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zandor {

// How the game treats the names of its players. Names are UTF-8 texts.

// The game keeps at most this many characters of a bot's name.
inline constexpr std::size_t kGameNameLength = 24;

// The name as the game keeps it: its first kGameNameLength characters.
std::string NameAsGameKeepsIt(std::string_view name);

// The number of characters of a UTF-8 text (a byte that is no UTF-8 counts as one).
std::size_t CharacterCount(std::string_view text);

// Two names the game takes for the same player: equal, as the game keeps them, ignoring
// letter case (of Latin, Greek and Cyrillic letters).
bool SameNameForGame(std::string_view a, std::string_view b);

// A key for SameNameForGame: equal keys for names the game takes for the same player.
std::string NameKeyForGame(std::string_view name);

}  // namespace zandor
