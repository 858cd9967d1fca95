// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zandor {

// The roster files the player loaded or saved last, newest first, kept between runs in the
// user's settings (Zandor's own, in the system's place for them). Until StoreFromNowOn, a
// change is held back and written then: a file named at start is loaded for the window's
// first picture, which need not wait for the settings' write.
class RecentFiles {
public:
    static constexpr int kMaxFiles = 8;

    QStringList Paths() const;

    // Puts the file first; a file already in the list moves up.
    void Add(const QString& path);

    // Drops a file that can no longer be loaded.
    void Remove(const QString& path);

    // Writes what was held back, and every change from now on as it is made.
    void StoreFromNowOn();

private:
    void Store(const QStringList& paths);

    bool storing_ = false;
    std::optional<QStringList> heldBack_;
};

}  // namespace zandor
