// SPDX-License-Identifier: MIT
#include <QDir>

#include "ui/game_folders.h"

namespace zandor {

// The old Linux port keeps User.ini in ~/.loki/ut/System, the community patch (v469 and later)
// in ~/.utpg/System; players of the Windows game under Wine have it in the Wine prefix.
QStringList UsualGameSystemFolders() {
    const QString home = QDir::homePath();
    QString winePrefix = qEnvironmentVariable("WINEPREFIX");
    if (winePrefix.isEmpty()) {
        winePrefix = home + "/.wine";
    }
    return {home + "/.utpg/System", home + "/.loki/ut/System",
            winePrefix + "/drive_c/UnrealTournament/System"};
}

}  // namespace zandor
