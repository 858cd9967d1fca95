// SPDX-License-Identifier: MIT
// On Windows the look is one process snapshot, taken when the result is asked for.
#include "cli/game_look.h"

namespace zandor {

struct GameLook::Look {};

GameLook::GameLook() = default;

GameLook::~GameLook() = default;

std::vector<RunningGame> GameLook::Games() {
    return RunningGames();
}

}  // namespace zandor
