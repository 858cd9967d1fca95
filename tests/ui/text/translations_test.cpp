// SPDX-License-Identifier: MIT
// The window speaks the system's language: German or another language Zandor has where the
// system asks for it (with Qt's own words in that language too), English everywhere else. Run
// by the test command under English and under every translation.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "files/bot_text.h"
#include "files/system/file_errors.h"
#include "roster/errors.h"
#include "ui/dialogs/error_box.h"
#include "ui_helpers.h"

namespace zandor {

namespace {

// The language the test command runs the window in: "de", another translation's, or English.
QString ExpectedLanguage() {
    return qEnvironmentVariable("ZANDOR_EXPECT_LANGUAGE");
}

bool EnglishOrGerman() {
    const QString language = ExpectedLanguage();
    return language.isEmpty() || language == "en" || language == "de";
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void theWindowSpeaksTheSystemsLanguage() {
        if (!EnglishOrGerman()) {
            QSKIP("the texts are checked in English and German");
        }
        const bool german = qEnvironmentVariable("ZANDOR_EXPECT_LANGUAGE") == "de";
        WindowFixture f;
        MainWindow& w = f.window;
        const WindowWidgets& ui = f.ui;
        QCOMPARE(ui.fileMenu->title(), german ? QString("&Datei") : QString("&File"));
        QCOMPARE(ui.importUserIniAction->text(), german
                                                     ? QString("&Ini importieren, Bots importieren")
                                                     : QString("&Import ini, import bots"));
        QCOMPARE(ui.panel.acceptButton->text(),
                 german ? QString("&Übernehmen") : QString("Acce&pt changes"));
        QCOMPARE(ui.loadIniButton->toolTip(),
                 german ? QString("User.ini öffnen (Strg+O)") : QString("Open User.ini (Ctrl+O)"));

        // A question of the program, every button text its own.
        MessageQuestions questions(&w);
        QString text;
        QStringList buttons;
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            box->escapeButton()->click();
        });
        QCOMPARE(questions.AskAboutUnsavedChanges(), UnsavedChangesAnswer::Cancel);
        QCOMPARE(text, german
                           ? QString("Die Bot-Liste hat Änderungen, die nicht gespeichert wurden.")
                           : QString("The roster has changes that have not been saved."));
        buttons.sort();
        QCOMPARE(buttons, (german ? QStringList{"&Abbrechen", "&Speichern", "&Verwerfen"}
                                  : QStringList{"&Cancel", "&Discard", "&Save"}));
    }

    // What went wrong, where and why, as the error box shows it: a load stopped by one entry,
    // then each kind of problem.
    void problemsInTheSystemsLanguage() {
        if (!EnglishOrGerman()) {
            QSKIP("the texts are checked in English and German");
        }
        const bool german = qEnvironmentVariable("ZANDOR_EXPECT_LANGUAGE") == "de";
        WindowFixture f;
        const std::string path = f.PathOf("User.ini");
        WriteFile(path, "[Botpack.ChallengeBotInfo]\r\nBotNames[3]=Ann\r\nBotTeams[3]=\r\n");
        f.Load(path);
        const QString shown = QDir::toNativeSeparators(QString::fromStdString(path));
        QCOMPARE(
            f.errors,
            QStringList{shown + (german ? ", Zeile 3: BotTeams[3]: '' ist kein gültiger "
                                          "Integerwert"
                                        : ", line 3: BotTeams[3] is empty, not a whole number")});
        const struct {
            std::function<void()> fail;
            QString english;
            QString german;
        } cases[] = {
            {[] { throw ConversionError::NotAnInteger("x"); }, "'x' is not a whole number.",
             "'x' ist kein gültiger Integerwert."},
            {[] { throw ConversionError::NotAFloat("x"); }, "'x' is not a number.",
             "'x' ist kein gültiger Fließkommawert."},
            {[] { throw FloatOverflowError(); }, "A number is too large.",
             "Überlauf bei Fließkommaoperation."},
            {[] { throw FloatOperationError(); }, "A number is too large for a whole number.",
             "Fehler bei Fließkommaoperation."},
            {[] { throw BotTextError::NotAnEntry("HudMode=1"); },
             "'HudMode=1' is not an entry of a bot.", "'HudMode=1' ist kein Eintrag eines Bots."},
            {[&] { throw ReadError(path, ReadProblem::NotFound); },
             "Cannot read " + shown + ": the file does not exist.",
             shown + " kann nicht gelesen werden: die Datei existiert nicht."},
            {[&] { throw WriteError(path); }, "Cannot write " + shown + ".",
             shown + " kann nicht geschrieben werden."},
            {[&] { throw WriteError(path, WriteProblem::ReadOnly); },
             "Cannot write " + shown + ": the file is read-only.",
             shown + " kann nicht geschrieben werden: die Datei ist schreibgeschützt."},
            {[&] { throw WriteError(path, WriteProblem::DiskFull); },
             "Cannot write " + shown + ": the disk is full.",
             shown + " kann nicht geschrieben werden: der Datenträger ist voll."},
            {[&] { throw WriteError(path, WriteProblem::InUse); },
             "Cannot write " + shown +
                 ": another program holds the file open (the game?); close the game and save "
                 "again.",
             shown +
                 " kann nicht geschrieben werden: ein anderes Programm hält die Datei offen (das "
                 "Spiel?); das Spiel beenden und noch einmal speichern."},
        };
        for (const auto& c : cases) {
            QStringList messages;
            RecordingErrorBox box(&messages);
            RunHandler(box, c.fail);
            QCOMPARE(messages.size(), 1);
            QCOMPARE(WithFullStop(messages.front()), german ? c.german : c.english);
        }
    }

    // In every other language the menus, a question with Qt's own buttons and a problem are
    // no longer English.
    void otherLanguagesReplaceTheEnglish() {
        if (EnglishOrGerman()) {
            QSKIP("English and German are checked word for word");
        }
        WindowFixture f;
        // A menu may keep its English word (Italian's "File"), never its mnemonic-less text.
        QVERIFY(!QKeySequence::mnemonic(f.ui.fileMenu->title()).isEmpty());
        QVERIFY(f.ui.panel.acceptButton->text() != QString("Acce&pt changes"));
        MessageQuestions questions(&f.window);
        QString text;
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            box->escapeButton()->click();
        });
        QCOMPARE(questions.AskAboutUnsavedChanges(), UnsavedChangesAnswer::Cancel);
        QVERIFY(!text.isEmpty());
        QVERIFY(text != QString("The roster has changes that have not been saved."));
        QStringList messages;
        RecordingErrorBox box(&messages);
        RunHandler(box, [] { throw ConversionError::NotAnInteger("x"); });
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.front().contains("x"));
        QVERIFY(WithFullStop(messages.front()) != QString("'x' is not a whole number."));
    }

    // At the window's default size no label, check box or button of the panel and the roster's
    // settings is narrower than its text wants: nothing is cut off, in every language.
    void noTextOfThePanelIsCutOff() {
        WindowFixture f;
        f.ClickEntry(0);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QWidgetList shown;
        for (QWidget* area : {static_cast<QWidget*>(f.ui.botPanel),
                              f.window.findChild<QWidget*>("RosterSettings1")}) {
            QVERIFY(area != nullptr);
            for (QWidget* widget : area->findChildren<QWidget*>()) {
                if (widget->isVisibleTo(&f.window) &&
                    (qobject_cast<QLabel*>(widget) != nullptr ||
                     qobject_cast<QAbstractButton*>(widget) != nullptr)) {
                    shown << widget;
                }
            }
        }
        QVERIFY(shown.size() >= 20);
        for (QWidget* widget : shown) {
            auto* label = qobject_cast<QLabel*>(widget);
            if (label != nullptr &&
                (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())) {
                continue;  // a wrapping label grows downwards; a picture is scaled
            }
            QVERIFY2(widget->width() >= widget->minimumSizeHint().width(),
                     qPrintable(QString("%1 (%2): %3 < %4")
                                    .arg(widget->objectName(),
                                         label != nullptr
                                             ? label->text()
                                             : qobject_cast<QAbstractButton*>(widget)->text())
                                    .arg(widget->width())
                                    .arg(widget->minimumSizeHint().width())));
            // A label's text ends before the control it names, where that stands beside it.
            QWidget* buddy = label != nullptr ? label->buddy() : nullptr;
            if (buddy != nullptr && buddy->parentWidget() == label->parentWidget() &&
                buddy->x() > label->x() && buddy->geometry().top() < label->geometry().bottom() &&
                label->geometry().top() < buddy->geometry().bottom()) {
                QVERIFY2(label->x() + label->minimumSizeHint().width() <= buddy->x(),
                         qPrintable(label->text()));
            }
        }
    }
};

int RunTranslationsTests(int argc, char** argv) {
    TestTranslations tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "translations_test.moc"
