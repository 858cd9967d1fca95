// SPDX-License-Identifier: MIT
#include <QDir>
#include <QSettings>

#include "ui/system/game_folders.h"
#include "ui/system/path_text.h"

namespace zandor {

// The game's installer records its folder in the registry (under WOW6432Node for a 32-bit
// installer on 64-bit Windows); the default folder is C:\UnrealTournament, and Steam and GOG
// have their own.
std::vector<GameSystemFolder> GameSystemFolders() {
    std::vector<std::string> installed;
    for (const QSettings::Format format :
         {QSettings::Registry32Format, QSettings::Registry64Format}) {
        const QSettings registry(
            "HKEY_LOCAL_MACHINE\\SOFTWARE\\Unreal Technology\\Installed Apps\\UnrealTournament",
            format);
        const QString folder = registry.value("Folder").toString();
        if (!folder.isEmpty()) {
            installed.push_back(QStringToPath(QDir::cleanPath(QDir::fromNativeSeparators(folder))));
        }
    }
    return WindowsGameSystemFolders(installed);
}

}  // namespace zandor
