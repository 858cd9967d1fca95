// SPDX-License-Identifier: MIT
#include "test_game_folder.h"

namespace zandor {

// The game's default folder; the test leaves it alone where it exists already.
TestGameFolder UsualGameFolderForTest() {
    return {"C:/UnrealTournament/System", "C:/UnrealTournament", "default install, 32-bit"};
}

}  // namespace zandor
