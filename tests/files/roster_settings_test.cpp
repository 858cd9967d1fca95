// SPDX-License-Identifier: MIT
// The roster's three settings: read as the game reads them, written only where the game would
// read otherwise, judged by the game's own view of the file.
#include <gtest/gtest.h>

#include "files/roster_file.h"
#include "files/system/file_errors.h"
#include "game_view.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;

// Writes the bytes to User.ini and keeps only the settings of the loaded roster. Each call
// overwrites the same file, so one TempDir serves a whole table of cases. No SectionNeed is
// passed, and the cases without a bot section rely on that load succeeding.
RosterSettings Read(const TempDir& dir, const std::string& bytes) {
    WriteBytes(dir / "User.ini", bytes);
    return LoadRoster(Text(dir / "User.ini"), StartedRoster()).Settings;
}

// Filled by position: the order Difficulty, AdjustSkill, RandomOrder has to match the members of
// GameSettingsView, or the comparisons with GameReadsSettings would mix up the two flags.
GameSettingsView ViewOf(const RosterSettings& settings) {
    return {settings.Difficulty, settings.AdjustSkill, settings.RandomOrder};
}

TEST(RosterSettings, ReadAsTheGameReadsThem) {
    struct Case {
        std::string bytes;
        RosterSettings expected;
    };
    // Expected values are Difficulty, AdjustSkill, RandomOrder; {1, false, true} is what an empty
    // file gives. A number outside a byte wraps: 259 - 256 = 3, 300 - 256 = 44, and -1 becomes
    // 255. Of a repeated key the last entry counts, whatever its case, so 7 then DIFFICULTY=2
    // gives 2. Two bot sections are read as one, while a Difficulty under [Other] is ignored.
    const Case cases[] = {
        {"", {1, false, true}},
        {kBotSectionHeader, {1, false, true}},
        {kBotSectionHeader + "bAdjustSkill=False\nbRandomOrder=True\nDifficulty=1\n",
         {1, false, true}},
        {kBotSectionHeader + "Difficulty=5\nbAdjustSkill=TRUE\nbRandomOrder=fAlSe\n",
         {5, true, false}},
        {kBotSectionHeader + "bAdjustSkill=1\nbRandomOrder=0\n", {1, true, false}},
        // Other text leaves the game's own value.
        {kBotSectionHeader + "bAdjustSkill=yes\nbRandomOrder=no\n", {1, false, true}},
        {kBotSectionHeader + "bAdjustSkill= True\nbRandomOrder=\n", {1, false, true}},
        {kBotSectionHeader + "bAdjustSkill=\"True\"\n", {1, true, true}},
        // Difficulty is a byte read like atoi.
        {kBotSectionHeader + "Difficulty= 3\n", {3, false, true}},
        {kBotSectionHeader + "Difficulty=259\n", {3, false, true}},
        {kBotSectionHeader + "Difficulty=7\nDIFFICULTY=2\n", {2, false, true}},
        {kBotSectionHeader + "Difficulty=4\n[Other]\nDifficulty=6\n" + kBotSectionHeader +
             "bRandomOrder=False\n",
         {4, false, false}},
        {"[Other]\nDifficulty=6\n", {1, false, true}},
        // Whatever follows the number is passed over; no number reads 0. The file still loads.
        {kBotSectionHeader + "Difficulty=2,5\n", {2, false, true}},
        {kBotSectionHeader + "Difficulty=3.9\n", {3, false, true}},
        {kBotSectionHeader + "Difficulty=5abc\n", {5, false, true}},
        {kBotSectionHeader + "Difficulty=\n", {0, false, true}},
        {kBotSectionHeader + "Difficulty=Hard\n", {0, false, true}},
        {kBotSectionHeader + "Difficulty=300\n", {44, false, true}},
        {kBotSectionHeader + "Difficulty=-1\n", {255, false, true}},
        {kBotSectionHeader + "Difficulty=+6 \n", {6, false, true}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const RosterSettings read = Read(dir, c.bytes);
        // Each case is checked twice, against the value written in the table and against the
        // game's view of the same bytes, so a mistake in the table cannot hide behind the loader.
        EXPECT_EQ(read, c.expected);
        EXPECT_EQ(ViewOf(read), GameReadsSettings(c.bytes));
    }
}

// Every shape of a setting that the game reads otherwise than it looks gets a note with its
// line and what the game plays; the file loads all the same.
TEST(RosterSettings, ShapesThatReadOtherwiseAreNotedWithTheirLines) {
    // What a note must hold: line counts from 1 over the whole file, and played is text, either
    // the entry that wins or the value used in its place.
    struct Note {
        ReadingNote::Shape shape;
        std::size_t line;
        std::string key;
        std::string played;
    };
    struct Case {
        std::string settings;  // after the header and one bot line
        std::vector<Note> notes;
    };
    using Shape = ReadingNote::Shape;
    const Case cases[] = {
        {"Difficulty=5\nbAdjustSkill=True\nbRandomOrder=0\n", {}},
        {"Difficulty=Hard\n", {{Shape::DifficultyReadsOtherwise, 3, "Difficulty", "0"}}},
        {"Difficulty=7\nDifficulty=3\n", {{Shape::RepeatedEntry, 4, "Difficulty", "3"}}},
        {"Difficulty=300\n", {{Shape::DifficultyReadsOtherwise, 3, "Difficulty", "44"}}},
        {"Difficulty=2,5\n", {{Shape::DifficultyReadsOtherwise, 3, "Difficulty", "2"}}},
        {"Difficulty=\n", {{Shape::DifficultyReadsOtherwise, 3, "Difficulty", "0"}}},
        {"Difficulty= 4\n", {{Shape::DifficultyReadsOtherwise, 3, "Difficulty", "4"}}},
        {"bAdjustSkill=True\nbAdjustSkill=maybe\n",
         {{Shape::RepeatedEntry, 4, "bAdjustSkill", "maybe"},
          {Shape::SettingNotRead, 4, "bAdjustSkill", "False"}}},
        {"bAdjustSkill=True \n", {{Shape::SettingNotRead, 3, "bAdjustSkill", "False"}}},
        {"bRandomOrder=no\n", {{Shape::SettingNotRead, 3, "bRandomOrder", "True"}}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        const std::string bytes = kBotSectionHeader + "BotNames[0]=A\n" + c.settings;
        WriteBytes(dir / "User.ini", bytes);
        std::vector<ReadingNote> notes;
        const RosterContents read =
            LoadRoster(Text(dir / "User.ini"), StartedRoster(), SectionNeed::Optional, &notes);
        EXPECT_EQ(ViewOf(read.Settings), GameReadsSettings(bytes));
        // Must stop the test on a mismatch, because the loop below indexes c.notes by the size of
        // notes.
        ASSERT_EQ(notes.size(), c.notes.size());
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_EQ(notes[i].shape, c.notes[i].shape) << i;
            EXPECT_EQ(notes[i].line, c.notes[i].line) << i;
            EXPECT_EQ(notes[i].key, c.notes[i].key) << i;
            EXPECT_EQ(notes[i].played, c.notes[i].played) << i;
        }
    }
    // A bot file's settings are never used: no note on them.
    WriteBytes(dir / "bots.kbo", kBotSectionHeader + "BotNames[0]=A\nDifficulty=Hard\n");
    std::vector<ReadingNote> notes;
    // The same Difficulty=Hard earned a note in the table above, so the empty list comes from how
    // this file is loaded, not from its text.
    LoadRoster(Text(dir / "bots.kbo"), StartedRoster(), SectionNeed::Required, &notes);
    EXPECT_TRUE(notes.empty());
}

TEST(RosterSettings, ASaveChangesForTheGameOnlyWhatChanged) {
    const std::string stock = ReadBytes(FixturePath("User.ini"));
    const std::string shapes[] = {
        stock,
        "",
        kBotSectionHeader + "BotNames[0]=A\n",
        kBotSectionHeader + "bAdjustSkill=yes\nbRandomOrder=no\nDifficulty= 4\n",
        kBotSectionHeader + "Difficulty=2\nDifficulty=9\n[Other]\nx=1\n",
        kBotSectionHeader + "bRandomOrder=\"0\"\r\nDifficulty=259\r\n",
    };
    // The first target equals what an empty file reads, the second differs from it in all three
    // settings, and the third only in Difficulty, where 0 must be written out and not taken for
    // unset.
    const RosterSettings targets[] = {{1, false, true}, {7, true, false}, {0, false, true}};
    TempDir dir;
    const std::string path = Text(dir / "User.ini");
    for (const std::string& shape : shapes) {
        for (const RosterSettings& target : targets) {
            SCOPED_TRACE(shape + " -> Difficulty " + std::to_string(target.Difficulty));
            WriteBytes(dir / "User.ini", shape);
            const Roster roster = StartedRoster();
            // The bots as the game plays them, so that only the settings can change.
            BotTable bots = roster.DefaultBots;
            // The assignment happens only when the load returns, so after an EntryError bots still
            // holds the default bots.
            try {
                bots = LoadRosterTable(path, roster);
            } catch (const EntryError&) {
            }
            // Names all three settings as ones to write, which permits a change but does not force
            // one: a setting the game already reads as wanted keeps its bytes.
            const SettingsToWrite all{target,
                                      {std::begin(kRosterSettings), std::end(kRosterSettings)}};
            SaveRosterTable(path, bots, roster, {}, nullptr, &all);
            const std::string after = ReadBytes(dir / "User.ini");
            EXPECT_EQ(GameReadsSettings(after), ViewOf(target));
            // Holds even for targets that change the settings, so this comparison covers the rest
            // of what the game reads, not the three settings.
            EXPECT_TRUE(GameDifferences(GameReads(shape), GameReads(after)).empty());
            // For example, the empty file with target {1, false, true} must stay empty.
            if (GameReadsSettings(shape) == ViewOf(target)) {
                EXPECT_EQ(after, shape);  // nothing the game reads differs: no byte changes
            }
        }
    }
}

TEST(RosterSettings, ASaveWithoutSettingsLeavesTheFilesOwn) {
    TempDir dir;
    const std::string bytes = kBotSectionHeader + "Difficulty=6\nbRandomOrder=False\n";
    WriteBytes(dir / "User.ini", bytes);
    const Roster roster = StartedRoster();
    BotTable bots = roster.DefaultBots;
    // One changed bot makes the save really rewrite the file; otherwise the settings could survive
    // merely because nothing was written.
    bots[2].Name = "Changed";
    SaveRosterTable(Text(dir / "User.ini"), bots, roster);
    const std::string after = ReadBytes(dir / "User.ini");
    EXPECT_EQ(GameReadsSettings(after), GameReadsSettings(bytes));
    EXPECT_EQ(GameDifferences(GameReads(bytes), GameReads(after)),
              std::vector<std::string>{"BotNames[2]"});
}

}  // namespace
}  // namespace zandor
