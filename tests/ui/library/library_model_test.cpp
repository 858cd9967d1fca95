// SPDX-License-Identifier: MIT
// The library's table and the filtered model the window shows: Qt's rules for models, the
// broken files as rows of their own, and the filter over every text of a bot and its file.
#include <QAbstractItemModelTester>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "library/library_fixture.h"
#include "roster/fields.h"
#include "roster/roster.h"
#include "ui/library/library_model.h"
#include "ui_helpers.h"

namespace zandor {

namespace {

// The folder's library as the reading thread reads it.
LibraryContents ContentsOf(const QTemporaryDir& folder) {
    return ReadLibraryContents({folder.path().toStdString()}, GameRoster());
}

}  // namespace

class TestLibraryModel : public QObject {
    Q_OBJECT

private slots:
    // Both models keep Qt's rules through new contents and every kind of filter; the broken
    // file follows the bots while nothing is filtered, and a filter that matches nothing
    // shows nothing.
    void theModelsKeepQtsRules() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        WriteFile(folder.filePath("a.kbo").toStdString(),
                  kHeader + "BotNames[3]=Viper\r\nBotNames[7]=Raven\r\n");
        WriteFile(folder.filePath("broken.kbo").toStdString(),
                  kHeader + "BotNames[1]=Lost\r\nBotTeams[1]=Blue\r\n");
        LibraryModel model;
        QAbstractItemModelTester tableRules(model.sourceModel(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester modelRules(&model,
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetContents(ContentsOf(folder));
        const QString broken = model.tr("(does not load)");
        QCOMPARE(ShownNames(model), QStringList({"Viper", "Raven", broken}));
        QCOMPARE(model.BotIndexOfRow(2), -1);
        QCOMPARE(model.sourceModel()->rowCount(), 3);

        const std::pair<QString, QStringList> filters[] = {{"raV", {"Raven"}},
                                                           {" ", {"Viper", "Raven", broken}},
                                                           {"nobody", {}},
                                                           {"A.KBO", {"Viper", "Raven"}},
                                                           {"", {"Viper", "Raven", broken}}};
        for (const auto& [filter, names] : filters) {
            model.SetFilter(filter);
            QCOMPARE(ShownNames(model), names);
            QCOMPARE(model.Filter(), filter);
        }
        model.SetFilter("viper");
        QCOMPARE(model.FilteredBots(), std::vector<std::size_t>({0}));
        WriteFile(folder.filePath("b.kbo").toStdString(), kHeader + "BotNames[0]=Vipera\r\n");
        model.SetContents(ContentsOf(folder));
        QCOMPARE(ShownNames(model), QStringList({"Viper", "Vipera"}));
        QCOMPARE(model.BotIndexOfRow(1), 2);
    }

    // A value held in any text field of a bot finds that bot alone, in any letter case.
    void theFilterSearchesEveryTextField() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QByteArray entries;
        int slot = 0;
        for (const Field& row : kFields) {
            if (row.text == nullptr || row.text == &BotData::Name) {
                continue;
            }
            const QByteArray n = QByteArray::number(slot++);
            entries += "BotNames[" + n + "]=Bot" + n + "\r\n" + row.prefix + n + "]=Only" +
                       row.label + "\r\n";
        }
        WriteFile(folder.filePath("texts.kbo").toStdString(), kHeader + entries);
        LibraryModel model;
        model.SetContents(ContentsOf(folder));
        QCOMPARE(model.rowCount(), slot);
        slot = 0;
        for (const Field& row : kFields) {
            if (row.text == nullptr || row.text == &BotData::Name) {
                continue;
            }
            model.SetFilter(QString("ONLY%1").arg(row.label).toLower());
            QCOMPARE(ShownNames(model), QStringList({QString("Bot%1").arg(slot++)}));
        }
    }
};

int RunLibraryModelTests(int argc, char** argv) {
    TestLibraryModel tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "library_model_test.moc"
