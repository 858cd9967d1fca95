// SPDX-License-Identifier: MIT
#pragma once
// What the library's window tests share: library files written into the tests' own data
// folder, the library as read, and its rows.
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include "ui/library/library_model.h"
#include "ui/library/library_panel.h"
#include "ui/library/library_view.h"
#include "ui/system/user_settings.h"
#include "ui_helpers.h"
#include "window_fixture.h"

namespace zandor {

// The tests own the user's data folder: Qt's test locations, the library's folder emptied
// before each test and at the end.
inline void UseTestLocations() {
    QStandardPaths::setTestModeEnabled(true);
}
inline void EmptyLibraryFolder() {
    QDir(DefaultLibraryFolder()).removeRecursively();
}
inline void LeaveTestLocations() {
    EmptyLibraryFolder();
    QStandardPaths::setTestModeEnabled(false);
}

inline const QByteArray kHeader = "[Botpack.ChallengeBotInfo]\r\n";

inline void WriteLibraryFile(const QString& name, const QByteArray& entries) {
    const QString path = QDir(DefaultLibraryFolder()).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteFile(path.toStdString(), kHeader + entries);
}

// A library of `count` bots named Lib0, Lib1, ... in files of up to 32, each with its own
// skill (slot / 10) so that a bot put into the roster can be told from the game's own.
inline void WriteNamedLibrary(int count) {
    for (int file = 0; file * 32 < count; ++file) {
        QByteArray entries;
        for (int slot = 0; slot < 32 && file * 32 + slot < count; ++slot) {
            const QByteArray n = QByteArray::number(slot);
            entries += "BotNames[" + n + "]=Lib" + QByteArray::number(file * 32 + slot) +
                       "\r\nBotSkills[" + n + "]=" + QByteArray::number(slot / 10.0) + "\r\n";
        }
        WriteLibraryFile(QString("set%1.kbo").arg(file), entries);
    }
}

// The window's library panel, which it makes when first needed (here, where not before).
inline LibraryPanel& LibraryOf(WindowFixture& f) {
    auto* library = f.window.findChild<LibraryView*>();
    Q_ASSERT(library != nullptr);
    return library->Panel();
}

// The library as read after everything written so far.
inline LibraryPanel& ReadLibrary(WindowFixture& f) {
    LibraryPanel& library = LibraryOf(f);
    library.Reload();
    if (!QTest::qWaitFor([&] { return !library.IsReading(); }, 10000)) {
        qWarning("the library is still being read after 10 s");  // the checks that follow fail
    }
    return library;
}

// The row of the library view that shows the named bot.
inline int RowNamed(LibraryPanel& library, const QString& name) {
    const LibraryModel& model = library.Model();
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, LibraryModel::NameColumn).data().toString() == name) {
            return row;
        }
    }
    return -1;
}

// The names in the library's rows as the window shows them, top to bottom.
inline QStringList ShownNames(const LibraryModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        names << model.index(row, LibraryModel::NameColumn).data().toString();
    }
    return names;
}

}  // namespace zandor
