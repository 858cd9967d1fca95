// SPDX-License-Identifier: MIT
// zandor-roster history, restore, and check's report of a roster written over since a save.
#include <chrono>

#include <gtest/gtest.h>

#include "files/system/utf8_path.h"
#include "game_view.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// Runs the zandor-roster program on rosters in temporary folders and judges it by exit code,
// printed text and what the file holds afterwards. The main test is one long story in which each
// step builds on the points kept before it: two saves, a roster written over by the game, a
// restore, then a restore of one slot. GameReads turns the file's bytes into the roster the game
// would see, so rosters are compared by meaning. The other tests cover refused requests and a
// history folder that cannot be written.
ProcessResult Roster(std::vector<std::string> args) {
    args.insert(args.begin(), ZANDOR_ROSTER_BIN);
    return RunProgram(args);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    for (std::size_t end; (end = text.find('\n', pos)) != std::string::npos; pos = end + 1) {
        lines.push_back(text.substr(pos, end - pos));
    }
    // Text after the last newline is dropped: "a\nb" gives only "a". Output that ends in a newline
    // therefore yields no empty last entry.
    return lines;
}

// The game quits: it writes its own copy back, CRLF, with its own bot in slot 2.
void GameWritesItsOwn(const fs::path& file) {
    std::string bytes;
    // The added newline keeps a last line that has none of its own, which Lines would otherwise
    // drop.
    for (const std::string& line : Lines(ReadBytes(file) + "\n")) {
        // The old '\r' goes first, or a file already in CRLF would end its lines in "\r\r\n".
        std::string own = line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
        if (own.starts_with("BotNames[2]=")) {
            own = "BotNames[2]=Game's Own";
        }
        bytes += own + "\r\n";
    }
    WriteBytes(file, bytes);
    // Five seconds ahead gives this write a later time than the save, however fast the test runs.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
}

TEST(HistoryCommands, ListsPointsRestoresThemAndCheckFindsTheGamesRoster) {
    TempDir dir;
    const fs::path file = dir / "User.ini";
    WriteBytes(file, ReadBytes(FixturePath("User.ini")));
    const std::string game = Text(FixturePath("game/System"));
    ASSERT_EQ(Roster({"set", Text(file), "2", "Name=Zandor's Own"}).exitCode, 0);
    ASSERT_EQ(Roster({"set", Text(file), "roster", "Difficulty=6"}).exitCode, 0);
    // Taken after both saves, this is the state that the plain restore below has to bring back.
    const GameView saved = GameReads(ReadBytes(file));
    const std::string checkedBefore = Roster({"check", Text(file), "--game", game}).output;
    EXPECT_EQ(checkedBefore.find("changed since Zandor saved"), std::string::npos);

    ProcessResult history = Roster({"history", Text(file)});
    ASSERT_EQ(history.exitCode, 0) << history.errorOutput;
    std::vector<std::string> lines = Lines(history.output);
    // Two saves make three points: the file as it was found before the first save, then one for
    // each set.
    ASSERT_EQ(lines.size(), 3u) << history.output;
    EXPECT_TRUE(lines[0].starts_with("1\t")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("\tchanged elsewhere\tthe oldest kept")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with("\tsaved\tBot #2 Alarik -> Zandor's Own")) << lines[1];
    EXPECT_TRUE(lines[2].ends_with("\tsaved\tDifficulty")) << lines[2];

    GameWritesItsOwn(file);
    const ProcessResult check = Roster({"check", Text(file), "--game", game});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.output.find("The bots in User.ini changed since Zandor saved them on "),
              std::string::npos)
        << check.output;
    EXPECT_NE(check.output.find("\n  Bot #2: Game's Own, saved as Zandor's Own\n"),
              std::string::npos)
        << check.output;

    // Without a number, restore takes the newest point Zandor saved, which is 3, and not the
    // roster the game has just written.
    const ProcessResult restore = Roster({"restore", Text(file)});
    ASSERT_EQ(restore.exitCode, 0) << restore.errorOutput;
    EXPECT_TRUE(restore.output.starts_with("Restored point 3 ")) << restore.output;
    EXPECT_EQ(GameReads(ReadBytes(file)), saved);
    // The game's roster became point 4 and the restored one point 5, so a second restore finds
    // nothing to do and adds no point.
    EXPECT_EQ(Roster({"restore", Text(file)}).output,
              FullPath(Text(file)) + " already holds point 5\n");

    // What the restore replaced is a point of its own: the game's roster can come back too.
    lines = Lines(Roster({"history", Text(file)}).output);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[3].starts_with("4\t")) << lines[3];
    EXPECT_TRUE(lines[3].ends_with("\tchanged elsewhere\tBot #2 Zandor's Own -> Game's Own"));
    // Point 1 has both the old name and the old difficulty. With --slots 2 only the bot comes
    // back, so the name is the one difference from the saved view.
    ASSERT_EQ(Roster({"restore", Text(file), "1", "--slots", "2"}).exitCode, 0);
    const GameView restored = GameReads(ReadBytes(file));
    EXPECT_EQ(GameDifferences(saved, restored), std::vector<std::string>{"BotNames[2]"});
    EXPECT_EQ(restored[2][1], "'Alarik'");
    EXPECT_EQ(GameReadsSettings(ReadBytes(file)).difficulty, 6);  // --slots leaves them
}

TEST(HistoryCommands, WrongRequestsSayWhy) {
    TempDir dir;
    const fs::path file = dir / "User.ini";
    WriteBytes(file, kBotSectionHeader);
    const ProcessResult none = Roster({"history", Text(file)});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.errorOutput,
              "zandor-roster: no restore point of " + FullPath(Text(file)) + " is kept\n");
    // These are malformed requests and exit with 2; a well-formed request that finds no point
    // exits with 1.
    for (const std::vector<std::string>& usage : {std::vector<std::string>{"history"},
                                                  {"restore"},
                                                  {"restore", Text(file), "x"},
                                                  {"restore", Text(file), "1", "2"},
                                                  {"restore", Text(file), "--slots", "40"}}) {
        EXPECT_EQ(Roster(usage).exitCode, 2) << usage.back();
    }
    // One save gives the file a history, so that the next request fails for its number and not for
    // want of any points.
    ASSERT_EQ(Roster({"set", Text(file), "0", "Name=One"}).exitCode, 0);
    const ProcessResult missing = Roster({"restore", Text(file), "9"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.errorOutput.find("no restore point 9 of "), std::string::npos);
}

// A history the player cannot write: a read-only folder, or a file where the folder should be.
// The save is done, and said once.
TEST(HistoryCommands, AHistoryThatCannotBeWrittenNeverStopsTheSave) {
    for (const bool readOnly : {false, true}) {
        // Only the read-only round is skipped; the round with a file in the folder's place runs on
        // every system.
        if (readOnly && !FoldersCanBeReadOnly()) {
            continue;
        }
        TempDir dir;
        const fs::path data = dir / "data";
        fs::create_directories(data / "Zandor");
        if (readOnly) {
            fs::create_directories(data / "Zandor" / "History");
        } else {
            WriteBytes(data / "Zandor" / "History", "");
        }
        WriteBytes(dir / "User.ini", kBotSectionHeader);
        const fs::path program = dir / fs::path(ZANDOR_ROSTER_BIN).filename();
        // The program runs from the folder that is handed over below, so the build folder's
        // permissions play no part.
        fs::copy_file(ZANDOR_ROSTER_BIN, program);
        HandToUnprivilegedUser(dir.path());
        if (readOnly) {
            MarkReadOnly(data / "Zandor" / "History");
        }
        SetUserDataFolder(data);
        const ProcessResult result =
            RunProgram({Text(program), "set", Text(dir / "User.ini"), "0", "Name=Saved"}, true);
        // The data folder is set for the whole test process, so it is put back before anything is
        // checked and later tests do not inherit it.
        SetUserDataFolder(TestUserDataFolder());
        if (readOnly) {
            // Writing is allowed again so that the temporary folder can be cleared away.
            MarkReadOnly(data / "Zandor" / "History", false);
        }
        EXPECT_EQ(result.exitCode, 0) << readOnly;
        EXPECT_EQ(ReadBytes(dir / "User.ini"), kBotSectionHeader + "BotNames[0]=Saved\n");
        EXPECT_TRUE(result.errorOutput.starts_with("zandor-roster: no restore point was kept: "))
            << result.errorOutput;
        EXPECT_EQ(std::count(result.errorOutput.begin(), result.errorOutput.end(), '\n'), 1)
            << result.errorOutput;
    }
}

}  // namespace
}  // namespace zandor
