// SPDX-License-Identifier: MIT
#include <QDir>

#include "ui/system/game_folders.h"
#include "ui/system/path_text.h"

namespace zandor {

// The community patch (v469 and later) keeps User.ini in ~/.utpg/System, the old Linux port in
// ~/.loki/ut/System, an install (Steam's too) in its own System folders; players of the
// Windows game under Wine have it in the Wine prefix.
std::vector<GameSystemFolder> GameSystemFolders() {
    return LinuxGameSystemFolders(QStringToPath(QDir::homePath()),
                                  QStringToPath(qEnvironmentVariable("WINEPREFIX")));
}

}  // namespace zandor
