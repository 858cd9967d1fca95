// SPDX-License-Identifier: MIT
#include <QDir>
#include <QSettings>

#include "ui/game_folders.h"

namespace zandor {

// The game's installer records its folder in the registry (under WOW6432Node for a 32-bit
// installer on 64-bit Windows); the default folder is C:\UnrealTournament.
QStringList UsualGameSystemFolders() {
    QStringList folders;
    for (const QSettings::Format format :
         {QSettings::Registry32Format, QSettings::Registry64Format}) {
        const QSettings installed(
            "HKEY_LOCAL_MACHINE\\SOFTWARE\\Unreal Technology\\Installed Apps\\UnrealTournament",
            format);
        const QString folder = installed.value("Folder").toString();
        if (!folder.isEmpty()) {
            folders << QDir::cleanPath(QDir::fromNativeSeparators(folder) + "/System");
        }
    }
    folders << "C:/UnrealTournament/System";
    folders.removeDuplicates();
    return folders;
}

}  // namespace zandor
