// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace zandor {

// For each path, its last parts, as few as tell it apart from every other path of the list:
// "User.ini" where only one is called so, "Profile 2/User.ini" beside "Profile 3/User.ini".
// Parts are joined by the system's separator; equal paths keep their whole path.
QStringList DistinctPathEnds(const QStringList& paths);

}  // namespace zandor
