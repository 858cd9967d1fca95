// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace zandor {

// The roster files the player loaded or saved last, newest first, kept between runs in the
// user's settings (Zandor's own, in the system's place for them).
class RecentFiles {
public:
    static constexpr int kMaxFiles = 8;

    QStringList Paths() const;

    // Puts the file first; a file already in the list moves up.
    void Add(const QString& path);

    // Drops a file that can no longer be loaded.
    void Remove(const QString& path);

private:
    void Store(const QStringList& paths);
};

}  // namespace zandor
