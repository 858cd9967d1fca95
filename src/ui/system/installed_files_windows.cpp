// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QDir>

#include "ui/system/installed_files.h"

namespace zandor {

// The zip and the installer put README.txt beside zandor.exe.
QString InstalledReadme() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/README.txt");
}

}  // namespace zandor
