// SPDX-License-Identifier: MIT
#include "ui/window/recent_files.h"

#include <QFileInfo>
#include <QSettings>
#include <utility>

#include "ui/system/user_settings.h"

namespace zandor {

namespace {

// Keeps a short list of paths under one settings key, or in heldBack_ while storing is not yet
// allowed. Add and Remove take the current list from Paths, change their copy and pass it to
// Store, which alone decides where it goes.
constexpr const char* kKey = "recentFiles";

}  // namespace

QStringList RecentFiles::Paths() const {
    if (heldBack_) {
        return *heldBack_;
    }
    QStringList paths = UserSettings().value(kKey).toStringList();
    paths.removeAll(QString());
    return paths.mid(0, kMaxFiles);
}

void RecentFiles::Add(const QString& path) {
    // Stored paths are absolute, so the same file named relatively is found and moved, not listed
    // twice.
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

void RecentFiles::StoreFromNowOn() {
    storing_ = true;
    if (heldBack_) {
        // storing_ must be true by now, or Store would hold the list back again; emptying
        // heldBack_ makes Paths read the settings from here on.
        Store(*std::exchange(heldBack_, std::nullopt));
    }
}

void RecentFiles::Store(const QStringList& paths) {
    if (!storing_) {
        heldBack_ = paths;
        return;
    }
    QSettings settings = UserSettings();
    settings.setValue(kKey, paths);
}

}  // namespace zandor
