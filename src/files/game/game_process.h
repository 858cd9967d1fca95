// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace zandor {

// A process of the game that runs now: its id and the name of its program.
struct RunningGame {
    long long processId = 0;
    std::string program;
};

// The processes of the game running on this machine (Linux: ut-bin, ut-bin-amd64,
// ut-bin-arm64, and UnrealTournament.exe (or UnrealTournament64.exe) under Wine; Windows:
// UnrealTournament.exe and
// UnrealTournament64.exe); empty when none runs or none can be seen. A running game writes its
// own copy of User.ini over the file when it quits.
std::vector<RunningGame> RunningGames();

}  // namespace zandor
