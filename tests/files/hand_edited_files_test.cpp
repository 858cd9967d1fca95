// SPDX-License-Identifier: MIT
// Hand-edited files, judged by the game's own reading (game_view.h): a load shows what the game
// plays, and a save or a `set` of a change makes the game play exactly that change.
#include <gtest/gtest.h>

#include "files/roster_file.h"
#include "files/system/file_errors.h"
#include "hand_edited_shapes.h"
#include "roster/numbers/number_text.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;
using namespace std::string_literals;

class HandEditedFile : public testing::TestWithParam<HandEditedShape> {};

Roster Started() {
    Roster roster = GameRoster();
    return roster;
}

TEST_P(HandEditedFile, LoadsWhatTheGamePlays) {
    TempDir dir;
    WriteBytes(dir / "User.ini", GetParam().bytes);
    Roster roster = Started();
    LoadRosterFrom(Text(dir / "User.ini"), roster);
    EXPECT_EQ(ViewOfBots(roster.BotRoster), GameReads(GetParam().bytes));
}

TEST_P(HandEditedFile, ASaveChangesForTheGameExactlyWhatChanged) {
    TempDir dir;
    WriteBytes(dir / "User.ini", GetParam().bytes);
    Roster roster = Started();
    LoadRosterFrom(Text(dir / "User.ini"), roster);
    roster.BotRoster[kChangedSlot].Name = kChangedName;
    roster.BotRoster[kChangedSlot].Skill = FloatToReal6(1.5L);
    SaveRosterTo(Text(dir / "User.ini"), roster);
    const std::string after = ReadBytes(dir / "User.ini");
    EXPECT_EQ(GameReads(after), WithTheChange(GameReads(GetParam().bytes)))
        << GameDifferences(WithTheChange(GameReads(GetParam().bytes)), GameReads(after)).size();
    // What the game reads now loads again as the roster that was saved.
    Roster reloaded = Started();
    LoadRosterFrom(Text(dir / "User.ini"), reloaded);
    EXPECT_EQ(reloaded.BotRoster, roster.BotRoster);
}

TEST_P(HandEditedFile, SetChangesForTheGameExactlyWhatItNames) {
    TempDir dir;
    WriteBytes(dir / "User.ini", GetParam().bytes);
    const ProcessResult set =
        RunProgram({ZANDOR_ROSTER_BIN, "set", Text(dir / "User.ini"), std::to_string(kChangedSlot),
                    std::string("Name=") + kChangedName, "Skills=1.5"});
    ASSERT_EQ(set.exitCode, 0) << set.errorOutput;
    EXPECT_EQ(GameReads(ReadBytes(dir / "User.ini")), WithTheChange(GameReads(GetParam().bytes)));
}

// A save of what was loaded changes nothing the game reads, and no byte.
TEST_P(HandEditedFile, AnUnchangedSaveLeavesEveryByte) {
    TempDir dir;
    WriteBytes(dir / "User.ini", GetParam().bytes);
    Roster roster = Started();
    LoadRosterFrom(Text(dir / "User.ini"), roster);
    SaveRosterTo(Text(dir / "User.ini"), roster);
    EXPECT_EQ(ReadBytes(dir / "User.ini"), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HandEditedFile, testing::ValuesIn(HandEditedShapes()),
                         [](const auto& shape) { return std::string(shape.param.name); });

// Where a file reads otherwise than it looks, the load says where and what the game plays.
TEST(HandEditedFileNotes, NameTheLinesAndWhatTheGamePlays) {
    TempDir dir;
    WriteBytes(dir / "User.ini",
               "[Botpack.ChallengeBotInfo]\r\nBotNames[2]=Alarik\r\n BotNames[3]=Loose\r\n"
               "BotSkills[2]=1,5\r\nBotTeams[4]=$2\r\n[x]\r\n[Botpack.ChallengeBotInfo]\r\n"
               "BotNames[2]=Second\r\n[ Botpack.ChallengeBotInfo ]\r\n\0tail"s);
    Roster roster = Started();
    std::vector<ReadingNote> notes;
    LoadRosterFrom(Text(dir / "User.ini"), roster, SectionNeed::Optional, &notes);
    using Shape = ReadingNote::Shape;
    ASSERT_EQ(notes.size(), 7u);
    EXPECT_EQ(notes[0].shape, Shape::LooseKey);
    EXPECT_EQ(notes[0].line, 3u);
    EXPECT_EQ(notes[0].key, "BotNames[3]");
    EXPECT_EQ(notes[0].played, "Dessloch");
    EXPECT_EQ(notes[1].shape, Shape::EndsAtComma);
    EXPECT_EQ(notes[1].line, 4u);
    EXPECT_EQ(notes[1].played, "1");
    EXPECT_EQ(notes[2].shape, Shape::HexNotRead);
    EXPECT_EQ(notes[2].line, 5u);
    EXPECT_EQ(notes[3].shape, Shape::RepeatedSection);
    EXPECT_EQ(notes[3].line, 7u);
    EXPECT_EQ(notes[4].shape, Shape::RepeatedEntry);
    EXPECT_EQ(notes[4].line, 8u);
    EXPECT_EQ(notes[4].earlierLines, std::vector<std::size_t>{2});
    EXPECT_EQ(notes[4].played, "Second");
    EXPECT_EQ(notes[5].shape, Shape::LooseHeader);
    EXPECT_EQ(notes[5].line, 9u);
    EXPECT_EQ(notes[6].shape, Shape::TextEndsAtNul);
    EXPECT_EQ(notes[6].line, 10u);
}

// A bot file, and the source of a copy, must hold bots: random bytes or a web page are no
// roster, and a copy from one would reset the target's bots.
TEST(HandEditedFileNotes, ABotFileWithoutBotsIsRefused) {
    TempDir dir;
    WriteBytes(dir / "junk.kbo", "<html><body>404 Not Found</body></html>\n");
    WriteBytes(dir / "User.ini", "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=MyOwnBot\r\n");
    Roster roster = Started();
    EXPECT_THROW(LoadRosterFrom(Text(dir / "junk.kbo"), roster, SectionNeedOf("junk.kbo")),
                 ReadError);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"copy", Text(dir / "junk.kbo"), Text(dir / "User.ini")},
          std::vector<std::string>{"show", Text(dir / "junk.kbo")}}) {
        std::vector<std::string> argv = {ZANDOR_ROSTER_BIN};
        argv.insert(argv.end(), args.begin(), args.end());
        const ProcessResult result = RunProgram(argv);
        EXPECT_EQ(result.exitCode, 1) << args[0];
        EXPECT_NE(result.errorOutput.find("holds no bot section: not a bot file"),
                  std::string::npos)
            << result.errorOutput;
    }
    EXPECT_EQ(ReadBytes(dir / "User.ini"),
              "[Botpack.ChallengeBotInfo]\r\nBotNames[0]=MyOwnBot\r\n");
}

}  // namespace
}  // namespace zandor
