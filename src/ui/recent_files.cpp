// SPDX-License-Identifier: MIT
#include "ui/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace zandor {

namespace {

// The recently used paths live in the user's INI settings, not in memory: Add and Remove read the
// stored list, change it and write it back whole. Add puts the newest first.
constexpr const char* kKey = "recentFiles";

QSettings Settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Zandor", "Zandor");
}

}  // namespace

QStringList RecentFiles::Paths() const {
    QStringList paths = Settings().value(kKey).toStringList();
    // Dropped before the cut, so that empty entries take up no places.
    paths.removeAll(QString());
    return paths.mid(0, kMaxFiles);
}

void RecentFiles::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = Paths();
    // Comparing absolute paths lets a relative and a full spelling match; a path added again moves
    // to the front instead of appearing twice.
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
    QSettings settings = Settings();
    settings.setValue(kKey, paths);
}

}  // namespace zandor
