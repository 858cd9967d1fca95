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

    // The filter finds what the bot's texts and its file's text hold, letter case ignored in
    // every alphabet, never a match made of the end of one text and the start of the next;
    // a filter holding a line break itself spans them as they stand one below the other.
    void theFilterMatchesEachTextAsTheGameHoldsIt() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        WriteFile(folder.filePath("Ångström.kbo").toStdString(),
                  kHeader +
                      "BotNames[0]=Zo\xC3\xAB\r\nBotFaces[0]=Commando.Blake\r\n"
                      "BotNames[1]=\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3\r\n"
                      "BotNames[2]=Stra\xC3\x9F"
                      "e\r\nBotFaces[2]=Soldier.Brock\r\n");
        LibraryModel model;
        model.SetContents(ContentsOf(folder));
        const QString zoe = QString::fromUtf8("Zo\xC3\xAB");
        const QString sisyphus =
            QString::fromUtf8("\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3");
        const QString strasse = QString::fromUtf8(
            "Stra\xC3\x9F"
            "e");
        const std::pair<QString, QStringList> filters[] = {
            {QString::fromUtf8("ZO\xC3\x8B"), {zoe}},
            {QString::fromUtf8("\xCF\x83\xCE\xAF\xCF\x83"), {sisyphus}},
            {QString::fromUtf8("STRA\xC3\x9F"), {strasse}},
            {"STRASSE", {}},  // one letter for one, as the filter always folded
            {QString::fromUtf8("\xC3\x85NGSTR"), {zoe, sisyphus, strasse}},
            {"blakeblake", {}},
            {QString::fromUtf8("blakezo\xC3\xAB"), {}},
            {QString::fromUtf8("BLAKE\nzo\xC3\xAB"), {zoe}},
            {"brock\nstra", {strasse}},
            {"blake\nstra", {}},
        };
        for (const auto& [filter, names] : filters) {
            model.SetFilter(filter);
            QVERIFY2(ShownNames(model) == names, qPrintable(filter));
            QCOMPARE(model.FilteredBotCount(), static_cast<std::size_t>(names.size()));
        }
    }
};

int RunLibraryModelTests(int argc, char** argv) {
    TestLibraryModel tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace zandor

#include "library_model_test.moc"
