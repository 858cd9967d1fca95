// Load the game's User.ini through the window, edit one bot as a player would, save it back.
#include <QFile>
#include <QtTest>

#include "files/roster_file.h"
#include "roster/fields.h"
#include "roster/number_text.h"
#include "window_fixture.h"

namespace zandor {

namespace {

// Takes a real User.ini through load, edit and save in one window and checks the result on disk.
// The bytes are read before and after: OtherLines drops the bot entries from both, so the rest can
// be compared line for line, and the edited entries are then looked up one by one. Last, the saved
// file is loaded into a fresh roster, which must equal the one in the window. A file that cannot
// be opened reads as empty.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Goes by the start of the line alone, whatever its section or slot number.
bool IsBotEntry(const QByteArray& line) {
    for (const Field& row : kFields) {
        if (line.startsWith(row.prefix)) {
            return true;
        }
    }
    return false;
}

// Splitting at '\n' leaves a '\r' on its line, so a changed line ending would count as a
// difference too.
QList<QByteArray> OtherLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeIf(IsBotEntry);
    return lines;
}

}  // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void editOneBotOfTheGamesUserIni() {
        WindowFixture f;
        const QString path = QString::fromStdString(f.PathOf("User.ini"));
        // The test saves over the file it loaded, so it works on a copy.
        QVERIFY(QFile::copy(ZANDOR_FIXTURES_DIR "/User.ini", path));
        const QByteArray original = ReadAll(path);

        f.Load(path.toStdString());
        QVERIFY(f.errors.isEmpty());
        f.ClickEntry(3);
        BotPanel& p = *f.ui.botPanel;
        QCOMPARE(p.nameEdit->text(), QString("Dessloch"));

        p.nameEdit->selectAll();
        QTest::keyClicks(p.nameEdit, "Zo");
        // keyClicks types plain ASCII, so this letter is sent as a key event that carries its own
        // text.
        QTest::sendKeyEvent(QTest::Click, p.nameEdit, Qt::Key_unknown, QString::fromUtf8("ë"),
                            Qt::NoModifier);
        p.teamList->setFocus();
        QTest::keyClick(p.teamList, Qt::Key_Up);  // Blue -> Red
        p.alertnessSlider->setFocus();
        // One page is two steps of the slider, hence the 2 * 0.01 expected below.
        QTest::keyClick(p.alertnessSlider, Qt::Key_PageUp);
        p.combatStyleList->setFocus();
        QTest::keyClick(p.combatStyleList, Qt::Key_Down);  // Normal -> Aggressive
        QVERIFY(p.IsMarked());
        QTest::mouseClick(p.acceptButton, Qt::LeftButton);
        QCOMPARE(f.ui.botList->item(3)->text(), QString::fromUtf8("Bot #3: Zoë"));

        f.Save(path.toStdString());
        QVERIFY(f.errors.isEmpty());
        const QByteArray saved = ReadAll(path);

        QCOMPARE(OtherLines(saved), OtherLines(original));
        // The expected text takes the same way through the roster's number format as the saved
        // value, so both are rounded alike.
        const std::string alertness =
            "Alertness[3]=" + NumberToFileText(Real6ToFloat(FloatToReal6(2 * 0.01L)));
        // Besides the edits, the list holds a field of bot 3 that was not touched and the name of
        // the next bot, which must both survive.
        for (const std::string& line :
             {std::string("BotNames[3]=Zo\xEB"), std::string("BotTeams[3]=0"), alertness,
              std::string("CombatStyle[3]=0.5"), std::string("BotFaces[3]=CommandoSkins.Luthor"),
              std::string("BotNames[4]=Cryss")}) {
            // Whole lines are compared, so a longer line that merely contains the text does not
            // pass. The message names the missing one.
            QVERIFY2(saved.split('\n').contains(QByteArray::fromStdString(line)), line.c_str());
        }

        Roster reloaded;
        InitialiseRoster(reloaded);
        LoadRosterFrom(path.toStdString(), reloaded);
        QVERIFY(reloaded.BotRoster == f.roster.BotRoster);
    }
};

int RunEndToEndTests(int argc, char** argv) {
    TestEndToEnd tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "end_to_end_test.moc"
