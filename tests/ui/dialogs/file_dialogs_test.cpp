// SPDX-License-Identifier: MIT
// The file dialogs: their filters, the path they remember and where they start.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include "ui/dialogs/file_dialogs.h"
#include "ui/system/user_settings.h"
#include "ui_helpers.h"

namespace zandor {

class TestFileDialogs : public QObject {
    Q_OBJECT

private slots:
    void fileDialogsFilterAndRememberTheirPath() {
        QTemporaryDir dir;
        const QString first = dir.filePath("User.ini");
        FileDialog open(nullptr, FileDialog::Purpose::Open, kUserIniFilter, "ini");
        QStringList filters;
        QString suffix;
        bool confirmsOverwrite = true;
        QString shownFilter;
        WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            if (auto* typeBox = dialog->findChild<QComboBox*>("fileTypeCombo")) {
                shownFilter = typeBox->currentText();
            }
            suffix = dialog->defaultSuffix();
            confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            // The user types the name of a file that does not exist: an open dialog takes it.
            dialog->setDirectory(dir.path());
            auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(nameBox != nullptr);
            nameBox->setText("User.ini");
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(open.Run({}), std::optional<std::string>(first.toStdString()));
        QCOMPARE(filters, QStringList{"User.ini (User.ini)"});
        QCOMPARE(shownFilter, QString("User.ini"));  // what the user reads in the type box
        QCOMPARE(suffix, QString("ini"));
        QVERIFY(!confirmsOverwrite);

        QStringList offered;
        WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
            offered = dialog->selectedFiles();
            dialog->reject();
        });
        QCOMPARE(open.Run({}), std::nullopt);
        QCOMPARE(offered, QStringList{first});

        FileDialog save(nullptr, FileDialog::Purpose::Save, kBotFileFilter, "kbo");
        WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
            offered = dialog->selectedFiles();
            filters = dialog->nameFilters();
            shownFilter = dialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
            dialog->reject();
        });
        QCOMPARE(save.Run({}), std::nullopt);
        QVERIFY(!offered.contains(first));  // the dialogs keep their own paths
        QCOMPARE(filters, QStringList{"Kervan Botfile (*.kbo)"});
        QCOMPARE(shownFilter, QString("Kervan Botfile"));
    }

    // Until a dialog has a path of its own it starts where the player's files of its kind most
    // likely are: bot files in the library's folder, a User.ini in the game's System folder;
    // a file of one kind moves only the dialogs of its kind.
    void fileDialogsStartWhereTheRosterIs() {
        using Kind = RosterDocument::FileKind;
        QStandardPaths::setTestModeEnabled(true);  // the library's folder is the test's own
        const auto restore = qScopeGuard([] { QStandardPaths::setTestModeEnabled(false); });
        WindowFixture f;
        const TestGameFolder game = UsualGameFolderForTest();
        if (QDir(game.createdRoot).exists()) {
            QSKIP("the game is installed here; its folder is left alone");
        }
        QCOMPARE(f.window.DialogStartFolder(Kind::UserIni), QDir::homePath());
        QCOMPARE(f.window.DialogStartFolder(Kind::BotFile), DefaultLibraryFolder());
        QVERIFY(QFileInfo(DefaultLibraryFolder()).isDir());
        QVERIFY(QDir().mkpath(game.systemFolder));
        QCOMPARE(f.window.DialogStartFolder(Kind::UserIni), game.systemFolder);
        QCOMPARE(f.window.DialogStartFolder(Kind::BotFile), DefaultLibraryFolder());
        const std::string path = f.PathOf("bots.kbo");
        WriteFile(path, "[Botpack.ChallengeBotInfo]\n");
        f.openBot->Answer(path);
        QTest::mouseClick(f.ui.loadBotsButton, Qt::LeftButton);
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(f.window.DialogStartFolder(Kind::BotFile),
                 QFileInfo(f.dir.path()).absoluteFilePath());
        QCOMPARE(f.window.DialogStartFolder(Kind::UserIni), game.systemFolder);
        QVERIFY(QDir(game.createdRoot).removeRecursively());

        FileDialog open(nullptr, FileDialog::Purpose::Open, kBotFileFilter, "kbo");
        open.SetStartFolder([&] { return f.dir.path(); });
        QString shown;
        WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
            shown = dialog->directory().absolutePath();
            dialog->reject();
        });
        QCOMPARE(open.Run({}), std::nullopt);
        QCOMPARE(shown, QDir(f.dir.path()).absolutePath());
    }
};

int RunFileDialogsTests(int argc, char** argv) {
    TestFileDialogs tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "file_dialogs_test.moc"
