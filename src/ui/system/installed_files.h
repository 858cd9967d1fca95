// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace zandor {

// Where the installed README is, as the player would look for it: the package's documentation
// folder on Linux, the program's own folder on Windows.
QString InstalledReadme();

}  // namespace zandor
