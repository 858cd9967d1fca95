#pragma once

// What the window tests share: files written and read, the list's texts, a roster of named
// bots, and doing things as a person does on a real display.
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QtTest>
#include <initializer_list>
#include <string>
#include <utility>

#include "modal_helper.h"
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
    for (const botdata& bot : roster.BotRoster) {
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
