// SPDX-License-Identifier: MIT
#include <QDir>

#include "test_game_folder.h"

namespace zandor {

// The tests' home folder is inside the build folder.
TestGameFolder UsualGameFolderForTest() {
    return {QDir::homePath() + "/.loki/ut/System", QDir::homePath() + "/.loki", "old Linux port"};
}

}  // namespace zandor
