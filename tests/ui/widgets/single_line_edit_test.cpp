// SPDX-License-Identifier: MIT
// The one-line text boxes: a pasted text keeps its first line, and a character the file
// cannot hold is left out.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "ui/widgets/single_line_edit.h"
#include "ui_helpers.h"

namespace zandor {

namespace {
// Loads a User.ini written in Windows-1252 (the original release's files), which cannot hold
// an emoji, a Chinese or a Cyrillic letter.
void LoadWindows1252File(WindowFixture& f) {
    QFile file(QString::fromStdString(f.PathOf("User.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Botpack.ChallengeBotInfo]\r\nBotNames[5]=J\xF6rg\r\n");
    file.close();
    f.Load(f.PathOf("User.ini"));
    QVERIFY(f.errors.isEmpty());
}
}  // namespace

class TestSingleLineEdit : public QObject {
    Q_OBJECT

private slots:
    // A pasted line break would have put lines of its own into User.ini.
    void pasteKeepsTheFirstLineOnly() {
        WindowFixture f;
        f.ClickEntry(4);
        const PanelWidgets p(*f.ui.botPanel);
        QGuiApplication::clipboard()->setText("Pasted\r\nBotTeams[1]=xyz\nrest");
        p.nameEdit->clear();
        p.nameEdit->setFocus();
        QTest::keyClick(p.nameEdit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.nameEdit->text(), QString("Pasted"));
        QVERIFY(p.panel.HasPendingEdits());

        // Into the middle of a text: the text around the cursor stays.
        p.faceEdit->setText("ab");
        p.faceEdit->setCursorPosition(1);
        QTest::keyClick(p.faceEdit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.faceEdit->text(), QString("aPastedb"));
        QCOMPARE(p.faceEdit->cursorPosition(), 7);

        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        f.Save(f.PathOf("User.ini"));
        QVERIFY(f.errors.isEmpty());
        QFile saved(QString::fromStdString(f.PathOf("User.ini")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QVERIFY(bytes.contains("BotNames[4]=Pasted\r\n"));
        QVERIFY(!bytes.contains("xyz"));
        f.Load(f.PathOf("User.ini"));
        QVERIFY(f.errors.isEmpty());
    }

    // A character that a Windows-1252 file has no byte for never reaches a text box, so the
    // box never shows what would not be stored; the rest of a paste goes in.
    void charactersTheFileCannotHoldAreLeftOut() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        LoadWindows1252File(f);
        QVERIFY(ActivateWindow(f));
        f.ClickEntry(2);
        const PanelWidgets p(*f.ui.botPanel);
        auto* name = qobject_cast<SingleLineEdit*>(p.nameEdit);
        QVERIFY(name != nullptr);
        QSignalSpy refused(name, &SingleLineEdit::charactersRefused);
        ClickIntoField(p.nameEdit);
        p.nameEdit->clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8("Zo\u00EB\U0001F600\u4E2D!"));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(),
                     QString::fromUtf8("Zo\u00EB\U0001F600\u4E2D!"));
        QTest::keyClick(p.nameEdit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.nameEdit->text(), QString::fromUtf8("Zo\u00EB!"));
        QCOMPARE(p.nameEdit->cursorPosition(), 4);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.front().front().toString(), QString::fromUtf8("\U0001F600\u4E2D"));
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(QString::fromUtf8("\U0001F600")));

        // Typed, too: the box keeps its text and cursor.
        QTest::sendKeyEvent(QTest::Click, p.nameEdit, Qt::Key_unknown,
                            QString::fromUtf8("\U0001F600"), Qt::NoModifier);
        QCOMPARE(p.nameEdit->text(), QString::fromUtf8("Zo\u00EB!"));
        QTest::keyClicks(p.nameEdit, QString::fromUtf8("\u00DF"));
        QCOMPARE(p.nameEdit->text(), QString::fromUtf8("Zo\u00EB!\u00DF"));

        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        QCOMPARE(f.roster.BotRoster[2].Name, std::string("Zo\u00EB!\u00DF"));
    }

    // A key whose character is left out changes nothing: the bot has no edit to accept.
    void aCharacterLeftOutIsNoEdit() {
        WindowFixture f;
        LoadWindows1252File(f);
        f.roster.BotRoster[3].Name = "Nikita";
        f.ClickEntry(3);
        const PanelWidgets p(*f.ui.botPanel);
        QVERIFY(!p.panel.HasPendingEdits());
        p.nameEdit->end(false);
        QKeyEvent cyrillicHa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                             QString::fromUtf8("\u0445"));
        QApplication::sendEvent(p.nameEdit, &cyrillicHa);
        QCOMPARE(p.nameEdit->text(), QString("Nikita"));
        QVERIFY(!p.panel.HasPendingEdits());
        QTest::keyClicks(p.nameEdit, "x");
        QVERIFY(p.panel.HasPendingEdits());
    }

    // A file in UTF-8 (the game's own since release 469), and one in plain ASCII that takes
    // UTF-8, hold every character: nothing is left out.
    void aUtf8FileTakesEveryCharacter() {
        WindowFixture f;
        f.ClickEntry(3);
        const PanelWidgets p(*f.ui.botPanel);
        p.nameEdit->clear();
        p.nameEdit->insert(QString::fromUtf8("Борис \u4E2D\U0001F600"));
        QCOMPARE(p.nameEdit->text(), QString::fromUtf8("Борис \u4E2D\U0001F600"));
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        QCOMPARE(f.roster.BotRoster[3].Name, std::string("Борис \u4E2D\U0001F600"));
    }
};

int RunSingleLineEditTests(int argc, char** argv) {
    TestSingleLineEdit tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "single_line_edit_test.moc"
