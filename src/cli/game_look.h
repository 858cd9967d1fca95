// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "files/game/game_process.h"

namespace zandor {

// A look for the game's running processes (RunningGames) begun before a command's save and
// taken after it, so that the look does not wait behind the save's flushes nor they behind it.
// On Linux it runs on a thread of its own, begun on another CPU than the save's (a process of
// its own held the save up several times as long); on Windows a process snapshot is one call,
// taken when asked for.
class GameLook {
public:
    GameLook();
    GameLook(const GameLook&) = delete;
    GameLook& operator=(const GameLook&) = delete;
    ~GameLook();

    // The processes found; waits for the look to end. Once.
    std::vector<RunningGame> Games();

private:
    struct Look;
    std::unique_ptr<Look> look_;
};

}  // namespace zandor
