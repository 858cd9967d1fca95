// SPDX-License-Identifier: MIT
// The text boxes' lists of what the installed game offers.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/widgets/choice_completer.h"
#include "ui_helpers.h"

namespace zandor {

// Drives the suggestion popups of the bot panel's text boxes through the window, using clicks and
// key presses, and checks the rows offered, the box's text and the panel's pending edits. Each
// test builds its own fixture, so nothing carries over from one to the next. Within a test the
// order matters: the game's files go into a folder, User.ini is loaded from there, a box is given
// keys, and its popup is then read. Later steps often rely on the text that earlier ones left in a
// box.
class TestChoiceCompleter : public QObject {
    Q_OBJECT

private slots:
    // The game's choices are offered while the user types and put in the box only when chosen.
    void choicesPopupOffersAndNeverTypesByItself() {
        // QSKIP returns from the function it stands in, so this belongs in the test itself, ahead
        // of any window being made.
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        const QDir game(QString(ZANDOR_FIXTURES_DIR) + "/game/System");
        // QFile::copy refuses to overwrite, so the check fails if the fixture's folder already
        // holds a file of the same name.
        for (const QString& name : game.entryList(QDir::Files)) {
            QVERIFY(QFile::copy(game.filePath(name), QDir(f.dir.path()).filePath(name)));
        }
        f.Load(f.PathOf("User.ini"));
        QVERIFY(f.errors.isEmpty());
        QVERIFY(ActivateWindow(f));
        const PanelWidgets p(*f.ui.botPanel);
        const auto popupOf = [](QLineEdit* edit) {
            return edit->findChild<ChoiceCompleter*>()->Popup();
        };
        // Reads the model and not the screen, so rows scrolled out of sight count too.
        const auto rows = [](QAbstractItemView* popup) {
            QStringList texts;
            for (int row = 0; row < popup->model()->rowCount(); ++row) {
                texts << popup->model()->index(row, 0).data().toString();
            }
            return texts;
        };

        ClickIntoField(p.skinEdit);
        // With the old text selected, the first key replaces it; otherwise the letters would be
        // added to the bot's present skin and match something else.
        p.skinEdit->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), "MERC");
        QTRY_VERIFY(popupOf(p.skinEdit)->isVisible());
        // "MERC" occurs only in the description, Mercenary, and in other letter case: the search
        // covers both halves of a row and ignores case.
        QCOMPARE(rows(popupOf(p.skinEdit)),
                 QStringList{QString::fromUtf8("CommandoSkins.daco  \u2014  Mercenary")});
        QCOMPARE(p.skinEdit->text(), QString("MERC"));
        // Typing has already made an edit. Clearing it here means that the pending edit found
        // after Return can only come from the choice.
        p.panel.ClearPendingEdits();
        QTest::keyClick(popupOf(p.skinEdit), Qt::Key_Down);
        QCOMPARE(p.skinEdit->text(), QString("MERC"));  // moving is no choice
        QTest::keyClick(popupOf(p.skinEdit), Qt::Key_Return);
        QTRY_VERIFY(!popupOf(p.skinEdit)->isVisible());
        QCOMPARE(p.skinEdit->text(), QString("CommandoSkins.daco"));
        QVERIFY(p.panel.HasPendingEdits());

        // Faces of the skin in the Skin box only.
        ClickIntoField(p.faceEdit);
        // The skin chosen above was never accepted into the roster, so the faces have to follow
        // the Skin box's text, CommandoSkins.daco.
        p.faceEdit->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), "l");
        QTRY_VERIFY(popupOf(p.faceEdit)->isVisible());
        QCOMPARE(rows(popupOf(p.faceEdit)),
                 QStringList{QString::fromUtf8("CommandoSkins.Luthor  \u2014  Luthor")});

        // Tab moves on and accepts nothing, even with a suggestion highlighted.
        QTest::keyClick(popupOf(p.faceEdit), Qt::Key_Down);
        QTest::keyClick(popupOf(p.faceEdit), Qt::Key_Tab);
        QTRY_VERIFY(p.nameEdit->hasFocus());
        QVERIFY(!popupOf(p.faceEdit)->isVisible());
        QCOMPARE(p.faceEdit->text(), QString("l"));

        // Escape closes the popup and leaves the text.
        ClickIntoField(p.classEdit);
        p.classEdit->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), "female");
        QTRY_VERIFY(popupOf(p.classEdit)->isVisible());
        QCOMPARE(rows(popupOf(p.classEdit)).size(), 2);
        QTest::keyClick(popupOf(p.classEdit), Qt::Key_Escape);
        QTRY_VERIFY(!popupOf(p.classEdit)->isVisible());
        QCOMPARE(p.classEdit->text(), QString("female"));

        // An empty box can be browsed: Down or Ctrl+Space offers every choice of its kind.
        ClickIntoField(p.voiceEdit);
        p.voiceEdit->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_VERIFY(popupOf(p.voiceEdit)->isVisible());
        // This count, like the 2 classes above and the 15 weapons below, comes from the fixture's
        // game files and changes with them.
        QCOMPARE(rows(popupOf(p.voiceEdit)).size(), 5);
        QTest::keyClick(popupOf(p.voiceEdit), Qt::Key_Escape);
        QTRY_VERIFY(!popupOf(p.voiceEdit)->isVisible());
        ClickIntoField(p.weaponEdit);
        p.weaponEdit->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::ControlModifier);
        QTRY_VERIFY(popupOf(p.weaponEdit)->isVisible());
        QCOMPARE(rows(popupOf(p.weaponEdit)).size(), 15);
        QTest::keyClick(popupOf(p.weaponEdit), Qt::Key_Down);
        QTest::keyClick(popupOf(p.weaponEdit), Qt::Key_Return);
        QTRY_VERIFY(!popupOf(p.weaponEdit)->isVisible());
        // Which weapon comes first is left open; only that Return put one into the box.
        QVERIFY(!p.weaponEdit->text().isEmpty());
        // With text in the box, Down is the box's own key again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(!popupOf(p.weaponEdit)->isVisible());
    }

    // The game's choices are read when a box first offers them, for the file loaded last: a
    // file loaded from a folder without the game offers the stock choices again.
    void choicesFollowTheFileLoadedLast() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        QVERIFY(
            QFile::copy(QString(ZANDOR_FIXTURES_DIR) + "/User.ini", f.dir.filePath("User.ini")));
        // The object's name ends in a digit that the offered skin lacks: ZedSkins.zarq1 is listed
        // as ZedSkins.zarq.
        WriteFile(
            f.PathOf("ZedSkins.int"),
            "[Public]\r\nObject=(Name=ZedSkins.zarq1,Class=Texture,Description=\"Zarquon\")\r\n");
        // Holds a User.ini but no .int file, so "zarq" can match here only if choices from the
        // other folder were kept.
        QTemporaryDir elsewhere;
        QVERIFY(QFile::copy(QString(ZANDOR_FIXTURES_DIR) + "/User.ini",
                            elsewhere.filePath("User.ini")));
        QVERIFY(ActivateWindow(f));
        const PanelWidgets p(*f.ui.botPanel);
        // Does not wait for the popup to show, since with no match there may be nothing to show;
        // the rows are read straight from the model. Clearing the edits leaves none pending when
        // the next file is loaded.
        const auto offered = [&] {
            ClickIntoField(p.skinEdit);
            p.skinEdit->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), "zarq");
            QAbstractItemView* popup = p.skinEdit->findChild<ChoiceCompleter*>()->Popup();
            QStringList texts;
            for (int row = 0; row < popup->model()->rowCount(); ++row) {
                texts << popup->model()->index(row, 0).data().toString();
            }
            p.panel.ClearPendingEdits();
            return texts;
        };
        f.Load(f.PathOf("User.ini"));
        QCOMPARE(offered(), QStringList{QString::fromUtf8("ZedSkins.zarq  \u2014  Zarquon")});
        f.Load(elsewhere.filePath("User.ini").toStdString());
        QCOMPARE(offered(), QStringList());
        // Going back shows that the empty result was not kept either.
        f.Load(f.PathOf("User.ini"));
        QCOMPARE(offered(), QStringList{QString::fromUtf8("ZedSkins.zarq  \u2014  Zarquon")});
        QCOMPARE(f.errors, QStringList());
    }

    // The Face box's list shows each face's portrait where the game has one.
    void faceListShowsPortraits() {
        // Needs no real display, because the keys are sent straight to the box and its popup and
        // not to whichever widget has the focus.
        WindowFixture f;
        f.Load(WriteGameWithPortraits(f.dir.path()));
        QVERIFY(f.errors.isEmpty());
        const PanelWidgets p(*f.ui.botPanel);
        // The loaded bot already has a face, and Down opens the whole list only from an empty box.
        p.faceEdit->clear();
        QTest::keyClick(p.faceEdit, Qt::Key_Down);
        QAbstractItemView* popup = p.faceEdit->findChild<ChoiceCompleter*>()->Popup();
        QTRY_VERIFY(popup->isVisible());
        QStringList withPortrait, without;
        for (int row = 0; row < popup->model()->rowCount(); ++row) {
            const QModelIndex index = popup->model()->index(row, 0);
            // A row counts as having a portrait only if the middle of its icon is not transparent,
            // so a missing icon and a blank one are treated alike. The null test comes first
            // because a null image has no pixel to read.
            const QImage icon = index.data(Qt::DecorationRole).value<QIcon>().pixmap(32).toImage();
            const bool drawn = !icon.isNull() && icon.pixelColor(16, 16).alpha() > 0;
            (drawn ? withPortrait : without) << index.data().toString().section(' ', 0, 0);
        }
        QCOMPARE(withPortrait, (QStringList{"SoldierSkins.Malcom", "SoldierSkins.Othello"}));
        // Riker is offered as a face but has no picture in the package written for this test, so
        // his row must stay in the list without a portrait.
        QCOMPARE(without, QStringList{"SoldierSkins.Riker"});
        QTest::keyClick(popup, Qt::Key_Escape);
    }
};

// Returns the number of failed tests, 0 when all pass, which main adds to the other suites'
// results; skipped tests do not count as failures.
int RunChoiceCompleterTests(int argc, char** argv) {
    TestChoiceCompleter tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "choice_completer_test.moc"
