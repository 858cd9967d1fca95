// SPDX-License-Identifier: MIT
#pragma once

// What the window tests share: files written and read, the list's texts, a roster of named
// bots, and doing things as a person does on a real display.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QtTest>
#include <initializer_list>
#include <string>
#include <utility>

#include "modal_helper.h"
#include "package_writer.h"
#include "test_game_folder.h"
#include "window_fixture.h"

namespace zandor {

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray ReadFile(const std::string& path) {
    return ReadFile(QString::fromStdString(path));
}

inline void WriteFile(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

inline QStringList Names(const Roster& roster) {
    QStringList names;
    for (const BotData& bot : roster.BotRoster) {
        names << QString::fromLatin1(bot.Name.c_str());
    }
    return names;
}

// A loaded roster whose bots are named after their slots: "B0" ... "B31".
inline void LoadNamedBots(WindowFixture& f, const std::string& path) {
    QByteArray bytes = "[Engine.Engine]\r\nGameRenderDevice=x\r\n[Botpack.ChallengeBotInfo]\r\n";
    for (int slot = 0; slot < BotCount; ++slot) {
        bytes += "BotNames[" + QByteArray::number(slot) + "]=B" + QByteArray::number(slot) +
                 "\r\nBotSkills[" + QByteArray::number(slot) + "]=" + QByteArray::number(slot % 4) +
                 "\r\n";
    }
    bytes += "[Other]\r\nkey=1\r\n";
    WriteFile(path, bytes);
    f.Load(path);
    QVERIFY(f.errors.isEmpty());
}

// The names of LoadNamedBots after moves: slot gets the bot that was in `from`.
inline QStringList Expected(std::initializer_list<std::pair<int, int>> slotFromSlot) {
    QStringList names;
    for (int slot = 0; slot < BotCount; ++slot) {
        names << "B" + QString::number(slot);
    }
    QStringList moved = names;
    for (const auto& [slot, from] : slotFromSlot) {
        moved[slot] = names[from];
    }
    return moved;
}

// A game under `root`: its System folder with the game's registry files and a User.ini whose
// bot 0 has skin SoldierSkins.blkt and face SoldierSkins.Malcom, and beside it a Textures
// folder with Soldierskins.utx (its letter case as some installations have it) holding two
// portraits of that skin: Malcom, 2×2 pixels red, green / blue, white; Othello, all yellow.
// Gives the User.ini's path.
inline std::string WriteGameWithPortraits(const QString& root) {
    using testing_support::PackageObject;
    QDir(root).mkpath("Game/System");
    QDir(root).mkpath("Game/Textures");
    const QDir system(QString(ZANDOR_FIXTURES_DIR) + "/game/System");
    for (const QString& name : system.entryList({"*.int"}, QDir::Files)) {
        QFile::copy(system.filePath(name), root + "/Game/System/" + name);
    }
    PackageObject palette;
    palette.kind = PackageObject::ObjectType::Palette;
    palette.name = "blktPal";
    palette.colours = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFFFFFFu};
    palette.colours.resize(256, 0);
    PackageObject malcom;
    malcom.name = "blkt5Malcom";
    malcom.width = 2;
    malcom.height = 2;
    malcom.pixels = std::string("\x00\x01\x02\x03", 4);
    malcom.palette = "blktPal";
    PackageObject othello;
    othello.name = "blkt5Othello";
    othello.format = 5;  // BGRA8
    othello.width = 2;
    othello.height = 2;
    for (int i = 0; i < 4; ++i) {
        othello.pixels += std::string("\x00\xFF\xFF\xFF", 4);
    }
    WriteFile((root + "/Game/Textures/Soldierskins.utx").toStdString(),
              QByteArray::fromStdString(testing_support::WritePackage({malcom, palette, othello})));
    const std::string userIni = (root + "/Game/System/User.ini").toStdString();
    WriteFile(
        userIni,
        "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Malcom\r\nBotSkins[0]=SoldierSkins.blkt\r\n"
        "BotFaces[0]=SoldierSkins.Malcom\r\n");
    return userIni;
}

inline bool OnRealDisplay() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

#define NEEDS_REAL_DISPLAY()                                                          \
    if (!OnRealDisplay()) {                                                           \
        QSKIP("focus and activation need a real display (run on Xvfb by the tests)"); \
    }

// Shows the fixture's window and waits until the window manager has made it active.
inline bool ActivateWindow(WindowFixture& f) {
    f.window.activateWindow();
    return QTest::qWaitForWindowActive(&f.window);
}

// Gives a widget the keyboard focus the way a person does, by clicking it.
inline void ClickIntoField(QWidget* field) {
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
    QTRY_VERIFY(field->hasFocus());
}

}  // namespace zandor
