// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace zandor {

// A place where the game is usually installed on this system, which a test may create (and
// then remove from createdRoot on) to see the file dialogs start there.
struct TestGameFolder {
    QString systemFolder;
    QString createdRoot;
    QString installName;  // as Open recent names it
};

TestGameFolder UsualGameFolderForTest();

}  // namespace zandor
