// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace zandor {

// The folders where the game's System folder (with User.ini) usually is on this system, most
// likely first; whether each exists is for the caller to see.
QStringList UsualGameSystemFolders();

}  // namespace zandor
