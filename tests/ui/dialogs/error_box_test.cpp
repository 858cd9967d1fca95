// SPDX-License-Identifier: MIT
// The one error box: its words, its full stop and plain text only.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

#include "ui/dialogs/error_box.h"
#include "ui_helpers.h"

namespace zandor {

// Checks what a user reads when something fails: first WithFullStop alone, then the real message
// box after a failed save and a failed load. Both window tests put a FakeDialog with a fixed
// answer in place of the file dialog and register a WhenModalOpens callback before they click. The
// callback copies what the box shows into local variables and closes it, and the comparisons
// follow once the click has returned.
class TestErrorBox : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with fullStopRule by the _data suffix and runs that test once for each
    // row. A full stop, an exclamation mark, a closing parenthesis or a blank at the end keeps the
    // message as it is; a letter, a digit or a colon gets a stop.
    void fullStopRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "abc"
                                << "abc.";
        QTest::newRow("full stop") << "abc."
                                   << "abc.";
        QTest::newRow("exclamation") << "abc!"
                                     << "abc!";
        QTest::newRow("parenthesis") << "(abc)"
                                     << "(abc)";
        QTest::newRow("blank") << "abc "
                               << "abc ";
        QTest::newRow("digit") << "abc 1"
                               << "abc 1.";
        QTest::newRow("colon") << "abc:"
                               << "abc:.";
        QTest::newRow("umlaut") << "Überlauf bei Fließkommaoperation"
                                << "Überlauf bei Fließkommaoperation.";
        // There is no last character to judge here, and no lone full stop may appear.
        QTest::newRow("empty") << ""
                               << "";
    }

    void fullStopRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(WithFullStop(message), shown);
    }

    void theRealErrorBoxShowsTheMessage() {
        Roster roster;
        MainWindow window(roster);
        window.SetRunningGames([] { return std::vector<RunningGame>(); });  // no question first
        const WindowWidgets ui(window);
        window.show();
        // A file cannot be a folder: nothing can be saved below it.
        QTemporaryDir dir;
        QFile plain(dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString target = dir.filePath("plain/cannot-be-written.ini");
        auto dialog = std::make_unique<FakeDialog>();
        dialog->Answer(target.toStdString());
        // The answer has to be set before this line: the move hands the dialog to the window and
        // leaves the local pointer null.
        window.SetDialog(MainWindow::DialogRole::SaveIni, std::move(dialog));
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            // Closes the box; the callback must do so, or the click below would wait on it.
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(ui.writeIniButton, Qt::LeftButton);
        QCOMPARE(title, QString("Zandor Alpha"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
        // The dialog answered with forward slashes, while the message shows the path with the
        // separators of the platform.
        QCOMPARE(text, "Cannot write " + QDir::toNativeSeparators(target) +
                           ": the folder does not exist.");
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
        // Starts as the wrong format on purpose: if the callback never ran or found no label, the
        // comparison below fails.
        Qt::TextFormat format = Qt::RichText;
        QString shown;
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            // Qt gives the text label inside a QMessageBox this object name; asking the label
            // tells how the text is really shown.
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                format = label->textFormat();
                shown = label->text();
            }
            box->accept();
        });
        QTest::mouseClick(ui.loadIniButton, Qt::LeftButton);
        QCOMPARE(format, Qt::PlainText);
        // The check ends at src= because a temporary path follows, different on each run.
        QVERIFY(shown.contains("User.ini, line 2: BotTeams[0] is '<b>bold</b><img src="));
    }
};

int RunErrorBoxTests(int argc, char** argv) {
    TestErrorBox tests;
    // qExec returns 0 when every test has passed, and the caller gets that result.
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "error_box_test.moc"
