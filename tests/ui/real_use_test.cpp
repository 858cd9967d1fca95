// What a person does with the window: paste, click, tab, type with modifiers, look at it.
// Tests that need focus or activation run only on a real display (the offscreen platform
// never activates a window); the rest run on both.

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

#include "modal_helper.h"
#include "ui/choice_completer.h"
#include "ui/single_line_edit.h"
#include "window_fixture.h"

namespace zandor {

namespace {

bool OnRealDisplay() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

#define NEEDS_REAL_DISPLAY()                                                          \
    if (!OnRealDisplay()) {                                                           \
        QSKIP("focus and activation need a real display (run on Xvfb by the tests)"); \
    }

// Shows the fixture's window and waits until the window manager has made it active.
bool ActivateWindow(WindowFixture& f) {
    f.window.activateWindow();
    return QTest::qWaitForWindowActive(&f.window);
}

// Gives a widget the keyboard focus the way a person does, by clicking it.
void ClickIntoField(QWidget* field) {
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
    QTRY_VERIFY(field->hasFocus());
}

}  // namespace

class TestRealUse : public QObject {
    Q_OBJECT

private slots:
    // A pasted line break would have put lines of its own into User.ini.
    void pasteKeepsTheFirstLineOnly() {
        WindowFixture f;
        f.ClickEntry(4);
        BotPanel& p = *f.ui.botPanel;
        QGuiApplication::clipboard()->setText("Pasted\r\nBotTeams[1]=xyz\nrest");
        p.nameEdit->setFocus();
        QTest::keyClick(p.nameEdit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.nameEdit->text(), QString("Pasted"));
        QVERIFY(p.IsMarked());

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

    // Text from a file is data: the real box never renders it as markup (a picture source
    // naming a FIFO or a device would hang the program for good).
    void errorBoxShowsMarkupAsPlainText() {
        QTemporaryDir dir;
        const QString picture = dir.filePath("picture.png");
        const QString path = dir.filePath("User.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Botpack.ChallengeBotInfo]\nBotTeams[0]=<b>bold</b><img src=\"" +
                   picture.toUtf8() + "\">\n");
        file.close();

        Roster roster;
        MainWindow window(roster);
        const WindowWidgets ui(window);
        window.show();
        auto dialog = std::make_unique<FakeDialog>();
        dialog->Answer(path.toStdString());
        window.SetDialog(MainWindow::DialogRole::OpenIni, std::move(dialog));
        Qt::TextFormat format = Qt::RichText;
        QString shown;
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                format = label->textFormat();
                shown = label->text();
            }
            box->accept();
        });
        QTest::mouseClick(ui.loadIniButton, Qt::LeftButton);
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(shown.startsWith("User.ini, line 2: BotTeams[0] is '<b>bold</b><img src="));
    }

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
        QTest::keyClicks(f.ui.botPanel->nameEdit, "x");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(20, last.bottom() + 10));  // the empty area
        QCOMPARE(f.window.SelectedSlot(), 3);
        QCOMPARE(f.ui.botPanel->nameEdit->text(), QString("x"));  // no choice, nothing shown
        const QRect third = list->visualItemRect(list->item(3));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, third.center());
        QCOMPARE(f.window.SelectedSlot(), 3);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(f.window.SelectedSlot(), 3);
        QTest::keyClicks(f.ui.botPanel->nameEdit, "y");
        QVERIFY(f.ui.botPanel->acceptButton->isEnabled());
        QTest::mouseClick(f.ui.botPanel->acceptButton, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(f.roster.BotRoster[3].Name), QString("y"));
    }

    void clickingTheSelectedEntryShowsItAgain() {
        WindowFixture f;
        f.roster.BotRoster[3].Name = "Dessloch";
        f.ClickEntry(3);
        BotPanel& p = *f.ui.botPanel;
        QTest::keyClicks(p.nameEdit, "!!");
        QVERIFY(p.IsMarked());
        f.ClickEntry(3);
        QCOMPARE(p.nameEdit->text(), QString("Dessloch"));
        QVERIFY(!p.IsMarked());
        QCOMPARE(f.questions->pendingAsked, 0);  // what the user asked for: no question
        // The keyboard selects as well; the edits go only when the user says so.
        QTest::keyClicks(p.nameEdit, "!!");
        f.questions->pendingAnswer = PendingEditsAnswer::Discard;
        QTest::keyClick(f.ui.botList, Qt::Key_Down);
        QTRY_COMPARE(p.titleLabel->text(), QString("Bot #4"));
        QCOMPARE(f.questions->pendingAsked, 1);
        QVERIFY(!p.IsMarked());
    }

    // The banner as painted, not as its palette says.
    void theBannerIsPaintedRed() {
        WindowFixture f;
        const QImage image = f.ui.toolBar->grab(f.ui.warningBanner->geometry()).toImage();
        int red = 0, dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
                dark += c.red() < 60 && c.green() < 60 && c.blue() < 60;
            }
        }
        QVERIFY2(red > 300, qPrintable(QString("%1 red pixels").arg(red)));
        QCOMPARE(dark, 0);
        // The whole warning fits its box, whichever fonts the system has.
        const QLabel* banner = f.ui.warningBanner;
        QVERIFY(banner->fontMetrics().horizontalAdvance(banner->text()) <=
                banner->contentsRect().width());
    }

    // Each control's label is the one just left of it, on its row.
    void eachControlHasItsLabel_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("label");
        const char* rows[][2] = {{"Edit1", "Face"},          {"Edit2", "Name"},
                                 {"ComboBox1", "Team"},      {"Edit3", "Class"},
                                 {"Edit4", "Skin"},          {"Edit5", "Voice"},
                                 {"Edit6", "FavWeapon"},     {"ComboBox2", "CombatStyle"},
                                 {"TrackBar1", "Skills"},    {"TrackBar2", "Accuracy"},
                                 {"TrackBar4", "Alertness"}, {"TrackBar5", "Camping"},
                                 {"TrackBar6", "Strafing"}};
        for (const auto& row : rows) {
            QTest::newRow(row[0]) << row[0] << row[1];
        }
    }

    void eachControlHasItsLabel() {
        QFETCH(QString, control);
        QFETCH(QString, label);
        WindowFixture f;
        const QWidget* widget = f.ui.botPanel->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        const QLabel* beside = nullptr;
        for (const QLabel* candidate : f.ui.botPanel->findChildren<QLabel*>()) {
            const QRect g = candidate->geometry();
            const bool sameRow = g.center().y() >= widget->geometry().top() &&
                                 g.center().y() <= widget->geometry().bottom();
            if (sameRow && g.right() < widget->x() &&
                (beside == nullptr || g.right() > beside->geometry().right())) {
                beside = candidate;
            }
        }
        QVERIFY(beside != nullptr);
        QCOMPARE(beside->text(), label);
    }

    // An ordinary resizable window: the list keeps its width, the panel takes the rest.
    void theWindowNarrowsBelowItsDesignWidth() {
        WindowFixture f;
        f.window.showNormal();
        f.window.resize(420, 400);
        QTRY_COMPARE(f.window.width(), 420);
        QCOMPARE(f.ui.botList->width(), 153);
        QCOMPARE(f.ui.panelScrollArea->width(), 420 - 153);
        QCOMPARE(f.ui.statusPanels->width(), 420);
    }

    // The real question box appears only when something would be lost, and Escape cancels.
    void escapeCancelsTheDiscardQuestion() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        f.window.SetQuestions(std::make_unique<MessageQuestions>(&f.window));
        QVERIFY(ActivateWindow(f));
        int shown = 0;
        QString text;
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            ++shown;
            text = box->text() + " " + box->informativeText();
            QVERIFY(box->button(QMessageBox::Discard) != nullptr);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        f.ClickEntry(1);
        f.openIni->Answer(f.PathOf("missing.ini"));
        QTest::mouseClick(f.ui.loadIniButton, Qt::LeftButton);  // nothing to lose yet
        QCOMPARE(shown, 0);
        QCOMPARE(f.openIniRuns, 1);
        f.ui.botPanel->nameEdit->setText("Pending");
        QVERIFY(!f.window.close());
        QCOMPARE(shown, 1);
        QCOMPARE(text, QString("The roster has changes that have not been saved. Discard them?"));
        QVERIFY(f.window.isVisible());
        QCOMPARE(f.ui.botPanel->nameEdit->text(), QString("Pending"));
    }

    // A click on another bot while the shown one has edits: the real question appears after
    // the click; Escape keeps the bot, its typing and the selection.
    void escapeKeepsEditsThatWereNotAccepted() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        f.window.SetQuestions(std::make_unique<MessageQuestions>(&f.window));
        QVERIFY(ActivateWindow(f));
        f.roster.BotRoster[3].Name = "Dessloch";
        f.ClickEntry(3);
        ClickIntoField(f.ui.botPanel->nameEdit);
        QTest::keyClicks(f.ui.botPanel->nameEdit, " Jr");
        QString text;
        QStringList buttons;
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text().remove('&');
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        f.ClickEntry(7);
        QTRY_VERIFY(!text.isEmpty());
        QCOMPARE(text, QString("Bot #3 has changes that were not accepted."));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Accept", "Cancel", "Discard"}));
        QTRY_COMPARE(f.window.SelectedSlot(), 3);
        QCOMPARE(f.ui.botPanel->titleLabel->text(), QString("Bot #3"));
        QCOMPARE(f.ui.botPanel->nameEdit->text(), QString("Dessloch Jr"));
        QVERIFY(f.ui.botPanel->IsMarked());
        QCOMPARE(f.roster.BotRoster[3].Name, std::string("Dessloch"));
    }

    // A window smaller than the panel scrolls it: the buttons and sliders stay in reach.
    void aSmallWindowScrollsThePanel() {
        WindowFixture f;
        f.window.showNormal();
        f.window.resize(420, 250);
        QTRY_COMPARE(f.window.size(), QSize(420, 250));
        QScrollArea* area = f.ui.panelScrollArea;
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        BotPanel* panel = f.ui.botPanel;
        QVERIFY(panel->width() >= panel->strafingSlider->geometry().right());
        QVERIFY(panel->height() >= panel->acceptButton->geometry().bottom());
        area->ensureWidgetVisible(panel->strafingSlider);
        const QRect shown(panel->mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
        QVERIFY(shown.contains(panel->strafingSlider->geometry()));
        f.window.resize(1000, 700);
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        QCOMPARE(panel->width(), area->viewport()->width());
    }

    // Passing through a drop-down list with Tab changes nothing; typed letters select the
    // entry that the list then shows and stores.
    void dropDownListsShowOnlyWhatTheyStore() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        QVERIFY(ActivateWindow(f));
        BotPanel& p = *f.ui.botPanel;
        f.roster.BotRoster[0].Team = 1;
        f.ClickEntry(0);
        ClickIntoField(p.nameEdit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(p.teamList->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(p.classEdit->hasFocus());
        QCOMPARE(p.teamList->currentText(), QString("Blue"));
        QVERIFY(!p.IsMarked());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_VERIFY(p.teamList->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "Gold");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(p.classEdit->hasFocus());
        QCOMPARE(p.teamList->currentText(), QString("Gold"));
        QVERIFY(p.IsMarked());
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        QCOMPARE(f.roster.BotRoster[0].Team, 3);

        // Alt+Down opens the list; Down and Enter choose from it.
        p.combatStyleList->setFocus();
        QTRY_VERIFY(p.combatStyleList->hasFocus());
        QTest::keyClick(p.combatStyleList, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(p.combatStyleList->view()->isVisible());
        QTest::keyClick(p.combatStyleList->view(), Qt::Key_Down);
        QTest::keyClick(p.combatStyleList->view(), Qt::Key_Return);
        QTRY_VERIFY(!p.combatStyleList->view()->isVisible());
        QCOMPARE(p.combatStyleList->currentText(), QString("Aggressive"));
    }

    // A character that the file's 8-bit text has no byte for never reaches a text box, so
    // the box never shows what would not be stored; the rest of a paste goes in.
    void charactersTheFileCannotHoldAreLeftOut() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        QVERIFY(ActivateWindow(f));
        f.ClickEntry(2);
        BotPanel& p = *f.ui.botPanel;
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
        QCOMPARE(f.roster.BotRoster[2].Name, std::string("Zo\xEB!\xDF"));
    }

    // The game's choices are offered while the user types and put in the box only when chosen.
    void choicesPopupOffersAndNeverTypesByItself() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        const QDir game(QString(ZANDOR_FIXTURES_DIR) + "/game/System");
        for (const QString& name : game.entryList(QDir::Files)) {
            QVERIFY(QFile::copy(game.filePath(name), QDir(f.dir.path()).filePath(name)));
        }
        f.Load(f.PathOf("User.ini"));
        QVERIFY(f.errors.isEmpty());
        QVERIFY(ActivateWindow(f));
        BotPanel& p = *f.ui.botPanel;
        const auto popupOf = [](QLineEdit* edit) {
            return edit->findChild<ChoiceCompleter*>()->Popup();
        };
        const auto rows = [](QAbstractItemView* popup) {
            QStringList texts;
            for (int row = 0; row < popup->model()->rowCount(); ++row) {
                texts << popup->model()->index(row, 0).data().toString();
            }
            return texts;
        };

        ClickIntoField(p.skinEdit);
        p.skinEdit->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), "MERC");
        QTRY_VERIFY(popupOf(p.skinEdit)->isVisible());
        QCOMPARE(rows(popupOf(p.skinEdit)),
                 QStringList{QString::fromUtf8("CommandoSkins.daco  \u2014  Mercenary")});
        QCOMPARE(p.skinEdit->text(), QString("MERC"));
        p.SetMark(false);
        QTest::keyClick(popupOf(p.skinEdit), Qt::Key_Down);
        QCOMPARE(p.skinEdit->text(), QString("MERC"));  // moving is no choice
        QTest::keyClick(popupOf(p.skinEdit), Qt::Key_Return);
        QTRY_VERIFY(!popupOf(p.skinEdit)->isVisible());
        QCOMPARE(p.skinEdit->text(), QString("CommandoSkins.daco"));
        QVERIFY(p.IsMarked());

        // Faces of the skin in the Skin box only.
        ClickIntoField(p.faceEdit);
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
        QVERIFY(!p.weaponEdit->text().isEmpty());
        // With text in the box, Down is the box's own key again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(!popupOf(p.weaponEdit)->isVisible());
    }

    // Alt+letter opens its menu and never types; F10 opens the first menu.
    void keyboardAltAndF10() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        QVERIFY(ActivateWindow(f));
        BotPanel& p = *f.ui.botPanel;
        f.ClickEntry(2);
        ClickIntoField(p.nameEdit);
        for (const auto& [key, menu] :
             {std::pair{Qt::Key_F, f.ui.fileMenu}, std::pair{Qt::Key_B, f.ui.botsMenu},
              std::pair{Qt::Key_E, f.ui.editMenu}, std::pair{Qt::Key_H, f.ui.helpMenu}}) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
            QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(menu));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        }
        QCOMPARE(p.nameEdit->text(), QString());
        QVERIFY(!p.IsMarked());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(f.ui.fileMenu));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }
};

int RunRealUseTests(int argc, char** argv) {
    TestRealUse tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "real_use_test.moc"
