// SPDX-License-Identifier: MIT
#include <algorithm>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "../roster/real6_hex.h"
#include "files/roster_file.h"
#include "files/system/file_errors.h"
#include "files/system/file_io.h"
#include "game_view.h"
#include "roster/errors.h"
#include "roster/fields.h"
#include "roster/numbers/int_text.h"
#include "roster/numbers/number_text.h"
#include "roster/stock_roster.h"
#include "roster/text/charset.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;

// Loads and saves rosters through files in a temporary folder and judges the outcome by the bytes
// on disk, by what GameReads makes of them, and by loading the file again. The usual path is to
// write the starting bytes, load them over a StartedRoster, change some fields, save to the same
// file and compare. Tables supply the edits and the entries that do not convert, and the tests
// near the end check that a refused load leaves the roster, and a refused save the folder, as it
// was. Lines cuts a file at one given line end for such comparisons.
std::vector<std::string> Lines(const std::string& bytes, const std::string& eol) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Without a further line end, find gives npos and min turns it into the end of the text,
        // so an unfinished last line still counts. A file that does end in a line end yields no
        // empty line after it.
        const std::size_t end = std::min(bytes.find(eol, pos), bytes.size());
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end + eol.size();
    }
    return lines;
}

// A save into a new User.ini writes the header and, in key-table order, the entries whose value
// differs from the game's own: a roster the game would read just as it is needs no entry.
TEST(SaveRoster, NewFileHoldsOnlyWhatDiffersFromTheGamesOwnBots) {
    TempDir dir;
    SaveRosterTo(Text(dir / "new.ini"), StartedRoster());
    const std::string saved = ReadBytes(dir / "new.ini");
    EXPECT_TRUE(
        saved.starts_with("[Botpack.ChallengeBotInfo]\r\nBotFaces[0]=\r\nBotFaces[1]=\r\n"));
    EXPECT_NE(saved.find("BotAccuracy[18]=0\r\n"), std::string::npos);  // the game's is 0.9
    EXPECT_EQ(saved.find("BotAccuracy[0]="), std::string::npos);        // the game's is 0

    // The game reads every bot empty: no text, team 0, every number 0, not jumpy.
    GameView empty;
    for (auto& bot : empty) {
        bot.fill("''");
        bot[2] = "0i";
        bot[13] = "0b";
        std::fill(bot.begin() + 6, bot.begin() + 12, "0f");
    }
    EXPECT_EQ(GameReads(saved), empty);
    // And no entry is there that the game would read the same without.
    const std::vector<std::string> lines = Lines(saved, "\r\n");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string without;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            without += j == i ? "" : lines[j] + "\r\n";
        }
        EXPECT_NE(GameReads(without), empty) << lines[i] << " is not needed";
    }

    Roster loaded = StartedRoster();
    LoadRosterFrom(Text(dir / "new.ini"), loaded);
    EXPECT_EQ(loaded.BotRoster, BotTable{});
}

TEST(LoadRoster, AFileWithoutBotSectionGivesTheGamesOwnBots) {
    TempDir dir;
    WriteBytes(dir / "other.ini", "[Engine.Engine]\nx=1\n");
    WriteBytes(dir / "empty.ini", "");
    for (const std::string source : {"other.ini", "empty.ini"}) {
        Roster roster = StartedRoster();
        LoadRosterFrom(Text(dir / source), roster);
        EXPECT_EQ(roster.BotRoster, StockRoster());
        EXPECT_EQ(roster.BotRoster[0].Name, "Archon");
        const std::string before = ReadBytes(dir / source);
        // The loaded roster equals the game's own, so the save finds no entry to write and does
        // not even add a section, not to the empty file either.
        SaveRosterTo(Text(dir / source), roster);
        EXPECT_EQ(ReadBytes(dir / source), before) << "nothing the game would read otherwise";
    }
}

// A byte-order mark right before the bot section's header hides the section from the game:
// a User.ini loads the game's own bots and says why; a bot file is refused, naming the mark.
TEST(LoadRoster, AMarkBeforeTheBotSectionIsNamedAsTheReason) {
    TempDir dir;
    const std::string marked = "\xEF\xBB\xBF" + kBotSectionHeader + "BotNames[0]=Hidden\n";
    const struct {
        std::string bytes;
        std::size_t line;  // of the mark's note; 0 for none
    } cases[] = {
        {marked, 1},
        {"[Engine.Engine]\r\nx=1\r\n" + marked, 3},
        {"\xEF\xBB\xBF[Engine.Engine]\nx=1\n", 0},  // no bot section behind a mark
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        WriteBytes(dir / "User.ini", c.bytes);
        std::vector<ReadingNote> notes;
        const RosterContents read =
            LoadRoster(Text(dir / "User.ini"), StartedRoster(), SectionNeed::Optional, &notes);
        EXPECT_EQ(read.Bots[0].Name, "Archon");  // what the game plays
        const bool noted = std::any_of(notes.begin(), notes.end(), [&](const ReadingNote& n) {
            return n.shape == ReadingNote::Shape::MarkBeforeHeader && n.line == c.line;
        });
        EXPECT_EQ(noted, c.line != 0);

        WriteBytes(dir / "bots.kbo", c.bytes);
        try {
            LoadRoster(Text(dir / "bots.kbo"), StartedRoster(), SectionNeed::Required);
            ADD_FAILURE() << "loaded";
        } catch (const ReadError& error) {
            EXPECT_EQ(error.Problem(),
                      c.line != 0 ? ReadProblem::MarkBeforeBotSection : ReadProblem::NoBotSection);
        }
    }
}

// The shipped game's User.ini lists only five rows; the game plays its own values for the
// rest, and so must the roster show them.
TEST(LoadRoster, TheGamesUserIniGivesTheGamesOwnPersonalities) {
    Roster roster = StartedRoster();
    LoadRosterFrom(Text(FixturePath("User.ini")), roster);
    const BotData& tamerlane = roster.BotRoster[18];
    EXPECT_EQ(tamerlane.Name, "Tamerlane");
    EXPECT_EQ(FloatToFileText(Real6ToFloat(tamerlane.Accuracy)), "0.899999999999636");
    EXPECT_EQ(Real6ToFloat(tamerlane.CombatStyle), -0.5L);
    EXPECT_EQ(tamerlane.Alertness, FloatToReal6(FileTextToFloat("-0.3")));
    EXPECT_EQ(Real6ToFloat(tamerlane.Camping), 1.0L);
    EXPECT_EQ(tamerlane.FavWeapon, "Botpack.SniperRifle");
    EXPECT_EQ(Real6ToFloat(roster.BotRoster[24].Accuracy), 1.0L);
    EXPECT_EQ(roster.BotRoster[30].Jumpy, 1);
}

// A roster saved as it was loaded leaves the file byte for byte as it was, whatever form its
// values are written in: the game's own ("0.900000", quotes, CRLF), blanks, odd letter case.
TEST(SaveRoster, UnchangedRosterLeavesEveryByte) {
    TempDir dir;
    const std::vector<std::string> files = {
        ReadBytes(FixturePath("User.ini")),
        "[Botpack.ChallengeBotInfo]\r\nBotAccuracy[18]=0.900000\r\nBotNames[2]=\"Alarik\"\r\n"
        "botskills[3]= 1.50 \r\nCombatStyle[4]=0,5\r\nBotTeams[5]=300\r\nCamping[6]=-0\r\n",
        "[Other]\nkey=value",
        "",
    };
    for (const std::string& bytes : files) {
        WriteBytes(dir / "User.ini", bytes);
        WriteBytes(dir / "Copy.ini", bytes);
        Roster roster = StartedRoster();
        LoadRosterFrom(Text(dir / "User.ini"), roster);
        SaveRosterTo(Text(dir / "User.ini"), roster);
        EXPECT_EQ(ReadBytes(dir / "User.ini"), bytes);

        // A copy takes bots only from a file that holds them.
        const ProcessResult copy =
            RunProgram({ZANDOR_ROSTER_BIN, "copy", Text(dir / "User.ini"), Text(dir / "Copy.ini")});
        const bool hasBots = bytes.find("[Botpack.ChallengeBotInfo]") != std::string::npos;
        // Both files hold the same bytes, so a copy that works must leave the target as it is,
        // just as a refused one does; only the exit code tells them apart: 0 with a bot section, 1
        // without.
        EXPECT_EQ(copy.exitCode, hasBots ? 0 : 1) << copy.errorOutput;
        EXPECT_EQ(ReadBytes(dir / "Copy.ini"), bytes);
    }
}

struct RosterEdit {
    const char* name;
    std::function<void(BotTable&)> change;
    std::vector<std::string> gameSees;  // the values the game reads otherwise afterwards
    // Counts the lines of the saved file that have no equal in the original, so a replaced line
    // counts once.
    int changedLines;
};

// GoogleTest finds this overload by its name and prints the case with it; otherwise it would show
// the raw bytes of the struct.
void PrintTo(const RosterEdit& edit, std::ostream* out) {
    *out << edit.name;
}

class SaveOfAnEdit : public testing::TestWithParam<RosterEdit> {};

// Judged by what the game reads: a save changes for the game exactly what was edited, and
// only the lines that hold it.
TEST_P(SaveOfAnEdit, ChangesForTheGameExactlyWhatWasEdited) {
    TempDir dir;
    const std::string original = ReadBytes(FixturePath("User.ini"));
    WriteBytes(dir / "User.ini", original);
    Roster roster = StartedRoster();
    LoadRosterFrom(Text(dir / "User.ini"), roster);
    GetParam().change(roster.BotRoster);
    SaveRosterTo(Text(dir / "User.ini"), roster);
    const std::string saved = ReadBytes(dir / "User.ini");

    EXPECT_EQ(GameDifferences(GameReads(original), GameReads(saved)), GetParam().gameSees);
    std::vector<std::string> before = Lines(original, "\n");
    std::vector<std::string> after = Lines(saved, "\n");
    // Each saved line that is found in the original uses up one copy there, so repeated lines are
    // matched one to one. The comma expression makes the result true after the erase, and && keeps
    // the erase from running on the end iterator. What stays in "after" is new or changed.
    std::erase_if(after, [&](const std::string& line) {
        const auto found = std::find(before.begin(), before.end(), line);
        return found != before.end() && (before.erase(found), true);
    });
    EXPECT_EQ(static_cast<int>(after.size()), GetParam().changedLines);

    Roster reloaded = StartedRoster();
    LoadRosterFrom(Text(dir / "User.ini"), reloaded);
    EXPECT_EQ(reloaded.BotRoster, roster.BotRoster);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveOfAnEdit,
    testing::Values(RosterEdit{"Nothing", [](BotTable&) {}, {}, 0},
                    RosterEdit{"RenameTamerlane",
                               [](BotTable& bots) { bots[18].Name = "Timur"; },
                               {"BotNames[18]"},
                               1},
                    RosterEdit{"TamerlanesAccuracyToZero",
                               [](BotTable& bots) { bots[18].Accuracy = Real6{}; },
                               {"BotAccuracy[18]"},
                               1},
                    RosterEdit{"TheGamesOwnValueAddsNothing",
                               [](BotTable& bots) {
                                   bots[18].Accuracy = FloatToReal6(FileTextToFloat("0.9"));
                                   bots[3].Voice = "";
                               },
                               {},
                               0},
                    RosterEdit{"MovedBotsCarryTheirPersonalities",
                               [](BotTable& bots) { MoveBot(bots, 18, 17); },
                               {"BotFaces[17]",        "BotFaces[18]",        "BotNames[17]",
                                "BotNames[18]",        "BotTeams[17]",        "BotTeams[18]",
                                "BotClasses[17]",      "BotClasses[18]",      "BotSkins[17]",
                                "BotSkins[18]",        "BotAccuracy[17]",     "BotAccuracy[18]",
                                "CombatStyle[17]",     "CombatStyle[18]",     "Alertness[17]",
                                "Alertness[18]",       "Camping[17]",         "Camping[18]",
                                "StrafingAbility[17]", "StrafingAbility[18]", "FavoriteWeapon[17]",
                                "FavoriteWeapon[18]"},
                               22}),
    [](const auto& edit) { return edit.param.name; });

TEST(LoadRoster, PresentEntriesLoadAndMissingOnesTakeTheDefaults) {
    TempDir dir;
    WriteBytes(dir / "part.ini",
               "[botpack.challengebotinfo]\n"
               "BotNames[0]=Archon\n"
               "BOTTEAMS[0]=300\n"
               "BotTeams[1]=-1\n"
               "BotTeams[2]=256\n"
               "BotJumpy[0]=2\n"
               "BotSkills[0]=0.2\n"
               "BotAccuracy[0]=1,5\n"
               "BotNames[1]=a=b\n"
               "BotNames[2]=" +
                   std::string(2000, 'n') +
                   "\n"
                   "VoiceType[3]=\n");
    Roster roster = StartedRoster();
    LoadRosterFrom(Text(dir / "part.ini"), roster);
    const BotTable& bots = roster.BotRoster;
    EXPECT_EQ(bots[0].Name, "Archon");
    EXPECT_EQ(bots[0].Team, 300);  // a team is a 32-bit whole number for the game
    EXPECT_EQ(bots[1].Team, -1);
    EXPECT_EQ(bots[2].Team, 256);
    EXPECT_EQ(bots[0].Jumpy, 2);
    EXPECT_EQ(FloatToFileText(Real6ToFloat(bots[0].Skill)), "0.200000000000045");
    EXPECT_EQ(Real6ToFloat(bots[0].Accuracy), 1.0L);  // the game ends a number at a comma
    EXPECT_EQ(bots[1].Name, "a=b");
    EXPECT_EQ(bots[2].Name, std::string(1023, 'n'));
    EXPECT_EQ(bots[3].Voice, "");
    EXPECT_EQ(bots[0].Face, "CommandoSkins.Blake");  // the game's own values
    EXPECT_EQ(bots[3].Name, "Dessloch");
    EXPECT_EQ(bots[3].Team, 1);
    EXPECT_EQ(bots[18].FavWeapon, "Botpack.SniperRifle");

    // Saved as loaded, every entry already holds its value: nothing is written.
    const std::string before = ReadBytes(dir / "part.ini");
    SaveRosterTo(Text(dir / "part.ini"), roster);
    EXPECT_EQ(ReadBytes(dir / "part.ini"), before);
    roster.BotRoster[0].Team = 45;
    roster.BotRoster[1].Name = "a=c";
    SaveRosterTo(Text(dir / "part.ini"), roster);
    const std::string saved = ReadBytes(dir / "part.ini");
    for (const char* line : {"BOTTEAMS[0]=45\n", "BotTeams[1]=-1\n", "BotNames[1]=a=c\n"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line;
    }
}

struct BadEntry {
    const char* line;
    const char* key;  // as the file spells it
    const char* text;
    ValueProblem problem;
};

class LoadRosterFailure : public testing::TestWithParam<BadEntry> {};

// A load is all or nothing: a text that does not convert leaves the roster as it was. The
// message names the file, the line (lines end at CR LF, LF or a lone CR) and the entry.
TEST_P(LoadRosterFailure, LeavesTheRosterUntouched) {
    TempDir dir;
    WriteBytes(dir / "bad.ini",
               std::string("[Other]\r\n\r\n[Botpack.ChallengeBotInfo]\rBotNames[0]=New\n") +
                   GetParam().line + "\n");
    Roster roster = StartedRoster();
    // Values that neither the file nor the game's own bots would give here, so that any
    // overwriting shows.
    roster.BotRoster[0].Name = "Old";
    roster.BotRoster[5].Skill = FloatToReal6(2.0L);
    const BotTable before = roster.BotRoster;
    try {
        LoadRosterFrom(Text(dir / "bad.ini"), roster);
        ADD_FAILURE() << "loaded " << GetParam().line;
    } catch (const EntryError& error) {
        EXPECT_EQ(error.FullPath(), Text(dir / "bad.ini"));
        ASSERT_EQ(error.Entries().size(), 1u);
        const EntryError::BadEntry& entry = error.Entries().front();
        EXPECT_EQ(entry.line, 5u);
        // The error gives the key in the usual letter case, whatever the file has: camping[7] is
        // reported as Camping[7].
        EXPECT_EQ(entry.key, GetParam().key);
        EXPECT_EQ(entry.text, GetParam().text);
        EXPECT_EQ(entry.problem, GetParam().problem);
    }
    EXPECT_EQ(roster.BotRoster, before);
}

// An entry that is there but empty is an error for a number, not a missing entry that takes the
// default. 1E39 is beyond the range of a 32-bit float, about 3.4E38, and 99999999999 beyond that
// of a 32-bit whole number, 2147483647; each has its own problem code.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadRosterFailure,
    testing::Values(BadEntry{"BotTeams[3]=", "BotTeams[3]", "", ValueProblem::NotAnInteger},
                    BadEntry{"BotJumpy[31]=yes", "BotJumpy[31]", "yes", ValueProblem::NotAnInteger},
                    BadEntry{"camping[7]=1.5abc", "Camping[7]", "1.5abc", ValueProblem::NotAFloat},
                    BadEntry{"StrafingAbility[0]=1.5.2", "StrafingAbility[0]", "1.5.2",
                             ValueProblem::NotAFloat},
                    BadEntry{"BotSkills[9]=1E39", "BotSkills[9]", "1E39",
                             ValueProblem::FloatOverflow},
                    BadEntry{"BotTeams[2]=99999999999", "BotTeams[2]", "99999999999",
                             ValueProblem::FloatOperation}));

// One load tells every entry that does not convert, in the order of the lines, whatever the
// order of the fields.
TEST(LoadRosterFailure, NamesEveryEntryThatDoesNotConvert) {
    TempDir dir;
    WriteBytes(dir / "bad.ini",
               "[Botpack.ChallengeBotInfo]\nBotSkills[4]=x\nBotNames[0]=Fine\nBotTeams[1]=\n"
               "BotTeams[0]=Red\n");
    Roster roster = StartedRoster();
    try {
        LoadRosterFrom(Text(dir / "bad.ini"), roster);
        ADD_FAILURE() << "loaded";
    } catch (const EntryError& error) {
        ASSERT_EQ(error.Entries().size(), 3u);
        EXPECT_EQ(error.Entries()[0].key, "BotSkills[4]");
        EXPECT_EQ(error.Entries()[0].line, 2u);
        EXPECT_EQ(error.Entries()[1].key, "BotTeams[1]");
        EXPECT_EQ(error.Entries()[1].line, 4u);
        EXPECT_EQ(error.Entries()[2].key, "BotTeams[0]");
        EXPECT_EQ(error.Entries()[2].line, 5u);
    }
}

Roster RandomRoster(std::mt19937& random) {
    Roster roster = StartedRoster();
    const auto text = [&] {
        // Characters of any script (the file is plain ASCII: it takes UTF-8 for them). A
        // read removes quotes at both ends and stops at a line end or a NUL: keep those off.
        std::u32string characters;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            const char32_t c = random() % 8 == 0
                                   ? static_cast<char32_t>(0x10000 + random() % 0x1000)
                                   : static_cast<char32_t>(1 + random() % 0x7FF);
            characters += c == U'\r' || c == U'\n' ? U'x' : c;
        }
        if (!characters.empty()) {
            characters.front() = U'a';
            characters.back() = U'z';
        }
        const std::string value = Utf32ToUtf8(characters);
        return value;
    };
    for (BotData& bot : roster.BotRoster) {
        for (const Field& row : kFields) {
            if (row.text != nullptr) {
                bot.*row.text = text();
            } else if (row.whole != nullptr) {
                bot.*row.whole = static_cast<std::int32_t>(random());
            } else if (row.byte != nullptr) {
                bot.*row.byte = static_cast<std::uint8_t>(random());
            } else {
                Real6 value;
                for (auto& byte : value.bytes) {
                    byte = static_cast<std::uint8_t>(random());
                }
                bot.*row.number = FloatToReal6(Real6ToFloat(value));
            }
        }
    }
    return roster;
}

TEST(SaveRoster, SaveThenLoadGivesBackTheSameRoster) {
    TempDir dir;
    std::mt19937 random(7);
    std::filesystem::copy_file(FixturePath("User.ini"), dir / "User.ini");
    // The rounds share one file: from the second on, a save has to replace the entries of the
    // round before. The ASSERT stops at the first round that fails, as later ones build on its
    // file.
    for (int round = 0; round < 5; ++round) {
        const Roster saved = RandomRoster(random);
        SaveRosterTo(Text(dir / "User.ini"), saved);
        Roster loaded = StartedRoster();
        LoadRosterFrom(Text(dir / "User.ini"), loaded);
        ASSERT_EQ(loaded.BotRoster, saved.BotRoster) << round;
    }
}

// Bot entries are the only lines a save may change or add.
bool IsBotEntry(const std::string& line) {
    // Searching backwards from position 0 can match only at the start of the line, and letter case
    // counts.
    for (const Field& row : kFields) {
        if (line.rfind(row.prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

TEST(SaveRoster, IntoTheGamesUserIniChangesOnlyBotEntries) {
    TempDir dir;
    const std::string original = ReadBytes(FixturePath("User.ini"));
    WriteBytes(dir / "User.ini", original);
    Roster roster = StartedRoster();
    LoadRosterFrom(Text(dir / "User.ini"), roster);
    roster.BotRoster[3].Name = "Renamed";
    roster.BotRoster[3].Voice = "BotPack.VoiceMaleTwo";
    SaveRosterTo(Text(dir / "User.ini"), roster);
    const std::string saved = ReadBytes(dir / "User.ini");

    std::vector<std::string> before = Lines(original, "\n");
    std::vector<std::string> after = Lines(saved, "\n");
    std::erase_if(before, IsBotEntry);
    std::vector<std::string> afterOthers = after;
    std::erase_if(afterOthers, IsBotEntry);
    EXPECT_EQ(afterOthers, before);
    EXPECT_EQ(saved.back(), original.back()) << "no line end added at the end of the file";

    // The section keeps its three other entries in place and gains the one entry that now
    // differs from the game's own value.
    const auto header = std::find(after.begin(), after.end(), "[Botpack.ChallengeBotInfo]");
    // The section ends at the next line that starts with a bracket. Lines are cut at LF and
    // compared whole, so the fixture must have no CR in front of its line ends.
    const auto next = std::find_if(header + 1, after.end(),
                                   [](const std::string& line) { return line.rfind('[', 0) == 0; });
    ASSERT_NE(next, after.end());
    // The file lists five fields for all 32 slots, which makes 160 entries. The new name replaces
    // one of them in place, and the voice, whose field is not listed, adds the 161st.
    EXPECT_EQ(std::count_if(header + 1, next, IsBotEntry), 5 * 32 + 1);
    EXPECT_EQ(std::count_if(next, after.end(), IsBotEntry), 0);
    // The indexes count from the section header, so an entry put in further up would shift both
    // lines and fail here.
    EXPECT_EQ(header[33], "bAdjustSkill=False");
    EXPECT_EQ(header[132], "BotSkins[0]=" + roster.BotRoster[0].Skin) << "rows keep places";
    EXPECT_NE(std::find(header, next, "BotNames[3]=Renamed"), next);
    EXPECT_NE(std::find(header, next, "VoiceType[3]=BotPack.VoiceMaleTwo"), next);

    Roster reloaded = StartedRoster();
    LoadRosterFrom(Text(dir / "User.ini"), reloaded);
    EXPECT_EQ(reloaded.BotRoster, roster.BotRoster);
}

// Loading defaults from a file that is not there would put 32 default bots over the player's
// roster at the next save: a file that cannot be read is an error naming it and why.
TEST(LoadRoster, WhatCannotBeReadIsAnErrorAndChangesNothing) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.ini");
    WriteBytes(dir / "utf16.ini", std::string("\xFE\xFF\0[\0B\0]", 8));
    WriteBytes(dir / "huge.ini", "[Botpack.ChallengeBotInfo]\nBotNames[0]=Huge\n");
    std::filesystem::resize_file(dir / "huge.ini", kMaxFileSize + 1);  // sparse: costs no disk
    std::vector<std::pair<std::filesystem::path, ReadProblem>> cases = {
        {dir / "missing.ini", ReadProblem::NotFound},
        {dir / "no-such-folder" / "User.ini", ReadProblem::NotFound},
        {dir / "folder.ini", ReadProblem::Folder},
        {dir / "utf16.ini", ReadProblem::Utf16},
        {dir / "huge.ini", ReadProblem::TooLarge},
    };
    for (const std::filesystem::path& device : NonRegularFiles(dir)) {
        cases.emplace_back(device, ReadProblem::NotAFile);
    }
    for (const auto& [path, reason] : cases) {
        Roster roster = StartedRoster();
        roster.BotRoster[7].Name = "Kept";
        const BotTable before = roster.BotRoster;
        try {
            LoadRosterFrom(Text(path), roster);
            ADD_FAILURE() << path << " loaded";
        } catch (const ReadError& error) {
            EXPECT_EQ(error.FullPath(), Text(std::filesystem::absolute(path)));
            EXPECT_EQ(error.Problem(), reason) << path;
        }
        EXPECT_EQ(roster.BotRoster, before) << path;
    }
}

TEST(LoadRoster, ReadErrorNamesTheFullPath) {
    TempDir dir;
    const auto cwd = std::filesystem::current_path();
    // The file is then named relative to this folder, so the full path in the error has to come
    // from the loader. The current folder belongs to the whole process and is put back at the end;
    // ADD_FAILURE does not leave the test, so that line is reached after it too.
    std::filesystem::current_path(dir.path());
    Roster roster = StartedRoster();
    try {
        LoadRosterFrom("Usr.ini", roster);
        ADD_FAILURE();
    } catch (const ReadError& error) {
        EXPECT_EQ(error.FullPath(), Text(dir / "Usr.ini"));
        EXPECT_EQ(error.Problem(), ReadProblem::NotFound);
    }
    std::filesystem::current_path(cwd);
}

TEST(SaveRoster, RefusesWhatItCannotSafelyRewrite) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.ini");
    const std::string utf16("\xFE\xFF\0[\0B\0]", 8);
    WriteBytes(dir / "utf16.ini", utf16);
    WriteBytes(dir / "huge.ini", "[Botpack.ChallengeBotInfo]\n");
    std::filesystem::resize_file(dir / "huge.ini", kMaxFileSize + 1);
    std::vector<std::pair<std::filesystem::path, WriteProblem>> refused;
    for (const std::filesystem::path& path : NonRegularFiles(dir)) {
        refused.emplace_back(path, WriteProblem::NotAFile);
    }
    refused.emplace_back(dir / "folder.ini", WriteProblem::NotAFile);
    refused.emplace_back(dir / "utf16.ini", WriteProblem::Unreadable);
    refused.emplace_back(dir / "huge.ini", WriteProblem::Unreadable);
    refused.emplace_back(dir / "missing" / "x.ini", WriteProblem::FolderMissing);
    const auto names = dir.Names();
    for (const auto& [path, reason] : refused) {
        try {
            SaveRosterTo(Text(path), StartedRoster());
            ADD_FAILURE() << path;
        } catch (const WriteError& error) {
            EXPECT_EQ(error.FullPath(), Text(std::filesystem::absolute(path)));
            EXPECT_EQ(error.Problem(), reason) << path;
        }
    }
    EXPECT_EQ(ReadBytes(dir / "utf16.ini"), utf16);
    EXPECT_EQ(dir.Names(), names) << "nothing left behind";
}

// A text with a line break or a NUL would end its line early (or be cut when read back) and
// put lines of its own into the file.
TEST(SaveRoster, RefusesTextsThatNoEntryCanHold) {
    using namespace std::string_literals;
    TempDir dir;
    const std::string original = ReadBytes(FixturePath("User.ini"));
    WriteBytes(dir / "User.ini", original);
    const auto names = dir.Names();
    // The s suffix matters for the last text: as a plain literal it would end at the NUL and be
    // just "a", which can be saved.
    for (const std::string& text : {"Pasted\r\nBotTeams[1]=xyz"s, "a\nb"s, "a\rb"s, "a\0b"s}) {
        Roster roster = StartedRoster();
        roster.BotRoster[5].Voice = text;
        try {
            SaveRosterTo(Text(dir / "User.ini"), roster);
            ADD_FAILURE() << "saved a value with a line break or NUL";
        } catch (const WriteError& error) {
            EXPECT_EQ(error.FullPath(), Text(dir / "User.ini"));
            EXPECT_EQ(error.Problem(), WriteProblem::LineBreak);
        }
        // Checked after each text, so that a failure belongs to the text that caused it.
        EXPECT_EQ(ReadBytes(dir / "User.ini"), original);
        EXPECT_EQ(dir.Names(), names) << "nothing left behind";
    }
}

TEST(SaveRoster, WriteErrorNamesTheFullPath) {
    TempDir dir;
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    std::filesystem::create_directory("sub");
    try {
        // The target exists but is a folder, named relative to the current one, so the error must
        // give both the full path and the reason.
        SaveRosterTo("sub", StartedRoster());
        ADD_FAILURE();
    } catch (const WriteError& error) {
        EXPECT_EQ(error.FullPath(), Text(dir / "sub"));
        EXPECT_EQ(error.Problem(), WriteProblem::NotAFile);
    }
    std::filesystem::current_path(cwd);
}

}  // namespace
}  // namespace zandor
