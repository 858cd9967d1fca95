// SPDX-License-Identifier: MIT
// Undo and Redo reach the roster from a text box of the panel once its typing is accepted, or
// after a change made elsewhere; typing not accepted yet is the box's own to take back.
#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include "panel_widgets.h"
#include "ui/library/library_panel.h"
#include "ui/library/library_view.h"
#include "ui/system/user_settings.h"
#include "ui_helpers.h"

namespace zandor {

class TestUndoKeys : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedoFromTheNameBox() {
        WindowFixture f;
        QVERIFY(ActivateWindow(f));
        LoadNamedBots(f, f.PathOf("User.ini"));
        f.ClickEntry(3);
        const PanelWidgets p(*f.ui.botPanel);
        ClickIntoField(p.nameEdit);
        const int steps = f.ui.undoStack->count();

        // Typing not accepted: Ctrl+Z takes back the typing, the roster stays.
        p.nameEdit->selectAll();
        QTest::keyClicks(p.nameEdit, "Zora");
        QTest::keyClick(p.nameEdit, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(p.nameEdit->text() != QString("Zora"));
        QCOMPARE(f.ui.undoStack->count(), steps);
        QCOMPARE(f.ui.botList->item(3)->text(), QString("Bot #3: B3"));

        // Accepted with Enter, the keyboard stays in the box: Ctrl+Z undoes the rename, and
        // both keys of Redo do it again.
        p.nameEdit->selectAll();
        QTest::keyClicks(p.nameEdit, "Zora");
        QTest::keyClick(p.nameEdit, Qt::Key_Return);
        QCOMPARE(f.ui.botList->item(3)->text(), QString("Bot #3: Zora"));
        QVERIFY(f.window.HasUnsavedChanges());
        QVERIFY(p.nameEdit->hasFocus());
        for (const QKeyCombination redo :
             {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}) {
            QTest::keyClick(p.nameEdit, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(f.ui.botList->item(3)->text(), QString("Bot #3: B3"));
            QCOMPARE(p.nameEdit->text(), QString("B3"));
            QVERIFY(!f.window.HasUnsavedChanges());
            QTest::keyClick(p.nameEdit, redo.key(), redo.keyboardModifiers());
            QCOMPARE(f.ui.botList->item(3)->text(), QString("Bot #3: Zora"));
            QCOMPARE(p.nameEdit->text(), QString("Zora"));
        }
    }

    // A deal started while the Name box has the keyboard: Ctrl+Z there undoes the deal.
    void undoADealFromTheNameBox() {
        QStandardPaths::setTestModeEnabled(true);  // the library is the test's own
        const auto restore = qScopeGuard([] {
            QDir(DefaultLibraryFolder()).removeRecursively();
            QStandardPaths::setTestModeEnabled(false);
        });
        QDir(DefaultLibraryFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(DefaultLibraryFolder()));
        WriteFile(QDir(DefaultLibraryFolder()).filePath("deal.kbo").toStdString(),
                  "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Dealt\r\n");
        WindowFixture f;
        QVERIFY(ActivateWindow(f));
        LoadNamedBots(f, f.PathOf("User.ini"));
        LibraryPanel* library = &f.window.findChild<LibraryView*>()->Panel();  // made here
        library->Reload();
        QVERIFY(QTest::qWaitFor([&] { return !library->IsReading(); }, 10000));
        f.ClickEntry(3);
        const PanelWidgets p(*f.ui.botPanel);
        ClickIntoField(p.nameEdit);

        f.questions->dealChoice = DealChoice{{3}, false, 1};
        f.window.findChild<QAction*>("DealFromLibrary1")->trigger();
        QCOMPARE(f.ui.botList->item(3)->text(), QString("Bot #3: Dealt"));
        QVERIFY(p.nameEdit->hasFocus());
        QTest::keyClick(p.nameEdit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.ui.botList->item(3)->text(), QString("Bot #3: B3"));
        QVERIFY(!f.window.HasUnsavedChanges());
    }
};

int RunUndoKeysTests(int argc, char** argv) {
    TestUndoKeys tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "undo_keys_test.moc"
