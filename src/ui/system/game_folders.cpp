// SPDX-License-Identifier: MIT
#include "ui/system/game_folders.h"

#include <QCoreApplication>

#include "ui/system/path_text.h"

namespace zandor {

// Keeps the order of GameSystemFolders, so the most likely folder stays first.
QStringList UsualGameSystemFolders() {
    QStringList paths;
    for (const GameSystemFolder& folder : GameSystemFolders()) {
        paths << PathToQString(folder.path);
    }
    return paths;
}

QString GameInstallName(const GameSystemFolder& folder) {
    // The lambda receives its text as a variable, which the translation tools cannot collect.
    // QT_TRANSLATE_NOOP marks each literal for them and returns it unchanged, so its context must
    // match the one used here, or the lookup finds no translation.
    const auto words = [](const char* english) {
        return QCoreApplication::translate("zandor::GameFolders", english);
    };
    QString install;
    switch (folder.install) {
        case GameInstall::UserHome:
            install = words(QT_TRANSLATE_NOOP("zandor::GameFolders", "community patch"));
            break;
        case GameInstall::OldLinuxPort:
            install = words(QT_TRANSLATE_NOOP("zandor::GameFolders", "old Linux port"));
            break;
        case GameInstall::Wine:
            install = words(QT_TRANSLATE_NOOP("zandor::GameFolders", "Windows game under Wine"));
            break;
        case GameInstall::Steam:
            install = words(QT_TRANSLATE_NOOP("zandor::GameFolders", "Steam"));
            break;
        case GameInstall::Registry:
            install = words(QT_TRANSLATE_NOOP("zandor::GameFolders", "installed game"));
            break;
        case GameInstall::DefaultFolder:
            install = words(QT_TRANSLATE_NOOP("zandor::GameFolders", "default install"));
            break;
        case GameInstall::Gog:
            install = words(QT_TRANSLATE_NOOP("zandor::GameFolders", "GOG"));
            break;
    }
    // A folder of each user's own holds the User.ini of whichever build runs: only its other
    // System folders name theirs.
    const bool ownFolder =
        folder.install == GameInstall::UserHome || folder.install == GameInstall::OldLinuxPort;
    // A UserHome folder with the 32-bit build is named just "community patch", while its 64-bit
    // one becomes "community patch, 64-bit".
    if (ownFolder && folder.build == GameBuild::Bits32) {
        return install;
    }
    QString build;
    switch (folder.build) {
        case GameBuild::Bits32:
            build = words(QT_TRANSLATE_NOOP("zandor::GameFolders", "32-bit"));
            break;
        case GameBuild::Bits64:
            build = words(QT_TRANSLATE_NOOP("zandor::GameFolders", "64-bit"));
            break;
        case GameBuild::Arm64:
            build = words(QT_TRANSLATE_NOOP("zandor::GameFolders", "ARM"));
            break;
    }
    // The third argument is a note for translators and also part of the lookup key, so changing it
    // detaches existing translations. The numbered places let a language put the build before the
    // install.
    return QCoreApplication::translate("zandor::GameFolders", "%1, %2",
                                       "an install and its build: Steam, 64-bit")
        .arg(install, build);
}

}  // namespace zandor
