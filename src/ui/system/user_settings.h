// SPDX-License-Identifier: MIT
#pragma once

#include <QSettings>
#include <QString>

namespace zandor {

// What the program remembers between runs, where the system keeps it for the user
// ($XDG_CONFIG_HOME/Zandor/Zandor.ini, %APPDATA%\Zandor\Zandor.ini).
QSettings UserSettings();

// The library's own folder, in the user's data folder ($XDG_DATA_HOME/Zandor/Bots,
// %APPDATA%\Zandor\Bots); made when first needed.
QString DefaultLibraryFolder();

}  // namespace zandor
