// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "files/game/game_installs.h"

namespace zandor {

// The System folders of the installs the game may have on this system, most likely first;
// whether each exists is for the caller to see.
std::vector<GameSystemFolder> GameSystemFolders();

// The same, as paths.
QStringList UsualGameSystemFolders();

// Which install a System folder belongs to, in the player's language ("Steam, 64-bit").
QString GameInstallName(const GameSystemFolder& folder);

}  // namespace zandor
