// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zandor::testing_support {

// The 448 bot values as the game itself reads them from a User.ini, in the encoding it reads
// the file in (UTF-16LE after its mark, UTF-8 where the bytes are UTF-8, else Windows-1252),
// each text as UTF-8: the text ends at the first
// NUL; lines end at CR or LF; a
// header starts with "[" and ends with "]"; key and value split at the first "=" with nothing
// trimmed; one pair of double quotes is removed from a value; names compare without letter
// case; sections of one name are merged and the last of a repeated key counts; a missing
// entry is the game's own value (tests/fixtures/stock-roster.tsv). Reals are read like atof
// into a 32-bit float, BotTeams like atoi, BotJumpy like atoi kept as a byte. Each value is
// held as a text of its own kind ("0.9f" for a float), by slot and then by the 14 key rows.
using GameView = std::array<std::array<std::string, 14>, 32>;

GameView GameReads(std::string_view userIni);

// The roster's three settings as the game reads them: Difficulty like atoi kept as a byte
// (1 when missing), bAdjustSkill and bRandomOrder True, False, 1 or 0 in any letter case, the
// game's own (False, True) for a missing entry or any other text.
struct GameSettingsView {
    int difficulty = 1;
    bool adjustSkill = false;
    bool randomOrder = true;
    friend bool operator==(const GameSettingsView&, const GameSettingsView&) = default;
};

GameSettingsView GameReadsSettings(std::string_view userIni);

// "BotNames[18]" for every value that differs between two views.
std::vector<std::string> GameDifferences(const GameView& before, const GameView& after);

}  // namespace zandor::testing_support
