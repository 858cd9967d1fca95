// The window speaks the system's language: German where the system asks for it (with Qt's own
// words in German too), English everywhere else. Run by the test command under both.
#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>

#include "modal_helper.h"
#include "window_fixture.h"

namespace zandor {

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void theWindowSpeaksTheSystemsLanguage() {
        const bool german = qEnvironmentVariable("ZANDOR_EXPECT_LANGUAGE") == "de";
        WindowFixture f;
        MainWindow& w = f.window;
        QCOMPARE(w.fileMenu->title(), german ? QString("&Datei") : QString("&File"));
        QCOMPARE(w.importUserIniAction->text(), german
                                                    ? QString("&Ini importieren, Bots importieren")
                                                    : QString("&Import ini, import bots"));
        QCOMPARE(w.botPanel->acceptButton->text(),
                 german ? QString("Übernehmen") : QString("Accept changes"));
        QCOMPARE(w.loadIniButton->toolTip(),
                 german ? QString("User.ini öffnen (Strg+O)") : QString("Open User.ini (Ctrl+O)"));

        // A question of the program with Qt's own button.
        MessageQuestions questions(&w);
        QString text, discard;
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            discard = box->button(QMessageBox::Discard)->text().remove('&');
            box->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!questions.MayDiscardChanges());
        QCOMPARE(text, german
                           ? QString("Die Bot-Liste hat Änderungen, die nicht gespeichert wurden.")
                           : QString("The roster has changes that have not been saved."));
        QCOMPARE(discard, german ? QString("Verwerfen") : QString("Discard"));
    }
};

int RunLanguageTests(int argc, char** argv) {
    TestLanguage tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "language_test.moc"
