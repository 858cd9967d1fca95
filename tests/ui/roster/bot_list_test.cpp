// SPDX-License-Identifier: MIT
// The bot list: the selection the player cannot lose, and where a dragged bot lands.
#include <QSignalSpy>
#include <QtTest>

#include "ui_helpers.h"

namespace zandor {

class TestBotList : public QObject {
    Q_OBJECT

private slots:
    // Only the program ever leaves the list without a selection.
    void theUserCannotClearTheListsSelection() {
        WindowFixture f;
        f.window.resize(900, 1000);  // room below the last entry
        BotList* list = f.ui.botList;
        QTRY_VERIFY2(
            list->visualItemRect(list->item(31)).bottom() + 20 < list->viewport()->height(),
            "no empty area below the list");
        const QRect last = list->visualItemRect(list->item(31));

        f.ClickEntry(3);
        QTest::keyClicks(f.ui.panel.nameEdit, "x");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(20, last.bottom() + 10));  // the empty area
        QCOMPARE(f.window.SelectedSlot(), 3);
        QCOMPARE(f.ui.panel.nameEdit->text(), QString("Desslochx"));  // nothing shown anew
        const QRect third = list->visualItemRect(list->item(3));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, third.center());
        QCOMPARE(f.window.SelectedSlot(), 3);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(f.window.SelectedSlot(), 3);
        QTest::keyClicks(f.ui.panel.nameEdit, "y");
        QVERIFY(f.ui.panel.acceptButton->isEnabled());
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(f.roster.BotRoster[3].Name), QString("Desslochxy"));
    }

    // Clicking the bot already shown keeps what was typed: it is that bot.
    void clickingTheShownEntryKeepsItsEdits() {
        WindowFixture f;
        f.roster.BotRoster[3].Name = "Dessloch";
        f.ClickEntry(3);
        const PanelWidgets p(*f.ui.botPanel);
        QTest::keyClicks(p.nameEdit, "!!");
        QVERIFY(p.panel.HasPendingEdits());
        f.ClickEntry(3);
        QCOMPARE(p.nameEdit->text(), QString("Dessloch!!"));
        QVERIFY(p.panel.HasPendingEdits());
        QCOMPARE(f.questions->pendingAsked, 0);
        QTest::mouseClick(p.resetButton, Qt::LeftButton);
        QCOMPARE(p.nameEdit->text(), QString("Dessloch"));
        // The keyboard selects as well; the edits go only when the user says so.
        QTest::keyClicks(p.nameEdit, "!!");
        f.questions->pendingAnswer = PendingEditsAnswer::Discard;
        QTest::keyClick(f.ui.botList, Qt::Key_Down);
        QTRY_COMPARE(p.titleLabel->text(), QString("Bot #4"));
        QCOMPARE(f.questions->pendingAsked, 1);
        QVERIFY(!p.panel.HasPendingEdits());
    }

    void dropPlaces_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("below");
        QTest::addColumn<int>("to");
        QTest::newRow("upper half of a later entry") << 1 << 3 << false << 2;
        QTest::newRow("lower half of a later entry") << 1 << 3 << true << 3;
        QTest::newRow("upper half of an earlier entry") << 5 << 2 << false << 2;
        QTest::newRow("lower half of an earlier entry") << 5 << 2 << true << 3;
        QTest::newRow("onto itself") << 4 << 4 << true << 4;
        QTest::newRow("below the last entry") << 0 << -1 << false << 31;
    }

    void dropPlaces() {
        QFETCH(int, from);
        QFETCH(int, row);
        QFETCH(bool, below);
        QFETCH(int, to);
        QCOMPARE(BotList::DropSlot(from, row, below, BotCount), to);
    }
};

int RunBotListTests(int argc, char** argv) {
    TestBotList tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "bot_list_test.moc"
