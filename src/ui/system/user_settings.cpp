// SPDX-License-Identifier: MIT
#include "ui/system/user_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zandor {

QSettings UserSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Zandor", "Zandor");
}

// The application's data folder (no organisation is set) lies in the user's data folder on
// every system: XDG's on Linux, the roaming one on Windows. Its name is the window title's,
// so the library's folder is named beside it.
QString DefaultLibraryFolder() {
    QDir userData =
        QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).dir();
    return userData.filePath(QStringLiteral("Zandor/Bots"));
}

}  // namespace zandor
