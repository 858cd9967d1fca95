// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;

// A bot section with an odd entry of another slot, a comment and a section after it.
constexpr const char* kFile =
    "[Other]\r\nx=1\r\n[Botpack.ChallengeBotInfo]\r\nBotNames[3]=Old\r\nBotTeams[3]=1\r\n"
    "BotSkills[4]= 1.50 \r\n; note\r\n[Last]\r\ny=2";

// One row of the table: what set is given after the file, and what must come of it. fileAfter also
// chooses the kind of check. With text in it, the file must match byte for byte and nothing may be
// reported; without it, the file must still be kFile and the message must contain errorPart,
// whatever exitCode says.
struct SetCase {
    const char* name;
    std::vector<std::string> args;  // after FILE
    int exitCode;
    std::string fileAfter;  // empty: the file must be unchanged
    std::string errorPart = {};
};

// GoogleTest calls this to print a parameter in its messages. Without it, a failing case would be
// shown as a dump of the struct's bytes.
void PrintTo(const SetCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// The file with the given entry lines added after the bot section's last entry.
std::string WithAddedLines(const std::string& lines) {
    std::string file = kFile;
    // The comment line follows the section's last entry, so inserting in front of it puts new
    // entries after BotSkills[4] and still inside the section. The lines must bring their own
    // CRLF.
    file.insert(file.find("; note"), lines);
    return file;
}

std::string WithTeam(const std::string& team) {
    std::string file = kFile;
    // 13 is the length of "BotTeams[3]=1", so only the value changes and the line break after it
    // stays.
    file.replace(file.find("BotTeams[3]=1"), 13, "BotTeams[3]=" + team);
    return file;
}

class SetCommand : public testing::TestWithParam<SetCase> {};

TEST_P(SetCommand, StoresWhatTheEditorWouldOrChangesNothing) {
    TempDir dir;
    WriteBytes(dir / "User.ini", kFile);
    // The folder's contents before the run, compared again at the end: a temporary or backup file
    // left beside User.ini would show up as an extra name.
    const auto names = dir.Names();
    std::vector<std::string> argv = {ZANDOR_ROSTER_BIN, "set", Text(dir / "User.ini")};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());

    const ProcessResult result = RunProgram(argv);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.errorOutput;
    if (GetParam().fileAfter.empty()) {
        EXPECT_EQ(ReadBytes(dir / "User.ini"), kFile);
        EXPECT_NE(result.errorOutput.find(GetParam().errorPart), std::string::npos)
            << result.errorOutput;
        // Position 0, so the message must begin with the program's name and nothing may be printed
        // ahead of it.
        EXPECT_EQ(result.errorOutput.find("zandor-roster: "), 0u);
    } else {
        EXPECT_EQ(ReadBytes(dir / "User.ini"), GetParam().fileAfter);
        EXPECT_EQ(result.errorOutput, "");
    }
    EXPECT_EQ(dir.Names(), names) << "nothing left behind";
}

// Malformed commands, such as a slot that is no number or an argument without "=", exit with 2;
// well-formed ones with a value or field that is refused exit with 1. A value equal to what the
// game already reads adds no line: in slot 18 Accuracy=0.9 leaves the file alone, and of three
// roster settings only bAdjustSkill is written. The odd spacing of BotSkills[4] must survive every
// successful save, since entries that were not named are not rewritten.
INSTANTIATE_TEST_SUITE_P(
    Table, SetCommand,
    testing::Values(
        SetCase{"TextAndNamedTeamInPlace",
                {"3", "name=Neo Anderson", "TEAM=gold"},
                0,
                [] {
                    // Both edits are made in place: gold is stored as team 3, and the name takes
                    // over the line of the old one.
                    std::string file = WithTeam("3");
                    file.replace(file.find("Old"), 3, "Neo Anderson");
                    return file;
                }()},
        SetCase{"TeamNoneAndNumbers", {"3", "Team=None"}, 0, WithTeam("255")},
        SetCase{"TeamByNumber", {"3", "team=2"}, 0, WithTeam("2")},
        SetCase{"TeamByNumber255", {"3", "Team=255"}, 0, WithTeam("255")},
        SetCase{"SameValueChangesNoByte", {"3", "Team=Blue"}, 0, kFile},
        SetCase{"NumbersAddedAsTheEditorStoresThem",
                {"0", "Skills=-3", "Accuracy=0.25", "alertness=1", "Camping=.5", "Strafing=-0.5",
                 "CombatStyle=berserk", "Jumpy=1", "Voice=Botpack.VoiceMaleOne"},
                0,
                WithAddedLines("BotSkills[0]=-3\r\nBotAccuracy[0]=0.25\r\nAlertness[0]=1\r\n"
                               "Camping[0]=0.5\r\nStrafingAbility[0]=-0.5\r\nCombatStyle[0]=1\r\n"
                               "BotJumpy[0]=1\r\nVoiceType[0]=Botpack.VoiceMaleOne\r\n")},
        SetCase{"HundredthsAreTheRealNearestToThem",
                {"31", "Accuracy=0.33", "CombatStyle=Cautious", "Camping=0.050"},
                0,
                WithAddedLines("BotAccuracy[31]=0.329999999999927\r\nCombatStyle[31]=-0.5\r\n"
                               "Camping[31]=0.0500000000000114\r\n")},
        SetCase{"AnyNumberAsALoadStoresIt",
                {"3", "Accuracy=0.125", "Strafing=-1.01", "Camping=-.1", "Skills=1.5", "Jumpy=2",
                 "CombatStyle=0.3", "Team=7"},
                0,
                [] {
                    // Team=7 comes last among the arguments but replaces an existing entry, so it
                    // changes its own line and is not among the added ones.
                    std::string file = WithTeam("7");
                    // The new lines follow the order of the arguments. 0.125 and 1.5 are exact in
                    // binary and stay short, while -1.01, -.1 and 0.3 are not and are written as
                    // the nearest value that can be stored, so 0.3 becomes 0.300000000000182.
                    file.insert(file.find("; note"),
                                "BotAccuracy[3]=0.125\r\nStrafingAbility[3]=-1.01000000000022\r\n"
                                "Camping[3]=-0.100000000000023\r\nBotSkills[3]=1.5\r\n"
                                "BotJumpy[3]=2\r\nCombatStyle[3]=0.300000000000182\r\n");
                    return file;
                }()},
        SetCase{"KeyNamesAndTheFilesCharacters",
                {"5", "BotNames=J\xC3\xB6rg\xE2\x82\xAC", "botaccuracy=0.100000000000023",
                 "FavoriteWeapon=Botpack.Minigun2"},
                0,
                WithAddedLines(
                    "BotNames[5]=J\xC3\xB6rg\xE2\x82\xAC\r\nBotAccuracy[5]=0.100000000000023\r\n"
                    "FavoriteWeapon[5]=Botpack.Minigun2\r\n")},
        SetCase{"TheGamesOwnValueAddsNothing", {"18", "Accuracy=0.9", "Voice="}, 0, kFile},
        SetCase{"SlotOutOfRange", {"32", "Team=1"}, 1, "", "SLOT"},
        SetCase{"SlotNotANumber",
                {"x", "Team=1"},
                2,
                "",
                "SLOT 'x' is not a number (or 'roster')\nTry"},
        SetCase{"NotAnAssignment", {"3", "Team"}, 2, "", "'Team' is not FIELD=VALUE\nTry"},
        SetCase{"UnknownField", {"3", "Teams=1"}, 1, "", "Teams: unknown field"},
        SetCase{"TeamsAreWholeNumbersOfTheGame", {"3", "Team=300"}, 0, WithTeam("300")},
        SetCase{"NegativeTeam", {"3", "Team=-1"}, 0, WithTeam("-1")},
        SetCase{"TeamBeyond32Bits", {"3", "Team=2147483648"}, 1, "", "Team: '2147483648'"},
        SetCase{"DecimalCommaRefused", {"3", "Skills=1,5"}, 1, "", "decimal comma"},
        SetCase{"JumpyBeyondAByte", {"3", "BotJumpy=-1"}, 1, "", "BotJumpy: '-1'"},
        SetCase{"EmptyNumber", {"3", "Alertness="}, 1, "", "Alertness: '' is not a number"},
        SetCase{"BeyondTheFilesNumbers", {"3", "Skills=1e39"}, 1, "", "Skills: '1e39'"},
        SetCase{"UnknownStyle", {"3", "CombatStyle=Sneaky"}, 1, "", "CombatStyle"},
        SetCase{"LineBreakInText", {"3", "Name=Pasted\r\nBotTeams[1]=xyz"}, 1, "", "Name"},
        // A plain ASCII file without a game beside it takes UTF-8, which holds every character.
        SetCase{"AnyScriptInAFileThatTakesUtf8",
                {"3", "Name=\xD0\xAE\xD1\x80\xD0\xB8\xD0\xB9 \xF0\x9F\x98\x80"},
                0,
                [] {
                    std::string file = kFile;
                    // 15 is the length of "BotNames[3]=Old". The new name is spelled out as UTF-8
                    // bytes, the same ones the argument holds, so the file must take them
                    // unchanged.
                    file.replace(file.find("BotNames[3]=Old"), 15,
                                 "BotNames[3]=\xD0\xAE\xD1\x80\xD0\xB8\xD0\xB9 \xF0\x9F\x98\x80");
                    return file;
                }()},
        SetCase{"OneBadFieldStopsAll", {"3", "Name=Fine", "Jumpy=yes"}, 1, "", "Jumpy"},
        SetCase{"RosterSettingsByName",
                {"roster", "Difficulty=adept", "RandomOrder=false"},
                0,
                WithAddedLines("Difficulty=4\r\nbRandomOrder=False\r\n")},
        SetCase{"RosterSettingsByKeyOnlyWhereTheGameReadsOtherwise",
                {"ROSTER", "bAdjustSkill=1", "difficulty=1", "bRandomOrder=TRUE"},
                0,
                WithAddedLines("bAdjustSkill=True\r\n")},
        SetCase{"UnknownSetting", {"roster", "Skill=3"}, 1, "", "Skill: unknown setting"},
        SetCase{"SettingNoBoolean", {"roster", "RandomOrder=yes"}, 1, "", "is not true, false"},
        SetCase{"DifficultyNoLevel", {"roster", "Difficulty=Hard"}, 1, "", "Novice, Average"},
        SetCase{
            "FieldTwice", {"3", "Name=a", "BotNames=b"}, 1, "", "BotNames: given more than once"}),
    [](const auto& testCase) { return testCase.param.name; });

// What `show` prints can be fed back to `set`: every field set to the value shown changes
// nothing, however the file wrote it.
TEST(SetCommandFile, WhatShowPrintsSetsNothingNew) {
    TempDir dir;
    std::string file = ReadBytes(FixturePath("User.ini"));
    // Entries the program would write differently itself, such as 1.50 for 1.5, together with a
    // team and a jumpiness outside the usual choices. The name in slot 4 ends in a lone byte that
    // is not valid UTF-8 and must survive the round trip too.
    file.insert(file.find("BotFaces[0]="),
                "BotSkills[3]=1.50\nBotAccuracy[3]=0.333333\nCombatStyle[3]=0.3\n"
                "Camping[3]=0.125\nBotTeams[4]=5\nBotJumpy[4]=2\nBotNames[4]=Zo\xEB\n");
    WriteBytes(dir / "User.ini", file);
    const ProcessResult shown =
        RunProgram({ZANDOR_ROSTER_BIN, "show", "--tsv", Text(dir / "User.ini")});
    ASSERT_EQ(shown.exitCode, 0);
    std::vector<std::vector<std::string>> rows;
    // Only lines ended by a newline become rows, so there is no empty row after the last setting.
    for (std::size_t pos = 0, end; (end = shown.output.find('\n', pos)) != std::string::npos;
         pos = end + 1) {
        std::vector<std::string> cells;
        const std::string line = shown.output.substr(pos, end - pos);
        // The last cell has no tab after it; it is taken up to the line's end, and cell then
        // becomes npos and ends the loop. A row ending in a tab still yields its empty last cell,
        // so all bot rows keep the width of the header.
        for (std::size_t cell = 0, tab; cell != std::string::npos;
             cell = tab == std::string::npos ? tab : tab + 1) {
            tab = line.find('\t', cell);
            cells.push_back(line.substr(cell, tab == std::string::npos ? tab : tab - cell));
        }
        rows.push_back(cells);
    }
    ASSERT_EQ(rows.size(), 36u);  // the header, 32 bots, 3 settings
    // Slots 3 and 4 hold the entries added above; slot 18 is tried as the fixture has it.
    for (const int slot : {3, 4, 18}) {
        std::vector<std::string> argv = {ZANDOR_ROSTER_BIN, "set", Text(dir / "User.ini"),
                                         std::to_string(slot)};
        // Column 0 is the slot number, which is no field. The header's keys serve as field names,
        // and the row is slot + 1 because the header comes first. The cells go to set without
        // --tsv, so this works only while they hold no escaped tab or backslash.
        for (std::size_t column = 1; column < rows[0].size(); ++column) {
            argv.push_back(rows[0][column] + "=" + rows[slot + 1][column]);
        }
        const ProcessResult set = RunProgram(argv);
        EXPECT_EQ(set.exitCode, 0) << set.errorOutput;
    }
    std::vector<std::string> argv = {ZANDOR_ROSTER_BIN, "set", Text(dir / "User.ini"), "roster"};
    // Rows 33 to 35 are the settings, each a key and its value, and they go to the word roster
    // instead of a slot number.
    for (std::size_t row = 33; row < 36; ++row) {
        argv.push_back(rows[row][0] + "=" + rows[row][1]);
    }
    // Makes sure that the last row really is the last setting, so the run below is not given
    // something else.
    EXPECT_EQ(argv.back(), "bRandomOrder=True");
    EXPECT_EQ(RunProgram(argv).exitCode, 0);
    // Compared after three saves of bots and one of settings: a value rewritten in another
    // spelling, even with the same meaning, would fail here.
    EXPECT_EQ(ReadBytes(dir / "User.ini"), file);
}

TEST(SetCommandFile, BytesThatAreNotUtf8AreRefused) {
    // Where arguments are passed as text, a lone byte cannot reach the program at all, so there is
    // nothing to test.
    if (!ArgumentsHoldBytes()) {
        GTEST_SKIP() << "this system's command line holds only text";
    }
    TempDir dir;
    WriteBytes(dir / "User.ini", kFile);
    const ProcessResult result =
        RunProgram({ZANDOR_ROSTER_BIN, "set", Text(dir / "User.ini"), "3", "Name=J\xF6rg"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.errorOutput.find("a byte that is not UTF-8"), std::string::npos);
    // The name is refused before anything is written; it is not stored with the bad byte replaced
    // or dropped.
    EXPECT_EQ(ReadBytes(dir / "User.ini"), kFile);
}

// A bot file carries bots only: the companion neither writes nor shows roster settings there,
// as the window never reads them from one.
TEST(SetCommandFile, ABotFileTakesNoSettingsAndShowsNone) {
    TempDir dir;
    // The file already has a Difficulty entry, so one set of bytes serves both checks: set must
    // leave it at 6, and show must pass over it.
    const std::string bytes = "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=A\r\nDifficulty=6\r\n";
    WriteBytes(dir / "bots.kbo", bytes);
    const ProcessResult set = RunProgram(
        {ZANDOR_ROSTER_BIN, "set", Text(dir / "bots.kbo"), "roster", "Difficulty=Adept"});
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_NE(set.errorOutput.find("a bot file (.kbo) carries bots only"), std::string::npos)
        << set.errorOutput;
    EXPECT_EQ(ReadBytes(dir / "bots.kbo"), bytes);
    // The table and the --tsv form are both tried, as each prints the settings in its own place:
    // above the slots or below them.
    for (const bool tsv : {false, true}) {
        std::vector<std::string> argv = {ZANDOR_ROSTER_BIN, "show"};
        if (tsv) {
            argv.push_back("--tsv");
        }
        argv.push_back(Text(dir / "bots.kbo"));
        const ProcessResult show = RunProgram(argv);
        EXPECT_EQ(show.exitCode, 0) << show.errorOutput;
        EXPECT_EQ(show.output.find("Difficulty"), std::string::npos) << show.output;
        EXPECT_NE(show.output.find("A"), std::string::npos);
    }
}

TEST(SetCommandFile, MissingFileIsNotCreated) {
    TempDir dir;
    const ProcessResult result =
        RunProgram({ZANDOR_ROSTER_BIN, "set", Text(dir / "User.ini"), "3", "Team=1"});
    EXPECT_EQ(result.exitCode, 1);
    // set changes a file that exists, while copy may begin a new one. An empty folder shows that
    // no User.ini and no temporary file was made on the way to the error.
    EXPECT_TRUE(dir.Names().empty());
}

}  // namespace
}  // namespace zandor
