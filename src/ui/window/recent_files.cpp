// SPDX-License-Identifier: MIT
#include "ui/window/recent_files.h"

#include <QFileInfo>
#include <QSettings>

#include "ui/system/user_settings.h"

namespace zandor {

namespace {

constexpr const char* kKey = "recentFiles";

}  // namespace

QStringList RecentFiles::Paths() const {
    QStringList paths = UserSettings().value(kKey).toStringList();
    paths.removeAll(QString());
    return paths.mid(0, kMaxFiles);
}

void RecentFiles::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = Paths();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    Store(paths.mid(0, kMaxFiles));
}

void RecentFiles::Remove(const QString& path) {
    QStringList paths = Paths();
    paths.removeAll(QFileInfo(path).absoluteFilePath());
    Store(paths);
}

void RecentFiles::Store(const QStringList& paths) {
    QSettings settings = UserSettings();
    settings.setValue(kKey, paths);
}

}  // namespace zandor
