// SPDX-License-Identifier: MIT
// `zandor-roster deal`, as a server runs it before each start.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "files/roster_file.h"
#include "game_view.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;

// A library of two files and 40 bots with 40 names, and a User.ini to deal into.
struct DealFixture {
    TempDir dir;
    // first.kbo fills all 32 slots and second.kbo slots 10 to 17, which makes 32 + 8 = 40 bots.
    // The second file lies in a subfolder, so its bots are dealt only if the library is searched
    // in depth; its skill of 3 marks them for a later test.
    DealFixture() {
        std::filesystem::create_directories(dir / "lib" / "sub");
        std::string first = kBotSectionHeader, second = kBotSectionHeader;
        for (int slot = 0; slot < 32; ++slot) {
            first += "BotNames[" + std::to_string(slot) + "]=First" + std::to_string(slot) + "\n";
        }
        for (int slot = 0; slot < 8; ++slot) {
            second += "BotNames[" + std::to_string(slot + 10) + "]=Second" + std::to_string(slot) +
                      "\nBotSkills[" + std::to_string(slot + 10) + "]=3\n";
        }
        WriteBytes(dir / "lib" / "first.kbo", first);
        WriteBytes(dir / "lib" / "sub" / "second.kbo", second);
        WriteBytes(dir / "User.ini", ReadBytes(FixturePath("User.ini")));
    }
    // Works on this fixture's own User.ini, so a second call on the same fixture would start from
    // a roster already dealt.
    ProcessResult Deal(std::vector<std::string> options) const {
        std::vector<std::string> argv = {ZANDOR_ROSTER_BIN, "deal", Text(dir / "User.ini"),
                                         Text(dir / "lib")};
        argv.insert(argv.end(), options.begin(), options.end());
        return RunProgram(argv);
    }
};

// Counts only lines that end in a newline: "a\nb" gives just "a", and an empty text gives no line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t pos = 0, end; (end = text.find('\n', pos)) != std::string::npos;
         pos = end + 1) {
        lines.push_back(text.substr(pos, end - pos));
    }
    return lines;
}

TEST(DealCommand, TheSameSeedDealsTheSameBotsIntoTheSlotsNamed) {
    // Two fixtures, so that both deals start from the same untouched User.ini.
    DealFixture a, b;
    const ProcessResult first = a.Deal({"--slots", "0-3,12", "--seed", "77"});
    // The options and the slot list are both turned round; neither order may change the deal.
    const ProcessResult second = b.Deal({"--seed", "77", "--slots", "12,0-3"});
    ASSERT_EQ(first.exitCode, 0) << first.errorOutput;
    // Each output line ends in the path of the bot's file, and the two temporary folders differ,
    // so their paths are cut out before the outputs are compared.
    const auto withoutFolder = [](std::string text, const TempDir& dir) {
        for (std::size_t at; (at = text.find(Text(dir.path()))) != std::string::npos;) {
            text.erase(at, Text(dir.path()).size());
        }
        return text;
    };
    EXPECT_EQ(withoutFolder(first.output, a.dir), withoutFolder(second.output, b.dir));
    EXPECT_EQ(ReadBytes(a.dir / "User.ini"), ReadBytes(b.dir / "User.ini"));
    EXPECT_NE(first.errorOutput.find("--seed 77"), std::string::npos) << first.errorOutput;

    const std::vector<std::string> lines = Lines(first.output);
    ASSERT_EQ(lines.size(), 5u);
    const std::string before = ReadBytes(FixturePath("User.ini"));
    const std::string after = ReadBytes(a.dir / "User.ini");
    std::vector<std::string> changed;
    for (const std::string& line : lines) {
        const std::string slot = line.substr(0, line.find('\t'));
        changed.push_back(slot);
        // The name lies between the first two tabs. In "12\tFirst5\t..." the slot has 2
        // characters, the name begins at 3 and the second tab is at 9, so its length is 9 - 2 - 1
        // = 6.
        const std::string name =
            line.substr(slot.size() + 1, line.find('\t', slot.size() + 1) - slot.size() - 1);
        // GameReads gives a slot's values as the game would read them, the name at index 1 and in
        // quotes.
        EXPECT_EQ(GameReads(after)[std::stoi(slot)][1], "'" + name + "'");
        // The prefix of a name tells which file it was written to, so the path at the end of the
        // line can be checked against it.
        EXPECT_TRUE(line.ends_with(name.starts_with("First") ? "first.kbo" : "second.kbo")) << line;
    }
    // The slots are printed in ascending order, also for the second run, which named 12 first.
    EXPECT_EQ(changed, (std::vector<std::string>{"0", "1", "2", "3", "12"}));
    // Only the dealt slots change for the game; the settings stay.
    for (const std::string& key : GameDifferences(GameReads(before), GameReads(after))) {
        // The slot number is cut from between the brackets of the key that differs.
        const std::string slot = key.substr(key.find('[') + 1, key.find(']') - key.find('[') - 1);
        EXPECT_NE(std::find(changed.begin(), changed.end(), slot), changed.end()) << key;
    }
    EXPECT_EQ(GameReadsSettings(after), GameReadsSettings(before));

    const ProcessResult other = DealFixture().Deal({"--slots", "0-3,12", "--seed", "78"});
    EXPECT_NE(other.output, first.output);
}

TEST(DealCommand, ABotKeepsTheValuesOfItsOwnFilesSlot) {
    DealFixture f;
    // With only second.kbo left, slot 20 must get one of its bots whatever the seed picks.
    std::filesystem::remove(f.dir / "lib" / "first.kbo");
    const ProcessResult result = f.Deal({"--slots", "20", "--seed", "1"});
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
    const BotTable bots = LoadRosterTable(Text(f.dir / "User.ini"), StartedRoster());
    EXPECT_TRUE(bots[20].Name.starts_with("Second"));
    // The bot comes from one of the slots 10 to 17 and lands in 20, so the skill of 3 shows that
    // its values move along with its name.
    EXPECT_EQ(bots[20].Skill, FloatToReal6(3.0L));
}

TEST(DealCommand, TooSmallALibraryDealsEachNameOnceAndSaysSo) {
    DealFixture f;
    std::filesystem::remove(f.dir / "lib" / "first.kbo");
    // "Red" is no number, so this file does not load. It is reported with its line, but the deal
    // goes on with the other file and still ends with 0.
    WriteBytes(f.dir / "lib" / "broken.kbo", kBotSectionHeader + "BotTeams[2]=Red\n");
    const ProcessResult result = f.Deal({"--seed", "9"});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    const std::vector<std::string> lines = Lines(result.output);
    // Without --slots all 32 slots are to be filled, but there are only 8 names: slots 0 to 7 get
    // one each, and none is dealt twice.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_TRUE(lines[7].starts_with("7\t")) << lines[7];
    EXPECT_NE(
        result.errorOutput.find("names in the library not in the roster yet: 8, for 32 slots"),
        std::string::npos)
        << result.errorOutput;
    EXPECT_NE(result.errorOutput.find("broken.kbo, line 2: BotTeams[2]"), std::string::npos)
        << result.errorOutput;
    // Slots 8 and on keep the game's own bots of the file.
    const GameView after = GameReads(ReadBytes(f.dir / "User.ini"));
    EXPECT_EQ(after[8][1], GameReads(ReadBytes(FixturePath("User.ini")))[8][1]);
}

TEST(DealCommand, ASlotLeftOverKeepsItsNameForItself) {
    DealFixture f;
    std::filesystem::remove_all(f.dir / "lib");
    std::filesystem::create_directories(f.dir / "lib");
    // Slot 31 of the fixture's User.ini already holds Kragoth. Only one new name is left, so the
    // deal ends after slot 0 and slot 31 keeps its bot; dealing Kragoth as well would put the name
    // into the roster twice.
    WriteBytes(f.dir / "lib" / "two.kbo",
               kBotSectionHeader + "BotNames[0]=Kragoth\nBotNames[1]=Newbie\n");
    const ProcessResult result = f.Deal({"--seed", "3"});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    const std::vector<std::string> lines = Lines(result.output);
    ASSERT_EQ(lines.size(), 1u) << result.output;
    EXPECT_TRUE(lines[0].starts_with("0\tNewbie\t")) << lines[0];
    EXPECT_NE(result.errorOutput.find("not in the roster yet: 1, for 32 slots"), std::string::npos)
        << result.errorOutput;
    const GameView after = GameReads(ReadBytes(f.dir / "User.ini"));
    std::set<std::string> names;
    for (int slot = 0; slot < 32; ++slot) {
        std::string name = after[slot][1];
        for (char& c : name) {
            // tolower is undefined for negative values, which a plain char may hold, hence the
            // cast to unsigned char first.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // insert reports false for a name already in the set; lower case makes two names that
        // differ only in letter case count as one, as they do for the game.
        EXPECT_TRUE(names.insert(name).second) << "slot " << slot << ": " << name;
    }
}

TEST(DealCommand, ProblemsLeaveTheFileAsItWas) {
    struct Case {
        std::vector<std::string> argv;  // after "deal"
        int exitCode;
        std::string errorPart;
    };
    DealFixture f;
    const std::string file = Text(f.dir / "User.ini");
    WriteBytes(f.dir / "empty.kbo", kBotSectionHeader);
    // Kragoth is slot 31's bot of the file; slot 31 would keep it, so no name is free.
    WriteBytes(f.dir / "taken.kbo", kBotSectionHeader + "BotNames[0]=KRAGOTH\n");
    // Exit code 2 stands for a wrong command line and 1 for a library or roster that cannot be
    // used. Slots run from 0 to 31, so "0-32" is one too many.
    const Case cases[] = {
        {{file}, 2, "deal takes FILE LIBRARY"},
        {{file, Text(f.dir / "lib"), "--slots", "0-32"}, 2, "--slots '0-32'"},
        {{file, Text(f.dir / "lib"), "--seed", "-1"}, 2, "--seed '-1'"},
        {{file, Text(f.dir / "lib"), "--seed"}, 2, "--seed needs a value"},
        {{file, Text(f.dir / "lib"), "--shuffle"}, 2, "no option '--shuffle'"},
        {{file, Text(f.dir / "empty.kbo")}, 1, "the library holds no bots"},
        {{file, Text(f.dir / "taken.kbo"), "--seed", "3"},
         1,
         "every name in the library is in the roster already"},
        // A mistyped folder: what is wrong, then that nothing was dealt.
        {{file, Text(f.dir / "lbi")},
         1,
         "lbi: the file does not exist\nzandor-roster: the library holds no bots"},
        {{Text(f.dir / "missing.ini"), Text(f.dir / "lib")}, 1, "does not exist"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv = {ZANDOR_ROSTER_BIN, "deal"};
        argv.insert(argv.end(), c.argv.begin(), c.argv.end());
        const ProcessResult result = RunProgram(argv);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.errorPart;
        EXPECT_NE(result.errorOutput.find(c.errorPart), std::string::npos) << result.errorOutput;
        // Compared after each case, since all of them share one User.ini and a write by an early
        // case would otherwise be blamed on a later one.
        EXPECT_EQ(ReadBytes(f.dir / "User.ini"), ReadBytes(FixturePath("User.ini")));
    }
    // The deal into a missing file must fail without creating it.
    EXPECT_FALSE(std::filesystem::exists(f.dir / "missing.ini"));
}

}  // namespace
}  // namespace zandor
