// SPDX-License-Identifier: MIT
// The bot library: which bots its files hold, with which values, and its broken files.
#include <gtest/gtest.h>

#include <map>
#include <stop_token>

#include "files/bot_library.h"
#include "files/roster_file.h"
#include "files/system/file_errors.h"
#include "messages/problem_message.h"
#include "roster/stock_roster.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;

TEST(BotLibrary, ListsTheSlotsAFileMentionsWithTheValuesTheyLoad) {
    TempDir dir;
    WriteBytes(dir / "a.kbo", kBotSectionHeader + "BotNames[3]=Three\nBotSkills[7]=2.5\nOther=1\n");
    const Roster roster = StartedRoster();
    const BotLibrary library = ReadLibrary({Text(dir.path())}, roster);
    ASSERT_EQ(library.files.size(), 1u);
    EXPECT_FALSE(library.files[0].error);
    ASSERT_EQ(library.bots.size(), 2u);
    EXPECT_EQ(library.bots[0].slot, 3);
    EXPECT_EQ(library.bots[1].slot, 7);
    // A missing entry is the game's own value of that slot.
    BotData three = StockRoster()[3];
    three.Name = "Three";
    EXPECT_EQ(library.bots[0].bot, three);
    EXPECT_EQ(library.bots[1].bot.Name, StockRoster()[7].Name);
    EXPECT_EQ(library.bots[1].bot.Skill, FloatToReal6(2.5L));
}

TEST(BotLibrary, ABotMovedToAnotherSlotKeepsItsValues) {
    TempDir dir;
    WriteBytes(dir / "a.kbo", kBotSectionHeader + "BotNames[3]=Mover\n");
    Roster roster = StartedRoster();
    const BotLibrary library = ReadLibrary({Text(dir / "a.kbo")}, roster);
    ASSERT_EQ(library.bots.size(), 1u);
    roster.BotRoster = roster.DefaultBots;
    roster.BotRoster[20] = library.bots[0].bot;
    SaveRosterTo(Text(dir / "User.ini"), roster);
    const BotTable saved = LoadRosterTable(Text(dir / "User.ini"), roster);
    BotData expected = StockRoster()[3];  // slot 3's own values, not slot 20's
    expected.Name = "Mover";
    EXPECT_EQ(saved[20], expected);
    EXPECT_NE(StockRoster()[3].Face, StockRoster()[20].Face);  // else this proves nothing
    EXPECT_NE(StockRoster()[3].CombatStyle, StockRoster()[20].CombatStyle);
}

TEST(BotLibrary, ABrokenFileIsListedWithItsErrorAndKeepsNoOtherFromLoading) {
    TempDir dir;
    std::filesystem::create_directories(dir / "sub");
    WriteBytes(dir / "a.kbo", kBotSectionHeader + "BotNames[0]=Good\n");
    WriteBytes(dir / "b.kbo", kBotSectionHeader + "BotSkills[1]=much\nBotNames[2]=Lost\n");
    WriteBytes(dir / "c.kbo", "[Other]\nx=1\n");
    WriteBytes(dir / "sub" / "User.ini", kBotSectionHeader + "BotNames[5]=Deep\n");
    WriteBytes(dir / "notes.txt", kBotSectionHeader + "BotNames[6]=Ignored\n");
    const BotLibrary library =
        ReadLibrary({Text(dir.path()), Text(dir / "missing")}, StartedRoster());
    ASSERT_EQ(library.files.size(), 5u);
    std::vector<std::string> names;
    for (const LibraryBot& bot : library.bots) {
        names.push_back(bot.bot.Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Good", "Deep"}));
    int broken = 0;
    for (const LibraryFile& file : library.files) {
        if (file.error) {
            ++broken;
            const std::string text = ProblemMessage(file.error);
            if (file.path.ends_with("b.kbo")) {
                EXPECT_NE(text.find("line 2"), std::string::npos) << text;
                EXPECT_NE(text.find("BotSkills[1]"), std::string::npos) << text;
            } else if (file.path.ends_with("c.kbo")) {
                EXPECT_NE(text.find("no bot section"), std::string::npos) << text;
            } else {
                EXPECT_NE(text.find("does not exist"), std::string::npos) << text;
            }
        }
    }
    EXPECT_EQ(broken, 3);
}

// Links are followed, each file is read once however many places reach it, and what is left
// out (a link that dangles or loops, a folder named like a bot file, a folder too deep) is
// listed with its reason, like a file that does not load.
TEST(BotLibrary, EachFileOnceAndWhatIsLeftOutListed) {
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path lib = dir / "lib";
    fs::create_directories(lib / "sub");
    fs::create_directories(lib / "folder.kbo");
    fs::path deep = lib / "d1";
    for (int level = 2; level <= kMaxLibraryDepth + 1; ++level) {
        deep /= "d" + std::to_string(level);
    }
    fs::create_directories(deep);
    WriteBytes(lib / "a.kbo", kBotSectionHeader + "BotNames[0]=A\n");
    WriteBytes(lib / "sub" / "b.kbo", kBotSectionHeader + "BotNames[1]=B\n");
    WriteBytes(deep.parent_path() / "eight.kbo", kBotSectionHeader + "BotNames[2]=Eight\n");
    WriteBytes(deep / "nine.kbo", kBotSectionHeader + "BotNames[3]=Nine\n");
    std::error_code linkError;
    fs::create_symlink(lib / "gone.kbo", lib / "dangling.kbo", linkError);
    if (linkError) {
        GTEST_SKIP() << "this system makes no symbolic links here";
    }
    fs::create_directory_symlink(lib / "folder.kbo", lib / "folder.kbo" / "loop");
    fs::create_directory_symlink(lib / "sub", dir / "elsewhere");
    fs::create_symlink(lib / "a.kbo", lib / "sub" / "link.kbo");  // a link to a file: read
    // The library's folder, a folder inside it and a link to that folder.
    const BotLibrary library =
        ReadLibrary({Text(lib), Text(lib / "sub"), Text(dir / "elsewhere")}, StartedRoster());
    std::vector<std::string> names;
    for (const LibraryBot& bot : library.bots) {
        names.push_back(bot.bot.Name);
    }
    // In the order of the paths: ".../elsewhere/b.kbo" comes before ".../lib/...".
    EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "Eight"}));
    std::map<std::string, ReadProblem> leftOut;
    for (const LibraryFile& file : library.files) {
        if (file.error) {
            try {
                std::rethrow_exception(file.error);
            } catch (const ReadError& error) {
                leftOut[fs::path(file.path).filename().string()] = error.Problem();
            }
        }
    }
    EXPECT_EQ(leftOut,
              (std::map<std::string, ReadProblem>{{"dangling.kbo", ReadProblem::LinkDangles},
                                                  {"folder.kbo", ReadProblem::Folder},
                                                  {"d9", ReadProblem::TooDeep},
                                                  {"loop", ReadProblem::LinkLoops}}));
}

TEST(BotLibrary, AThousandFilesAreAllRead) {
    TempDir dir;
    for (int i = 0; i < 1000; ++i) {
        WriteBytes(dir / ("f" + std::to_string(i) + ".kbo"), kBotSectionHeader + "BotNames[" +
                                                                 std::to_string(i % 32) + "]=Bot" +
                                                                 std::to_string(i) + "\n");
    }
    const BotLibrary library = ReadLibrary({Text(dir.path())}, StartedRoster());
    EXPECT_EQ(library.files.size(), 1000u);
    ASSERT_EQ(library.bots.size(), 1000u);
    // In the order of the paths: f0, f1, f10, f100, ...
    EXPECT_EQ(library.bots[0].bot.Name, "Bot0");
    EXPECT_EQ(library.bots[2].bot.Name, "Bot10");
    EXPECT_EQ(library.bots[3].bot.Name, "Bot100");
    EXPECT_EQ(library.bots[3].slot, 100 % 32);
}

TEST(BotLibrary, AStoppedReadReadsNoFile) {
    TempDir dir;
    for (int i = 0; i < 8; ++i) {
        WriteBytes(dir / ("f" + std::to_string(i) + ".kbo"),
                   kBotSectionHeader + "BotNames[0]=Bot" + std::to_string(i) + "\n");
    }
    std::stop_source stop;
    stop.request_stop();
    const BotLibrary library = ReadLibrary({Text(dir.path())}, StartedRoster(), stop.get_token());
    EXPECT_TRUE(library.bots.empty());
    // Not stopped, the same folder gives every bot.
    EXPECT_EQ(ReadLibrary({Text(dir.path())}, StartedRoster(), std::stop_source().get_token())
                  .bots.size(),
              8u);
}

TEST(BotLibrary, AddingFillsTheFirstFreeSlotThenTheNextFile) {
    TempDir dir;
    const std::filesystem::path folder = dir / "Zandor" / "Bots";  // made when needed
    const Roster roster = StartedRoster();
    BotData bot = StockRoster()[9];
    bot.Name = "Added";
    const AddedBot first = AddBotToLibrary(Text(folder), bot, roster);
    EXPECT_EQ(first.slot, 0);
    EXPECT_EQ(first.path, Text(folder / "My bots.kbo"));
    for (int i = 1; i < 32; ++i) {
        EXPECT_EQ(AddBotToLibrary(Text(folder), bot, roster).slot, i);
    }
    const AddedBot next = AddBotToLibrary(Text(folder), bot, roster);
    EXPECT_EQ(next.path, Text(folder / "My bots 2.kbo"));
    EXPECT_EQ(next.slot, 0);
    const BotLibrary library = ReadLibrary({Text(folder)}, roster);
    ASSERT_EQ(library.bots.size(), 33u);
    for (const LibraryBot& added : library.bots) {
        EXPECT_EQ(added.bot, bot);  // every entry written: slot 0's own values do not leak in
    }
}

TEST(BotLibrary, AddingSkipsSlotsTheFileAlreadyHolds) {
    TempDir dir;
    const std::string before =
        "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Kept\r\nBotFaces[1]=x\r\n";
    WriteBytes(dir / "My bots.kbo", before);
    const AddedBot added = AddBotToLibrary(Text(dir.path()), StockRoster()[4], StartedRoster());
    EXPECT_EQ(added.slot, 2);
    const std::string bytes = ReadBytes(dir / "My bots.kbo");
    EXPECT_TRUE(bytes.starts_with(before)) << bytes;
}

TEST(BotLibrary, AddingPassesOverAFileThatDoesNotLoad) {
    // Each of these keeps the file out of the library: a bot put there would never show.
    const std::string shapes[] = {
        kBotSectionHeader + "BotNames[0]=GoodOne\nBotSkills[1]=abc\n",
        "[Other]\nx=1\n",  // no bot section
    };
    for (const std::string& shape : shapes) {
        TempDir dir;
        WriteBytes(dir / "My bots.kbo", shape);
        BotData bot = StockRoster()[4];
        bot.Name = "Added";
        const AddedBot added = AddBotToLibrary(Text(dir.path()), bot, StartedRoster());
        EXPECT_EQ(added.path, Text(dir / "My bots 2.kbo")) << shape;
        EXPECT_EQ(added.slot, 0);
        EXPECT_EQ(added.passedOver, std::vector<std::string>{Text(dir / "My bots.kbo")});
        EXPECT_EQ(ReadBytes(dir / "My bots.kbo"), shape);
        const BotLibrary library = ReadLibrary({Text(dir.path())}, StartedRoster());
        ASSERT_EQ(library.bots.size(), 1u) << shape;
        EXPECT_EQ(library.bots[0].bot.Name, "Added");
    }
}

TEST(BotLibrary, APreselectionHoldsEveryEntryOfEveryBot) {
    // The game's own roster saved as a bot file: every bot is in the library, each whole
    // whatever slot it is read into.
    TempDir dir;
    Roster roster = StartedRoster();
    roster.BotRoster = roster.DefaultBots;
    SaveRosterTo(Text(dir / "My roster.kbo"), roster);
    const std::string bytes = ReadBytes(dir / "My roster.kbo");
    std::size_t lines = 0;
    for (const char c : bytes) {
        lines += c == '\n' ? 1 : 0;
    }
    EXPECT_EQ(lines, 1u + 448u);
    const BotLibrary library = ReadLibrary({Text(dir.path())}, roster);
    ASSERT_EQ(library.bots.size(), 32u);
    for (const LibraryBot& bot : library.bots) {
        EXPECT_EQ(bot.bot, roster.DefaultBots[bot.slot]);
    }
}

}  // namespace
}  // namespace zandor
