// SPDX-License-Identifier: MIT
// The questions asked before something is lost: Escape always keeps it.
#include <QAbstractButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

#include "ui_helpers.h"

namespace zandor {

// Drives the main window to the points where it asks before losing something, with
// MessageQuestions installed so that a real QMessageBox opens. A handler is handed to
// WhenModalOpens before the step that raises the box, since it has to read and answer the box
// while that is open. The handler copies the wording and button labels into locals, and the checks
// after it compare those copies with the state of the window, the roster and the file. Each test
// builds its own WindowFixture, so no state passes between them.
class TestQuestions : public QObject {
    Q_OBJECT

private slots:
    // The real question box appears only when something would be lost, and Escape cancels.
    void escapeCancelsTheDiscardQuestion() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        f.window.SetQuestions(std::make_unique<MessageQuestions>(&f.window));
        QVERIFY(ActivateWindow(f));
        int shown = 0;
        QString text;
        QStringList buttons;
        // Set up before the load below as well, so a box opening too early would raise the count
        // and fail the check for 0.
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            ++shown;
            text = box->text() + " " + box->informativeText();
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        f.ClickEntry(1);
        f.openIni->Answer(f.PathOf("missing.ini"));
        QTest::mouseClick(f.ui.loadIniButton, Qt::LeftButton);  // nothing to lose yet
        QCOMPARE(shown, 0);
        // One run of the file chooser shows that the load got as far as asking for a file, with no
        // question in its way.
        QCOMPARE(f.openIniRuns, 1);
        f.ui.panel.nameEdit->setText("Pending");
        // close() returns false when the window refuses to close, which is how Cancel shows here.
        QVERIFY(!f.window.close());
        QCOMPARE(shown, 1);
        QCOMPARE(text, QString("The roster has changes that have not been saved. Save them "
                               "first, or discard them?"));
        // QMessageBox orders its buttons by platform, so the labels are sorted before they are
        // compared.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Cancel", "&Discard", "&Save"}));
        QVERIFY(f.window.isVisible());
        QCOMPARE(f.ui.panel.nameEdit->text(), QString("Pending"));
    }

    // A click on another bot while the shown one has edits: the real question appears after
    // the click; Escape keeps the bot, its typing and the selection.
    void escapeKeepsEditsThatWereNotAccepted() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        f.window.SetQuestions(std::make_unique<MessageQuestions>(&f.window));
        QVERIFY(ActivateWindow(f));
        // Set before the click on entry 3, so that the panel fills with this name and the typing
        // turns it into "Dessloch Jr".
        f.roster.BotRoster[3].Name = "Dessloch";
        f.ClickEntry(3);
        ClickIntoField(f.ui.panel.nameEdit);
        QTest::keyClicks(f.ui.panel.nameEdit, " Jr");
        QString text;
        QStringList buttons;
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        f.ClickEntry(7);
        // The text stays empty until the handler has run, so it doubles as the sign that the box
        // appeared.
        QTRY_VERIFY(!text.isEmpty());
        QCOMPARE(text, QString("Bot #3 has changes that were not accepted."));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Accept", "&Cancel", "&Discard"}));
        // Slot 3 and not the clicked 7. With the checks below, this shows the edit neither
        // accepted nor dropped: the field holds "Dessloch Jr", the roster still "Dessloch".
        QTRY_COMPARE(f.window.SelectedSlot(), 3);
        QCOMPARE(f.ui.panel.titleLabel->text(), QString("Bot #3"));
        QCOMPARE(f.ui.panel.nameEdit->text(), QString("Dessloch Jr"));
        QVERIFY(f.ui.botPanel->HasPendingEdits());
        QCOMPARE(f.roster.BotRoster[3].Name, std::string("Dessloch"));
    }

    // A save into a User.ini while the game runs: the real question names the game's program,
    // the file, and what to do; Escape keeps the file as it was, "Save anyway" saves.
    void theGameRunningQuestionSaysWhatToDo() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        f.window.SetQuestions(std::make_unique<MessageQuestions>(&f.window));
        QVERIFY(ActivateWindow(f));
        const std::string path = f.PathOf("User.ini");
        const QByteArray original = "[Botpack.ChallengeBotInfo]\nBotNames[0]=Mine\n";
        WriteFile(path, original);
        f.Load(path);
        f.ClickEntry(0);
        f.ui.panel.nameEdit->setText("Edited");
        // Accepting moves "Edited" from the field into the roster, the name the final save is
        // expected to write.
        QTest::mouseClick(f.ui.panel.acceptButton, Qt::LeftButton);
        f.runningGames = {{77, "ut-bin"}};
        QString text;
        QStringList buttons;
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            text = box->text() + "\n" + box->informativeText();
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        f.Save(path);
        QTRY_VERIFY(!text.isEmpty());
        // The line break after "User.ini." is the one the handler puts between the box's text and
        // its informative text.
        QCOMPARE(text, QString("The game is running (ut-bin): when it quits, it writes its own "
                               "roster over the one saved into User.ini.\nQuit the game first, or "
                               "type RELOADCONFIG Botpack.ChallengeBotInfo at its console "
                               "(release 469d and later) so that it takes the new roster."));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Cancel", "&Save anyway"}));
        QCOMPARE(ReadFile(path), original);

        // The second save needs an answer of its own. The button is found by its exact label, "&"
        // included; with another label nothing would be clicked and the box would stay open.
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == "&Save anyway") {
                    button->click();
                }
            }
        });
        f.Save(path);
        // Only the name differs from the original bytes; the section line and the line ends stay.
        // Polling spares the test from relying on the write being done when Save returns.
        QTRY_COMPARE(ReadFile(path),
                     QByteArray("[Botpack.ChallengeBotInfo]\nBotNames[0]=Edited\n"));
    }
};

// Returns what qExec returns, which is 0 when every test passed.
int RunQuestionsTests(int argc, char** argv) {
    TestQuestions tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "questions_test.moc"
