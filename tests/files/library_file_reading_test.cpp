// SPDX-License-Identifier: MIT
// The library's own reader of bot files against the general INI reader: the same bots, or the
// same error, for every shape a file can take.
#include <gtest/gtest.h>

#include <typeinfo>

#include "files/library_file_reading.h"
#include "files/system/file_errors.h"
#include "hand_edited_shapes.h"
#include "roster/stock_roster.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;

// The bots read, or the error as the window words nothing yet: its kind and why.
std::string Outcome(const std::function<std::vector<FileBot>()>& read, std::vector<FileBot>& bots) {
    // Turns a run into a text that two readers can be compared by. Other exceptions are not
    // caught, so they fail the test instead of passing as an outcome.
    try {
        // Not reached when the read throws, so after an error the caller's vector is as it was.
        bots = read();
        return "read";
    } catch (const ReadError& error) {
        return "ReadError " + std::to_string(static_cast<int>(error.Problem()));
    } catch (const EntryError& error) {
        // Adds each bad entry in the order reported, so the readers must agree on the order too. A
        // line of 3 with the key Camping[2] gives "EntryError 3:Camping[2]".
        std::string entries = "EntryError";
        for (const EntryError::BadEntry& entry : error.Entries()) {
            entries += " " + std::to_string(entry.line) + ":" + entry.key;
        }
        return entries;
    }
}

// Runs both readers over the same bytes and expects the same outcome and the same bots. No file is
// written: the path is only a name, tried with two endings because the section need is worked out
// from it.
void ExpectSameAsGeneralReader(const std::string& bytes) {
    const Roster& roster = GameRoster();
    for (const char* path : {"bots.kbo", "User.ini"}) {
        SCOPED_TRACE(path);
        const SectionNeed need = SectionNeedOf(path);
        std::vector<FileBot> general, own;
        // The ProfileFile is made inside the lambda, so an error thrown while it is being built is
        // caught by Outcome as well.
        const std::string generalOutcome = Outcome(
            [&] { return ReadBotsOfFile(ProfileFile(path, bytes), roster, need); }, general);
        const std::string ownOutcome = Outcome(
            [&] {
                // A new reader for each run, so nothing kept from an earlier file can affect this
                // one.
                LibraryFileReader reader(roster);
                std::vector<FileBot> read;
                // The bytes are passed as a read that succeeded, which leaves only the parsing to
                // be compared. The bots come back through the last argument and are returned to
                // fit Outcome.
                reader.Read(path, FileContents{ReadProblem::None, {}, FileBytes::CopyOf(bytes)},
                            need, read);
                return read;
            },
            own);
        // Compared before the bots, since two failed runs both leave their vectors empty and would
        // look equal there.
        EXPECT_EQ(ownOutcome, generalOutcome);
        EXPECT_EQ(own, general);
    }
}

// The same error from both readers counts as agreement, so shapes that cannot be loaded belong
// here too.
TEST(LibraryFileReading, GivesWhatTheGeneralReaderGivesForEveryHandEditedShape) {
    for (const HandEditedShape& shape : HandEditedShapes()) {
        SCOPED_TRACE(shape.name);
        ExpectSameAsGeneralReader(shape.bytes);
    }
}

// No expected bots are written down: the general reader is the measure, and a rule both readers
// got wrong would not show here.
TEST(LibraryFileReading, GivesWhatTheGeneralReaderGivesAtTheEdgesOfTheGamesRules) {
    // Longer than the 1023 bytes at which IniDocument cuts a value, so both readers have to cut it
    // at the same place.
    const std::string longName(1100, 'x');
    // The description only goes into the trace, so it may be free text, unlike the name of a
    // parameterised case. Files with a NUL are built with an explicit length or count, as a plain
    // literal would end at the NUL.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"every entry of two slots",
         kBotSectionHeader + "BotNames[0]=A\nBotFaces[0]=F\nBotTeams[0]=1\nBotClasses[0]=C\n"
                             "BotSkins[0]=S\nVoiceType[0]=V\nBotSkills[0]=1.5\nBotAccuracy[0]=.2\n"
                             "CombatStyle[0]=-0.5\nAlertness[0]=0.3\nCamping[0]=5.\n"
                             "StrafingAbility[0]=1e-1\nFavoriteWeapon[0]=W\nBotJumpy[0]=300\n"
                             "BotNames[31]=Last\n"},
        {"keys in any case, the last of a key, merged sections, other sections between",
         "[botpack.challengebotinfo]\r\nbotnames[3]=First\r\n[Other]\r\nBotNames[4]=Not\r\n"
         "[BOTPACK.CHALLENGEBOTINFO]\r\nBOTNAMES[3]=Second\r\nBotSkills[3]=2\r\n"},
        {"keys that name no slot",
         kBotSectionHeader + "BotNames[03]=Zero\nBotNames[32]=Beyond\nBotNames[ 1]=Blank\n"
                             "BotNames[1] =Blank\n BotNames[1]=Blank\nBotNames[-1]=Minus\n"
                             "BotNames[1=Open\nBotNames1]=Shut\nBotNames[]=None\nDifficulty=3\n"},
        {"quotes, blanks and an empty value",
         kBotSectionHeader + "BotNames[0]=\"Quoted\"\nBotNames[1]=\"\nBotNames[2]= Spaced \n"
                             "BotFaces[2]=\nBotSkills[2]= 1.5 \nBotTeams[2]=\"1\"\n"},
        {"numbers the game reads otherwise",
         kBotSectionHeader + "BotSkills[0]=1,5\nBotTeams[0]=$FF\n"},
        {"a number that does not convert",
         kBotSectionHeader + "BotNames[0]=Fine\nBotSkills[1]=much\nCamping[2]=1e999\n"},
        {"line ends: lone CR, CR CR LF, none at the end",
         "[Botpack.ChallengeBotInfo]\rBotNames[0]=A\r\r\nBotNames[1]=B\rBotNames[2]=C"},
        {"a NUL ends what the game reads",
         kBotSectionHeader + "BotNames[0]=A\n" + std::string(1, '\0') + "BotNames[1]=B\n"},
        {"a byte-order mark before the only header",
         "\xEF\xBB\xBF" + kBotSectionHeader + "BotNames[0]=A\n"},
        {"UTF-8 and Windows-1252 texts", kBotSectionHeader + "BotNames[0]=Zo\xC3\xAB\n"},
        {"Windows-1252", kBotSectionHeader + "BotNames[0]=J\xF6rg\nBotFaces[0]=\"\xE9\"\n"},
        {"UTF-16LE", std::string("\xFF\xFE[\0B\0]\0\n\0", 10)},
        {"UTF-16BE", std::string("\xFE\xFF\0[\0B\0]", 8)},
        {"a value longer than the game reads",
         kBotSectionHeader + "BotNames[0]=" + longName + "\n"},
        {"no bot section", "[Other]\nBotNames[0]=A\n"},
        {"nothing", ""},
        {"a header without its bracket", "[Botpack.ChallengeBotInfo\nBotNames[0]=A\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSameAsGeneralReader(c.bytes);
    }
}

TEST(LibraryFileReading, AFileThatCannotBeReadGivesTheErrorOfALoad) {
    TempDir dir;
    const std::string missing = Text(dir / "missing.kbo");
    LibraryFileReader reader(GameRoster());
    std::vector<FileBot> bots;
    try {
        reader.Read(missing, ReadWholeFile(missing), SectionNeed::Required, bots);
        // Without this, a read that threw nothing would pass unnoticed. FAIL also leaves the test
        // at once.
        FAIL() << "read a missing file";
    } catch (const ReadError& error) {
        EXPECT_EQ(error.Problem(), ReadProblem::NotFound);
        EXPECT_EQ(error.FullPath(), FullPath(missing));
    }
    // A failed read must add no bots to the caller's vector.
    EXPECT_TRUE(bots.empty());
}

}  // namespace
}  // namespace zandor
