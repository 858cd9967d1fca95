// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "files/game/game_process.h"
#include "messages/problem_message.h"

namespace zandor {

// What a save into `fileName` means while the game runs, in UTF-8: which of its programs runs,
// and that the game writes its own roster over the saved one when it quits.
std::string GameRunningMessage(const std::vector<RunningGame>& games, const std::string& fileName,
                               const Translation& translate = {});

// What the player can do about it: quit the game first, or have it read the roster again.
std::string GameRunningAdvice(const Translation& translate = {});

}  // namespace zandor
