// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;
using namespace std::string_literals;

// Runs the zandor-roster program as a process of its own and checks the exit code, output and
// error output of its choices and check commands. SampleGame names the fixture folder that stands
// for an installed game; the rosters to check are mostly written into a TempDir first. Findings of
// check are expected on the normal output with exit code 1, failures on the error output with 1,
// and wrong arguments with 2. Many texts are compared whole, so a change of wording or order in
// the program has to be made here too.
std::string SampleGame() {
    return Text(FixturePath("game/System"));
}

TEST(ChoicesCommand, PrintsOneTabSeparatedLinePerChoice) {
    const ProcessResult result = RunProgram({ZANDOR_ROSTER_BIN, "choices", SampleGame()});
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
    const std::string& out = result.output;
    // The count is tied to the fixture: a choice added to or taken from the sample game changes
    // it.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 53);
    // The last field stays when it is empty, so class and voice lines end in a tab; a face has its
    // skin there.
    EXPECT_NE(out.find("class\tBotPack.TMale1Bot\tMale Commando\t\n"), std::string::npos);
    EXPECT_NE(out.find("voice\tBotpack.VoiceBotBoss\tRobot\t\n"), std::string::npos);
    EXPECT_NE(out.find("face\tCommandoSkins.Blake\tBlake\tCommandoSkins.cmdo\n"),
              std::string::npos);
    EXPECT_NE(out.find("skin\tSoldierSkins.hkil\t"), std::string::npos);
}

TEST(ChoicesCommand, FolderWithoutRegistryFails) {
    TempDir dir;
    const ProcessResult result = RunProgram({ZANDOR_ROSTER_BIN, "choices", Text(dir.path())});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "");
    EXPECT_NE(result.errorOutput.find("no registry file"), std::string::npos);
}

// A folder that offers no choices says which case it is; check names --game when it looked
// in the file's own folder.
TEST(ChoicesCommand, FolderMessagesSayWhatIsWrong) {
    TempDir dir;
    WriteBytes(dir / "User.ini", "[Botpack.ChallengeBotInfo]\n");
    // The messages are compared exactly, so the expected paths need the platform's own separators,
    // as the program prints them.
    const std::string full = Text(dir.path().lexically_normal().make_preferred());
    const std::string file = Text((dir / "User.ini").make_preferred());
    const std::string missing = Text((dir / "Systm").make_preferred());
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The first three cases give choices a missing folder, a file and a folder without a registry.
    // The last two give check a missing --game folder, then none at all, where it falls back to
    // the file's folder and the message adds the hint about --game.
    const Case cases[] = {
        {{"choices", missing}, missing + " does not exist"},
        {{"choices", file}, file + " is a file, not a folder"},
        {{"choices", full}, full + " holds no registry file (*.int) of the game"},
        {{"check", file, "--game", missing}, missing + " does not exist"},
        {{"check", file},
         full + " holds no registry file (*.int) of the game (the folder of " + file +
             "); name the game's System folder with --game DIR"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv = {ZANDOR_ROSTER_BIN};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const ProcessResult result = RunProgram(argv);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.errorOutput, "zandor-roster: " + c.message + "\n");
    }
}

TEST(CheckCommand, ReportsWhatTheGameDoesNotHave) {
    const ProcessResult result =
        RunProgram({ZANDOR_ROSTER_BIN, "check", SampleGame() + "/User.ini"});
    EXPECT_EQ(result.exitCode, 1);
    // Bot #1 has a face that belongs to another skin, which is a different report from the unknown
    // skin of bot #2.
    EXPECT_EQ(result.output,
              "Bot #1: Face \"SoldierSkins.Brock\" is not a face of skin SoldierSkins.blkt\n"
              "Bot #2: Skin \"FooSkins.bar\" is not installed\n");
}

TEST(CheckCommand, CleanRosterAndOtherGameFolder) {
    TempDir dir;
    // Every value installed (letter case aside), one empty, the skin unknown for any face.
    WriteBytes(dir / "bots.kbo",
               "[Botpack.ChallengeBotInfo]\nBotFaces[0]=commandoskins.GORN\n"
               "BotSkins[0]=\nBotClasses[0]=BotPack.TBossBot\nVoiceType[0]=\n"
               "FavoriteWeapon[0]=botpack.ripper\n");
    // Here --game follows the file and in the weapon case below it comes first; both orders have
    // to work.
    const ProcessResult clean =
        RunProgram({ZANDOR_ROSTER_BIN, "check", Text(dir / "bots.kbo"), "--game", SampleGame()});
    EXPECT_EQ(clean.exitCode, 0) << clean.output << clean.errorOutput;
    EXPECT_EQ(clean.output, "");

    // Slot 31 is the last one, so this also shows that the check runs to the end of the roster.
    WriteBytes(dir / "weapon.kbo", "[Botpack.ChallengeBotInfo]\nFavoriteWeapon[31]=Botpack.Nuke\n");
    const ProcessResult weapon =
        RunProgram({ZANDOR_ROSTER_BIN, "check", "--game", SampleGame(), Text(dir / "weapon.kbo")});
    EXPECT_EQ(weapon.exitCode, 1);
    EXPECT_EQ(weapon.output, "Bot #31: FavWeapon \"Botpack.Nuke\" is not installed\n");
}

// Where the game reads the section otherwise than it looks, check says so: the game matches
// neither a key nor a header with blanks around it (so the entries below that header belong
// to [Other]), merges a repeated section, plays the last of a repeated entry, ends a number
// at a comma and reads nothing after a NUL.
TEST(CheckCommand, ReportsWhatTheGameReadsOtherwise) {
    TempDir dir;
    WriteBytes(dir / "bots.kbo",
               "[Botpack.ChallengeBotInfo]\r\nBotNames[3]=First\r\n BotTeams[3] =1\r\n"
               "[Other]\r\nBotNames[3]=Elsewhere\r\n"
               "[ botpack.challengebotinfo ]\r\nbotnames[3]=Second\r\n;BotNames[3]=Note\r\n"
               "BotNames[30]=Fine\r\n");
    const ProcessResult result =
        RunProgram({ZANDOR_ROSTER_BIN, "check", Text(dir / "bots.kbo"), "--game", SampleGame()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output,
              "Line 3: BotTeams[3] has blanks around its key, so the game reads no entry there "
              "and plays '1'\n"
              "Line 6: this looks like the bot section's header, but the game opens no section "
              "there (blanks, or no ']')\n");

    WriteBytes(dir / "User.ini",
               "[Botpack.ChallengeBotInfo]\nBotNames[3]=First\nBotSkills[2]=1,5\n[Other]\nx=1\n"
               "[botpack.challengebotinfo]\nbotnames[3]=Second\nx=\0\n"s);
    const ProcessResult more =
        RunProgram({ZANDOR_ROSTER_BIN, "check", Text(dir / "User.ini"), "--game", SampleGame()});
    EXPECT_EQ(more.exitCode, 1);
    EXPECT_EQ(more.output,
              "Line 3: BotSkills[2] is '1,5'; the game ends a number at a comma and plays 1\n"
              "Line 6: the bot section begins again; the game reads both parts as one\n"
              "Line 7: BotNames[3] is there again (also line 2); the game plays this last one: "
              "'Second'\n"
              "Line 8: a NUL byte; the game reads nothing after it\n");

    // The roster's settings, in a User.ini (a bot file's are never read).
    WriteBytes(dir / "User.ini",
               "[Botpack.ChallengeBotInfo]\nDifficulty=7\nDifficulty=300\nbAdjustSkill=True \n");
    const ProcessResult settings =
        RunProgram({ZANDOR_ROSTER_BIN, "check", Text(dir / "User.ini"), "--game", SampleGame()});
    EXPECT_EQ(settings.exitCode, 1);
    EXPECT_EQ(settings.output,
              "Line 3: Difficulty is there again (also line 2); the game plays this last one: "
              "'300'\n"
              "Line 3: Difficulty is '300'; the game reads the whole number at its start, kept "
              "from 0 to 255, and plays 44\n"
              "Line 4: bAdjustSkill is 'True ', which the game does not read (only True, False, "
              "1 or 0, with nothing around them); it plays False\n");
}

// The names the game changes: cut to 24 characters, one of two equal names (letter case
// ignored, also as cut), an empty one; a name in the game's own roster counts too.
TEST(CheckCommand, ReportsTheNamesTheGamePlaysOtherwise) {
    TempDir dir;
    // "Commander" with its blank and "Xyrrhanthelion" make 10 + 14 = 24 characters, so bot #0,
    // once cut, equals bot #7 but for letter case. Bot #13 has a blank at its end, which makes it
    // another name than bot #9's, and it must not be reported.
    WriteBytes(dir / "bots.kbo",
               "[Botpack.ChallengeBotInfo]\nBotNames[0]=Commander Xyrrhanthelion the Third\n"
               "BotNames[4]=\nBotNames[7]=COMMANDER XYRRHANTHELION\nBotNames[9]=Dante\n"
               "BotNames[12]=dantE\nBotNames[13]=Dante \n");
    const ProcessResult result =
        RunProgram({ZANDOR_ROSTER_BIN, "check", Text(dir / "bots.kbo"), "--game", SampleGame()});
    EXPECT_EQ(result.exitCode, 1);
    const std::string same =
        " has the same name for the game (letter case ignored): of the two, the bot the game "
        "adds later plays as \"Bot\" and a number.\n";
    // Reports are sorted by bot, and a pair of equal names is reported from both sides: #0 names
    // #7 and #7 names #0. Bot #0 has its cut and its double in one line.
    EXPECT_EQ(result.output,
              "Bot #0: Name \"Commander Xyrrhanthelion the Third\": The game keeps only the first "
              "24 characters of this name: \"Commander Xyrrhanthelion\". Bot #7" +
                  same +
                  "Bot #4: Name \"\": The game plays a bot without a name as \"Bot\".\n"
                  "Bot #7: Name \"COMMANDER XYRRHANTHELION\": Bot #0" +
                  same + "Bot #9: Name \"Dante\": Bot #12" + same +
                  "Bot #12: Name \"dantE\": Bot #9" + same);
}

TEST(CheckCommand, FailuresAndUsage) {
    TempDir dir;
    WriteBytes(dir / "bots.kbo", "[Botpack.ChallengeBotInfo]\n");
    WriteBytes(dir / "bad.kbo", "[Botpack.ChallengeBotInfo]\nBotTeams[0]=x\n");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Exit code 1 is for a command that was understood but failed, 2 for one with missing, surplus
    // or incomplete arguments. The names "a" and "b" need not exist, as the arguments are refused
    // first.
    const Case cases[] = {
        {{"check", Text(dir / "bots.kbo")}, 1},  // no registry
        {{"check", Text(dir / "missing.kbo"), "--game", SampleGame()}, 1},
        {{"check", Text(dir / "bad.kbo"), "--game", SampleGame()}, 1},  // does not load
        {{"check"}, 2},
        {{"check", "a", "b"}, 2},
        {{"check", "a", "--game"}, 2},
        {{"choices"}, 2},
        {{"choices", "a", "b"}, 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv = {ZANDOR_ROSTER_BIN};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const ProcessResult result = RunProgram(argv);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.size() << " " << result.errorOutput;
        // A failure must leave the normal output empty, so that a script reading it does not take
        // a message for a finding.
        EXPECT_EQ(result.output, "");
        EXPECT_NE(result.errorOutput, "");
    }
}

}  // namespace
}  // namespace zandor
