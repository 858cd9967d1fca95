// SPDX-License-Identifier: MIT
#pragma once

// User.ini files shaped by hand, each as the game's reader (game_view.h) must see them the
// same way as Zandor: the shapes players and other tools leave in the bot section.
#include <string>
#include <vector>

#include "game_view.h"
#include "roster/bot_data.h"

namespace zandor::testing_support {

struct HandEditedShape {
    const char* name;
    std::string bytes;
};

// Every shape, from the game's stock file to a NUL before the section.
const std::vector<HandEditedShape>& HandEditedShapes();

// The bots as the game's reader words them ("'Alarik'", "300i", "1.5f", "1b"), for comparing
// what Zandor loaded with what the game plays.
GameView ViewOfBots(const BotTable& bots);

// The change each test makes: slot 2 renamed "Reached" with skill 1.5, and what the game must
// read after it: the view before with exactly those two values changed.
inline constexpr int kChangedSlot = 2;
inline constexpr const char* kChangedName = "Reached";
GameView WithTheChange(GameView view);

}  // namespace zandor::testing_support
