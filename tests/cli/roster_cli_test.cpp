// SPDX-License-Identifier: MIT
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "files/game/game_process.h"
#include "roster/fields.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// Exercises the show, copy, set and check commands of zandor-roster from the outside, by running
// the program and comparing its exit code, its two outputs and the bytes of the files it touched.
// Most tests write a small roster into a temporary folder, run one command and read the file back.
// Exit code 1 stands for a request that could not be carried out and 2 for a wrongly formed one.
// Split takes the --tsv output apart, first by line and then by tab, so row and column positions
// carry meaning in the checks.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    for (std::size_t end; (end = text.find(separator, pos)) != std::string::npos; pos = end + 1) {
        parts.push_back(text.substr(pos, end - pos));
    }
    // The rest is added even when it is empty, so "a\n" gives "a" and "". Counts of lines made
    // this way are one higher than the rows printed, while empty cells at the end of a row are
    // kept.
    parts.push_back(text.substr(pos));
    return parts;
}

TEST(RosterCli, ShowPrintsOneRowPerSlot) {
    const ProcessResult result =
        RunProgram({ZANDOR_ROSTER_BIN, "show", "--tsv", Text(FixturePath("User.ini"))});
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
    const std::vector<std::string> lines = Split(result.output, '\n');
    ASSERT_EQ(lines.size(), 37u);  // header, 32 slots, 3 settings, the empty rest
    EXPECT_EQ(lines[33], "Difficulty\t1");
    EXPECT_EQ(lines[35], "bRandomOrder\tTrue");
    EXPECT_EQ(lines[0],
              "Slot\tBotFaces\tBotNames\tBotTeams\tBotClasses\tBotSkins\tVoiceType\tBotSkills\t"
              "BotAccuracy\tCombatStyle\tAlertness\tCamping\tStrafingAbility\tFavoriteWeapon\t"
              "BotJumpy");
    // Slot 3 has neither a voice nor a favourite weapon. Their cells stay empty but keep their
    // tabs, so the columns after them do not shift.
    EXPECT_EQ(
        lines[4],
        "3\tCommandoSkins.Luthor\tDessloch\t1\tBotPack.TMale1Bot\tCommandoSkins.daco\t\t0\t0\t"
        "0\t0\t0\t0\t\t0");

    const ProcessResult table =
        RunProgram({ZANDOR_ROSTER_BIN, "show", Text(FixturePath("User.ini"))});
    ASSERT_EQ(table.exitCode, 0);
    EXPECT_NE(table.output.find("Dessloch"), std::string::npos);
    // The table puts the level's name beside the number, where --tsv prints the bare value under
    // the key the file uses.
    EXPECT_TRUE(table.output.starts_with(
        "Difficulty: 1 (Average), AdjustSkill: False, RandomOrder: True\n\nSlot"));
}

// A base skill the game took beyond Godlike plays as Godlike: show names it so, with its number.
TEST(RosterCli, ShowNamesADifficultyBeyondGodlikeAsGodlike) {
    TempDir dir;
    WriteBytes(dir / "User.ini", "[Botpack.ChallengeBotInfo]\nDifficulty=9\nbAdjustSkill=1\n");
    const ProcessResult show = RunProgram({ZANDOR_ROSTER_BIN, "show", Text(dir / "User.ini")});
    ASSERT_EQ(show.exitCode, 0) << show.errorOutput;
    // The file says nothing of bRandomOrder, so the True here is the value that holds when the
    // entry is absent, and the 1 of bAdjustSkill is shown as True.
    EXPECT_TRUE(show.output.starts_with(
        "Difficulty: 9 (Godlike), AdjustSkill: True, RandomOrder: True\n\nSlot"))
        << show.output;
}

// A tab or backslash in a value never breaks the columns of show --tsv, and set --tsv reads
// what it prints back into the same value.
TEST(RosterCli, ShowTsvEscapesAndSetTsvReadsItBack) {
    TempDir dir;
    WriteBytes(dir / "User.ini", "[Botpack.ChallengeBotInfo]\r\nBotNames[3]=A\tB\\C\r\n");
    const ProcessResult shown =
        RunProgram({ZANDOR_ROSTER_BIN, "show", "--tsv", Text(dir / "User.ini")});
    ASSERT_EQ(shown.exitCode, 0) << shown.errorOutput;
    const std::vector<std::string> lines = Split(shown.output, '\n');
    // An assertion that stops the test, since lines[4] is read next and a short output would put
    // it out of range.
    ASSERT_GT(lines.size(), 4u);
    const std::vector<std::string> cells = Split(lines[4], '\t');
    // The slot number and 14 fields make 15 cells. A tab printed as it is would split the name and
    // make 16.
    ASSERT_EQ(cells.size(), 15u) << lines[4];
    // The tab is printed as a backslash and a t, and the single backslash is doubled, so the two
    // cannot be confused when read back.
    EXPECT_EQ(cells[2], "A\\tB\\\\C");

    const ProcessResult set = RunProgram(
        {ZANDOR_ROSTER_BIN, "set", "--tsv", Text(dir / "User.ini"), "4", "Name=" + cells[2]});
    ASSERT_EQ(set.exitCode, 0) << set.errorOutput;
    // The escaped cell was passed on untouched, and slot 4 now holds the same raw tab and single
    // backslash as slot 3.
    EXPECT_NE(ReadBytes(dir / "User.ini").find("BotNames[4]=A\tB\\C\r\n"), std::string::npos);
    // With --tsv a backslash must begin an escape the program knows. \q is none, so the argument
    // counts as malformed and the exit code is 2, not 1.
    const ProcessResult bad =
        RunProgram({ZANDOR_ROSTER_BIN, "set", "--tsv", Text(dir / "User.ini"), "4", "Name=C:\\q"});
    EXPECT_EQ(bad.exitCode, 2);
    // Without --tsv a value is taken as it is.
    const ProcessResult plain =
        RunProgram({ZANDOR_ROSTER_BIN, "set", Text(dir / "User.ini"), "5", "Name=C:\\tmp"});
    ASSERT_EQ(plain.exitCode, 0) << plain.errorOutput;
    // The value has \t in it, which --tsv would have turned into a tab; here both characters reach
    // the file.
    EXPECT_NE(ReadBytes(dir / "User.ini").find("BotNames[5]=C:\\tmp\r\n"), std::string::npos);
}

// A copy carries bots: the target keeps the roster's settings it has.
TEST(RosterCli, CopyKeepsTheTargetsSettings) {
    TempDir dir;
    WriteBytes(dir / "bots.kbo", "[Botpack.ChallengeBotInfo]\nBotNames[0]=Copied\nDifficulty=2\n");
    WriteBytes(dir / "User.ini", "[Botpack.ChallengeBotInfo]\nDifficulty=5\nbRandomOrder=0\n");
    const ProcessResult copy =
        RunProgram({ZANDOR_ROSTER_BIN, "copy", Text(dir / "bots.kbo"), Text(dir / "User.ini")});
    ASSERT_EQ(copy.exitCode, 0) << copy.errorOutput;
    // The source's Difficulty=2 is left out and the target's 5 and 0 stay. Of the bots only
    // BotNames[0] is written, since the source sets nothing else.
    EXPECT_EQ(ReadBytes(dir / "User.ini"),
              "[Botpack.ChallengeBotInfo]\nDifficulty=5\nbRandomOrder=0\nBotNames[0]=Copied\n");
}

// A copy into a System folder without User.ini begins the file as the game's DefUser.ini
// there; without one it says that the file holds the bots alone.
TEST(RosterCli, CopyIntoANewUserIniBeginsAsDefUserIni) {
    TempDir dir;
    WriteBytes(dir / "bots.kbo", "[Botpack.ChallengeBotInfo]\nBotNames[0]=Copied\n");
    std::filesystem::create_directories(dir / "System");
    std::filesystem::create_directories(dir / "Fresh");
    WriteBytes(dir / "System" / "DefUser.ini", "[Engine.Input]\nW=MoveForward\n");
    const ProcessResult game = RunProgram(
        {ZANDOR_ROSTER_BIN, "copy", Text(dir / "bots.kbo"), Text(dir / "System" / "User.ini")});
    ASSERT_EQ(game.exitCode, 0) << game.errorOutput;
    // With a DefUser.ini to begin from there is nothing to warn about, so even a remark on a
    // successful copy would fail here.
    EXPECT_EQ(game.errorOutput, "");
    // The key binding comes first and the bot section after it, which shows that the new file was
    // begun from DefUser.ini and then given the bots.
    EXPECT_TRUE(ReadBytes(dir / "System" / "User.ini")
                    .starts_with("[Engine.Input]\nW=MoveForward\n[Botpack.ChallengeBotInfo]\n"));
    const ProcessResult fresh = RunProgram(
        {ZANDOR_ROSTER_BIN, "copy", Text(dir / "bots.kbo"), Text(dir / "Fresh" / "User.ini")});
    ASSERT_EQ(fresh.exitCode, 0) << fresh.errorOutput;
    // The copy still succeeds with exit code 0; the message is a warning on the error output,
    // compared word for word.
    EXPECT_EQ(fresh.errorOutput,
              "zandor-roster: User.ini is new and holds the bot section only: there is no "
              "DefUser.ini of the game beside it to begin it from. A game that reads this file "
              "finds none of its other settings there (the player's keys among them).\n");
    EXPECT_TRUE(ReadBytes(dir / "Fresh" / "User.ini").starts_with("[Botpack.ChallengeBotInfo]"));
}

// While the game runs, a save into a User.ini goes ahead with a warning; a bot file is no
// file of the game's.
TEST(RosterCli, SavesWhileTheGameRunsWarn) {
#ifdef _WIN32
    GTEST_SKIP() << "the game's stand-in is a copy of sleep";
#else
    TempDir dir;
    // The copy bears a name that RunningGames takes for the game, so a harmless process that only
    // waits can play its part.
    std::filesystem::copy_file("/bin/sleep", dir / "ut-bin");
    StartedProgram game = StartProgram({Text(dir / "ut-bin"), "60"});
    const auto seen = [] { return !RunningGames().empty(); };
    // The process may not show up under its new name at once. The loop looks up to 500 times, 10
    // ms apart, so it waits about five seconds before giving up.
    for (int attempt = 0; attempt < 500 && !seen(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(seen());
    WriteBytes(dir / "User.ini", "[Botpack.ChallengeBotInfo]\n");
    WriteBytes(dir / "bots.kbo", "[Botpack.ChallengeBotInfo]\n");
    for (const char* file : {"User.ini", "bots.kbo"}) {
        SCOPED_TRACE(file);
        const ProcessResult set =
            RunProgram({ZANDOR_ROSTER_BIN, "set", Text(dir / file), "0", "Name=Xan"});
        ASSERT_EQ(set.exitCode, 0) << set.errorOutput;
        // Warnings about a running game are collected in gameWarnings, so errorOutput must stay
        // empty for both files.
        EXPECT_EQ(set.errorOutput, "");
        EXPECT_NE(ReadBytes(dir / file).find("BotNames[0]=Xan"), std::string::npos);
        // The file's name decides: User.ini is what the game writes over when it quits, so only
        // that save gets the warning.
        if (std::string_view(file) == "User.ini") {
            EXPECT_NE(set.gameWarnings.find("ut-bin"), std::string::npos) << set.gameWarnings;
            EXPECT_NE(set.gameWarnings.find(
                          "when it quits, it writes its own roster over the one saved into "
                          "User.ini. Quit the game first, or type RELOADCONFIG "
                          "Botpack.ChallengeBotInfo at its console (release 469d and later) so "
                          "that it takes the new roster.\n"),
                      std::string::npos)
                << set.gameWarnings;
        } else {
            EXPECT_EQ(set.gameWarnings, "");
        }
    }
    // A copy warns the same, and set --tsv names the file it saved into, not its option.
    const ProcessResult copy =
        RunProgram({ZANDOR_ROSTER_BIN, "copy", Text(dir / "bots.kbo"), Text(dir / "User.ini")});
    ASSERT_EQ(copy.exitCode, 0) << copy.errorOutput;
    EXPECT_NE(copy.gameWarnings.find("saved into User.ini."), std::string::npos)
        << copy.gameWarnings;
    const ProcessResult tsv =
        RunProgram({ZANDOR_ROSTER_BIN, "set", "--tsv", Text(dir / "User.ini"), "0", "Name=Yan"});
    ASSERT_EQ(tsv.exitCode, 0) << tsv.errorOutput;
    EXPECT_NE(tsv.gameWarnings.find("saved into User.ini."), std::string::npos) << tsv.gameWarnings;
    // Left alone, the process would last its 60 seconds and could make later tests see a running
    // game.
    game.Kill();
#endif
}

TEST(RosterCli, CopyReportsErrorsAndLeavesTheTargetAlone) {
    TempDir dir;
    // An empty team is no number, so the source fails to load before the target is touched. The
    // message has to name the source file and the line in it.
    WriteBytes(dir / "bad.ini", "[Botpack.ChallengeBotInfo]\nBotTeams[3]=\n");
    WriteBytes(dir / "User.ini", "[Other]\nkey=value\n");
    const ProcessResult bad =
        RunProgram({ZANDOR_ROSTER_BIN, "copy", Text(dir / "bad.ini"), Text(dir / "User.ini")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.errorOutput, "zandor-roster: " + Text(dir / "bad.ini") +
                                   ", line 2: BotTeams[3] is empty, not a whole number\n");
    EXPECT_EQ(ReadBytes(dir / "User.ini"), "[Other]\nkey=value\n");
}

// A source that cannot be read must never stand for a roster of default bots.
TEST(RosterCli, UnreadableSourcesAreErrorsAndTheTargetStaysAsItWas) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.kbo");
    WriteBytes(dir / "secret.kbo", "[Botpack.ChallengeBotInfo]\nBotNames[0]=Hidden\n");
    WriteBytes(dir / "User.ini", "[Botpack.ChallengeBotInfo]\nBotNames[0]=Mine\n");
    // Each source is paired with the reason the program must give. The list grows below by what
    // this system can offer.
    std::vector<std::pair<std::string, std::string>> cases = {
        {Text(dir / "TYPO.kbo"), "the file does not exist"},
        {Text(dir / "folder.kbo"), "it is a folder"},
    };
    for (const fs::path& device : NonRegularFiles(dir)) {
        cases.emplace_back(Text(fs::absolute(device)), "it is not an ordinary file");
    }
    // Some systems or users cannot be denied reading. The case is then left out, and a printed
    // line says so instead of letting it pass unnoticed.
    if (DenyReading(dir / "secret.kbo")) {
        cases.emplace_back(Text(dir / "secret.kbo"), "no permission to read it");
    } else {
        std::cout << "not checked on this system: a file its owner may not read\n";
    }
    const fs::path program = dir / fs::path(ZANDOR_ROSTER_BIN).filename();
    // A copy inside the handed-over folder can be started by the other user whatever the rights on
    // the build folder are.
    fs::copy_file(ZANDOR_ROSTER_BIN, program);
    HandToUnprivilegedUser(dir.path());
    // Each source goes through copy, show and check, and all three must give the same message,
    // since the reason lies in the source and not in the command.
    for (const auto& [source, reason] : cases) {
        const std::string expected = "zandor-roster: Cannot read " + source + ": " + reason + "\n";
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"copy", source, Text(dir / "User.ini")},
              std::vector<std::string>{"show", source},
              std::vector<std::string>{"check", source, "--game", Text(dir.path())}}) {
            std::vector<std::string> argv = command;
            argv.insert(argv.begin(), Text(program));
            const ProcessResult result = RunProgram(argv, true);
            EXPECT_EQ(result.exitCode, 1) << command[0] << " " << source;
            EXPECT_EQ(result.errorOutput, expected) << command[0];
            // Nothing may be printed as a result: a table of default bots here would look like the
            // contents of the unreadable file.
            EXPECT_EQ(result.output, "") << command[0];
        }
    }
    // Checked once after all the runs, as one copy that wrote anything would leave its mark on
    // these bytes.
    EXPECT_EQ(ReadBytes(dir / "User.ini"), "[Botpack.ChallengeBotInfo]\nBotNames[0]=Mine\n");
}

TEST(RosterCli, UsageErrorsExitWithTwo) {
    // In order: no command, a copy without a target, a show without a file, an option that does
    // not exist and a command that does not exist.
    const std::vector<std::vector<std::string>> wrong = {
        {}, {"copy", "one"}, {"show"}, {"show", "--csv", "x"}, {"frobnicate"}};
    // Taken by value, because the program's path is put in front of each list.
    for (std::vector<std::string> args : wrong) {
        args.insert(args.begin(), ZANDOR_ROSTER_BIN);
        const ProcessResult result = RunProgram(args);
        EXPECT_EQ(result.exitCode, 2) << args.size();
        EXPECT_TRUE(result.errorOutput.starts_with("zandor-roster: ")) << result.errorOutput;
        EXPECT_TRUE(result.errorOutput.ends_with("\nTry 'zandor-roster --help' for the usage.\n"))
            << result.errorOutput;
        // Two newlines mean exactly two lines, the reason and the hint, so the full usage is not
        // poured out on every slip.
        EXPECT_EQ(std::count(result.errorOutput.begin(), result.errorOutput.end(), '\n'), 2)
            << result.errorOutput;
    }
    EXPECT_EQ(RunProgram({ZANDOR_ROSTER_BIN, "--help"}).exitCode, 0);
    const ProcessResult version = RunProgram({ZANDOR_ROSTER_BIN, "--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The whole version text is compared, so a new version number has to be entered here too.
    EXPECT_EQ(version.output, "zandor-roster 0.1.1.30\n");
}

// The usage says what `set` takes for every field of a bot, and a list's own entries.
TEST(RosterCli, TheUsageSaysWhatEveryFieldTakes) {
    const ProcessResult help = RunProgram({ZANDOR_ROSTER_BIN, "--help"});
    ASSERT_EQ(help.exitCode, 0);
    const std::string& usage = help.output;
    // The labels come from kFields itself, so a field added there fails this test until the usage
    // mentions it.
    for (const Field& row : kFields) {
        const std::string label = row.label;
        // A label must stand as a whole entry, at the start of a usage line or after a comma, and
        // for the latter it must be followed by a comma, a bracket or the line's end. In "Face,
        // Name, Class" the first form finds Face and the second finds Name; a longer word that
        // merely begins with the label does not count.
        EXPECT_TRUE(usage.find("\n         " + label) != std::string::npos ||
                    usage.find(", " + label + ",") != std::string::npos ||
                    usage.find(", " + label + " (") != std::string::npos ||
                    usage.find(", " + label + "\n") != std::string::npos)
            << label;
    }
    for (const char* line :
         {"\n         Face, Name, Class, Skin, Voice, FavWeapon (BotFaces, BotNames, ...)\n",
          "\n         Team          Red, Blue, Green, Gold, None, or a whole number (255: no "
          "team)\n",
          "\n         Jumpy         0-255 (every value but 0 plays as jumpy)\n",
          "\n         CombatStyle   Normal, Aggressive, Berserk, Cautious, Avoidant, or a number\n",
          "\n         Skills, Accuracy, Alertness, Camping, Strafing\n"
          "                       a number (0.25, -.5, 1.5), stored as a load stores that "
          "text;\n"}) {
        // The padding is part of each text, so a change in the layout of the usage fails as well
        // as a change in its words.
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace zandor
