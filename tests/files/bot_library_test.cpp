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

// One entry is enough to make a slot a bot: the name in slot 3 and the skill in slot 7 give two
// bots, while the line Other=1 gives none.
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

// A missing entry loads as the game's own value of the slot it is read for. A bot that leaves slot
// 3 must therefore carry slot 3's values with it and have them written out wherever slot 20's
// differ, or it would turn partly into slot 20's bot when loaded.
TEST(BotLibrary, ABotMovedToAnotherSlotKeepsItsValues) {
    TempDir dir;
    WriteBytes(dir / "a.kbo", kBotSectionHeader + "BotNames[3]=Mover\n");
    Roster roster = StartedRoster();
    const BotLibrary library = ReadLibrary({Text(dir / "a.kbo")}, roster);
    ASSERT_EQ(library.bots.size(), 1u);
    // The table starts from the default bots, so slot 20 is the one slot changed here before the
    // roster is saved.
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
    // The error is on the first entry, and the good name after it must not appear either: a file
    // with an error gives no bots at all, not those that could be read.
    WriteBytes(dir / "b.kbo", kBotSectionHeader + "BotSkills[1]=much\nBotNames[2]=Lost\n");
    WriteBytes(dir / "c.kbo", "[Other]\nx=1\n");
    WriteBytes(dir / "sub" / "User.ini", kBotSectionHeader + "BotNames[5]=Deep\n");
    WriteBytes(dir / "notes.txt", kBotSectionHeader + "BotNames[6]=Ignored\n");
    // The second path does not exist. It still gets an entry among the files, with its error, so a
    // mistyped folder does not go unnoticed.
    const BotLibrary library =
        ReadLibrary({Text(dir.path()), Text(dir / "missing")}, StartedRoster());
    // The five are a.kbo, b.kbo, c.kbo, the User.ini in the subfolder and the missing path. The
    // text file is not listed, although it holds a proper bot section.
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
    // The count ensures that the message checks in the loop really ran for b.kbo, c.kbo and the
    // missing path; without it, a file listed without an error would pass unseen.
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
    // Stops the test here if bots are missing, since the lines below index into the list.
    ASSERT_EQ(library.bots.size(), 1000u);
    // In the order of the paths: f0, f1, f10, f100, ...
    EXPECT_EQ(library.bots[0].bot.Name, "Bot0");
    EXPECT_EQ(library.bots[2].bot.Name, "Bot10");
    EXPECT_EQ(library.bots[3].bot.Name, "Bot100");
    // The slot is the one from the file, 100 % 32 = 4, and not the bot's position in the library,
    // which is 3.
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

// A library beyond its bounds (bots, or bytes of their texts) reads its files whole in the
// order of their paths up to the first that would pass a bound; that file is listed as left
// out for it, and no file after it is read. What the listing left out is still listed.
TEST(BotLibrary, BeyondItsBoundsTheFilesFromTheFirstThatPassesOneAreLeftOut) {
    namespace fs = std::filesystem;
    TempDir dir;
    // f00 ... f39, file i holding bots named i-0 ... i-(i % 3), then a dangling link.
    for (int file = 0; file < 40; ++file) {
        std::string entries;
        for (int slot = 0; slot <= file % 3; ++slot) {
            entries += "BotNames[" + std::to_string(slot) + "]=" + std::to_string(file) + "-" +
                       std::to_string(slot) + "\n";
        }
        const std::string name = (file < 10 ? "f0" : "f") + std::to_string(file) + ".kbo";
        WriteBytes(dir / name, kBotSectionHeader + entries);
    }
    std::error_code linkError;
    fs::create_symlink(dir / "gone.kbo", dir / "z-dangling.kbo", linkError);
    const Roster roster = StartedRoster();
    const BotLibrary whole = ReadLibrary({Text(dir.path())}, roster);
    ASSERT_EQ(whole.bots.size(), 79u);  // 14 files of 1, 13 of 2 and 13 of 3
    // The bytes of the texts of the bots of the first `files` files.
    const auto textBytesOfFiles = [&](std::size_t files) {
        std::size_t bytes = 0;
        for (const LibraryBot& bot : whole.bots) {
            if (bot.file < files) {
                const BotData& b = bot.bot;
                bytes += b.Face.size() + b.Name.size() + b.BotClass.size() + b.Skin.size() +
                         b.Voice.size() + b.FavWeapon.size();
            }
        }
        return bytes;
    };
    struct Case {
        const char* what;
        LibraryBounds bounds;
        std::size_t firstLeftOut;  // the index of the file
        std::size_t bots;          // read before it
    };
    const Case cases[] = {
        {"bots: f00-f03 hold 7, f04 would make 9", {8, kMaxLibraryTextBytes}, 4, 7},
        {"bots: exactly the bound is read", {7, kMaxLibraryTextBytes}, 4, 7},
        {"bots: in a later batch of files", {60, kMaxLibraryTextBytes}, 30, 60},
        {"bots: none, the first file passes", {0, kMaxLibraryTextBytes}, 0, 0},
        {"texts: one byte short of f00-f05", {kMaxLibraryBots, textBytesOfFiles(6) - 1}, 5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BotLibrary library = ReadLibrary({Text(dir.path())}, roster, {}, c.bounds);
        ASSERT_EQ(library.bots.size(), c.bots);
        for (std::size_t i = 0; i < c.bots; ++i) {
            EXPECT_EQ(library.bots[i].bot, whole.bots[i].bot);
        }
        // The files before it, the row that says where the library was cut, the dangling link.
        ASSERT_EQ(library.files.size(), c.firstLeftOut + (linkError ? 1 : 2));
        for (std::size_t i = 0; i < c.firstLeftOut; ++i) {
            EXPECT_EQ(library.files[i].path, whole.files[i].path);
            EXPECT_FALSE(library.files[i].error);
        }
        const LibraryFile& cut = library.files[c.firstLeftOut];
        EXPECT_EQ(cut.path, whole.files[c.firstLeftOut].path);
        ASSERT_TRUE(cut.error);
        try {
            std::rethrow_exception(cut.error);
        } catch (const ReadError& error) {
            EXPECT_EQ(error.Problem(), ReadProblem::TooManyBots);
        }
        EXPECT_NE(ProblemMessage(cut.error).find("left out"), std::string::npos);
        EXPECT_FALSE(ChangedSinceRead(cut));  // else every deal would read the library again
        if (!linkError) {
            EXPECT_TRUE(library.files.back().path.ends_with("z-dangling.kbo"));
            EXPECT_TRUE(library.files.back().error);
        }
    }
}

// The bot is added 33 times under the same name. Equal bots are not merged, and each call must
// find the next free slot by what the earlier calls left on disk.
TEST(BotLibrary, AddingFillsTheFirstFreeSlotThenTheNextFile) {
    TempDir dir;
    const std::filesystem::path folder = dir / "Zandor" / "Bots";  // made when needed
    const Roster roster = StartedRoster();
    BotData bot = StockRoster()[9];
    bot.Name = "Added";
    const AddedBot first = AddBotToLibrary(Text(folder), bot, roster);
    EXPECT_EQ(first.slot, 0);
    EXPECT_EQ(first.path, Text(folder / "My bots.kbo"));
    // The first call took slot 0, so these 31 calls fill slots 1 to 31 and the file is full. The
    // next one must open "My bots 2.kbo" and begin again at slot 0.
    for (int i = 1; i < 32; ++i) {
        EXPECT_EQ(AddBotToLibrary(Text(folder), bot, roster).slot, i);
    }
    const AddedBot next = AddBotToLibrary(Text(folder), bot, roster);
    EXPECT_EQ(next.path, Text(folder / "My bots 2.kbo"));
    EXPECT_EQ(next.slot, 0);
    const BotLibrary library = ReadLibrary({Text(folder)}, roster);
    // 32 bots from the full first file and one from the second.
    ASSERT_EQ(library.bots.size(), 33u);
    for (const LibraryBot& added : library.bots) {
        EXPECT_EQ(added.bot, bot);  // every entry written: slot 0's own values do not leak in
    }
}

TEST(BotLibrary, AddingSkipsSlotsTheFileAlreadyHolds) {
    TempDir dir;
    const std::string before =
        "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=Kept\r\nBotFaces[1]=x\r\n";
    // Slot 0 is taken by a name and slot 1 by nothing but a face. Any entry makes a slot taken, so
    // the first free one is 2; using slot 1 would mix the new bot with the old entry.
    WriteBytes(dir / "My bots.kbo", before);
    const AddedBot added = AddBotToLibrary(Text(dir.path()), StockRoster()[4], StartedRoster());
    EXPECT_EQ(added.slot, 2);
    const std::string bytes = ReadBytes(dir / "My bots.kbo");
    // The old content must remain as the start of the file, byte for byte and with its \r\n line
    // ends; the new bot may only come after it.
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
