// What a person does with the window: paste, click, tab, type with modifiers, look at it.
// Tests that need focus or activation run only on a real display (the offscreen platform
// never activates a window); the rest run on both.
#include <sys/stat.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

#include "modal_helper.h"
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
        BotPanel& p = *f.window.Panel1;
        QGuiApplication::clipboard()->setText("Pasted\r\nBotTeams[1]=xyz\nrest");
        p.Edit2->setFocus();
        QTest::keyClick(p.Edit2, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.Edit2->text(), QString("Pasted"));
        QVERIFY(p.IsMarked());

        // Into the middle of a text: the text around the cursor stays.
        p.Edit1->setText("ab");
        p.Edit1->setCursorPosition(1);
        QTest::keyClick(p.Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.Edit1->text(), QString("aPastedb"));
        QCOMPARE(p.Edit1->cursorPosition(), 7);

        // The drop-down lists' text fields are single-line boxes too.
        p.ComboBox1->lineEdit()->clear();
        QTest::keyClick(p.ComboBox1->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.ComboBox1->currentText(), QString("Pasted"));

        QTest::mouseClick(p.Button1, Qt::LeftButton);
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
    // naming a FIFO would hang the program for good).
    void errorBoxShowsMarkupAsPlainText() {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString path = dir.filePath("User.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Botpack.ChallengeBotInfo]\nBotTeams[0]=<b>bold</b><img src=\"" +
                   QFile::encodeName(fifo) + "\">\n");
        file.close();

        Roster roster;
        TZandor window(roster);
        window.show();
        auto dialog = std::make_unique<FakeDialog>();
        dialog->Answer(path.toStdString());
        window.SetDialog(TZandor::DialogRole::OpenIni, std::move(dialog));
        Qt::TextFormat format = Qt::RichText;
        QString shown;
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                format = label->textFormat();
                shown = label->text();
            }
            box->accept();
        });
        QTest::mouseClick(window.LoadIni, Qt::LeftButton);
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(shown.startsWith("'<b>bold</b><img src="));
    }

    // Only the program ever leaves the list without a selection.
    void theUserCannotClearTheListsSelection() {
        WindowFixture f;
        f.window.resize(900, 1000);  // room below the last entry
        QApplication::processEvents();
        BotList* list = f.window.ListBox1;
        const QRect last = list->visualItemRect(list->item(31));
        QVERIFY2(last.bottom() + 20 < list->viewport()->height(), "no empty area below the list");

        f.ClickEntry(3);
        QTest::keyClicks(f.window.Panel1->Edit2, "x");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(20, last.bottom() + 10));  // the empty area
        QCOMPARE(f.window.SelectedSlot(), 3);
        QCOMPARE(f.window.Panel1->Edit2->text(), QString("x"));  // no choice, nothing shown
        const QRect third = list->visualItemRect(list->item(3));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, third.center());
        QCOMPARE(f.window.SelectedSlot(), 3);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(f.window.SelectedSlot(), 3);
        QTest::keyClicks(f.window.Panel1->Edit2, "y");
        QVERIFY(f.window.Panel1->Button1->isEnabled());
        QTest::mouseClick(f.window.Panel1->Button1, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(f.roster.BotRoster[3].Name), QString("y"));
    }

    void clickingTheSelectedEntryShowsItAgain() {
        WindowFixture f;
        f.roster.BotRoster[3].Name = "Dessloch";
        f.ClickEntry(3);
        BotPanel& p = *f.window.Panel1;
        QTest::keyClicks(p.Edit2, "!!");
        QVERIFY(p.IsMarked());
        f.ClickEntry(3);
        QCOMPARE(p.Edit2->text(), QString("Dessloch"));
        QVERIFY(!p.IsMarked());
        // The keyboard selects as well.
        QTest::keyClicks(p.Edit2, "!!");
        QTest::keyClick(f.window.ListBox1, Qt::Key_Down);
        QCOMPARE(p.Label0->text(), QString("Bot #4"));
        QVERIFY(!p.IsMarked());
    }

    // The banner as painted, not as its palette says.
    void theBannerIsPaintedRed() {
        WindowFixture f;
        const QImage image = f.window.ToolBar1->grab(f.window.Label14->geometry()).toImage();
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
        const QLabel* banner = f.window.Label14;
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
        const QWidget* widget = f.window.Panel1->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        const QLabel* beside = nullptr;
        for (const QLabel* candidate : f.window.Panel1->findChildren<QLabel*>()) {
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
        QCOMPARE(f.window.ListBox1->width(), 153);
        QCOMPARE(f.window.Panel1->width(), 420 - 153);
        QCOMPARE(f.window.StatusBar1->width(), 420);
    }

    // Leaving a drop-down list is no change, and typing never picks an entry.
    void dropDownListsPickNothingByThemselves() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        QVERIFY(ActivateWindow(f));
        BotPanel& p = *f.window.Panel1;
        ClickIntoField(p.Edit2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(p.ComboBox1->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(p.Edit3->hasFocus());
        QCOMPARE(p.ComboBox1->currentIndex(), -1);
        QCOMPARE(p.ComboBox1->currentText(), QString("None"));
        QVERIFY(!p.IsMarked());

        f.roster.BotRoster[0].Team = 1;
        f.ClickEntry(0);
        ClickIntoField(p.ComboBox1->lineEdit());
        p.ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), "Gold");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(!p.ComboBox1->lineEdit()->hasFocus());
        QCOMPARE(p.ComboBox1->currentText(), QString("Gold"));
        QCOMPARE(p.ComboBox1->currentIndex(), -1);
        QTest::mouseClick(p.Button1, Qt::LeftButton);
        QCOMPARE(f.roster.BotRoster[0].Team, 255);

        ClickIntoField(p.ComboBox2->lineEdit());
        p.ComboBox2->lineEdit()->clear();
        QTest::keyClicks(QApplication::focusWidget(), "b");
        QCOMPARE(p.ComboBox2->currentText(), QString("b"));  // no completion to "Berserk"
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(p.ComboBox2->currentIndex(), -1);
    }

    // Alt+letter never types; F10 opens the first menu.
    void keyboardAltAndF10() {
        NEEDS_REAL_DISPLAY();
        WindowFixture f;
        QVERIFY(ActivateWindow(f));
        BotPanel& p = *f.window.Panel1;
        f.ClickEntry(2);
        ClickIntoField(p.Edit2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        QCOMPARE(p.Edit2->text(), QString());
        QVERIFY(!p.IsMarked());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(f.window.File1));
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
