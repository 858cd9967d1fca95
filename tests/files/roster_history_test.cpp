// SPDX-License-Identifier: MIT
// Restore points: what every save keeps of the roster it replaces and the roster it writes,
// how much is kept, and what is found when another program wrote the file since.
#include <chrono>
#include <cstdio>

#include <gtest/gtest.h>

#include "files/bot_library.h"
#include "files/roster_file.h"
#include "files/roster_history.h"
#include "files/save_points.h"
#include "files/system/utf8_path.h"
#include "game_view.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// The saves of the test keep their points in a folder of its own, and none once it ends.
class Points : public ::testing::Test {
protected:
    void SetUp() override {
        history_ = std::make_shared<RosterHistory>(Text(dir_ / "History"), limits_);
        KeepRestorePointsIn(history_);
    }
    void TearDown() override { KeepRestorePointsIn(nullptr); }
    void Limit(HistoryLimits limits) {
        limits_ = limits;
        SetUp();
    }
    RosterContents Loaded(const fs::path& file) const {
        return LoadRoster(Text(file), StartedRoster());
    }
    std::vector<RestorePoint> PointsOf(const fs::path& file) const {
        return history_->Points(Text(file));
    }
    // Pushes the file's time after the newest point's, as another program's write would.
    static void WrittenLater(const fs::path& file) {
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
    }

    TempDir dir_;
    HistoryLimits limits_;
    std::shared_ptr<RosterHistory> history_;
};

std::size_t PointFileCount(const fs::path& folder) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        count += entry.path().extension() == ".kbo" ? 1 : 0;
    }
    return count;
}

Roster WithName(int slot, const std::string& name) {
    Roster roster = StartedRoster();
    roster.BotRoster = roster.DefaultBots;
    roster.BotRoster[slot].Name = name;
    return roster;
}

TEST_F(Points, ASaveKeepsTheRosterBeforeAndAfterAndNeverOneTwice) {
    const fs::path file = dir_ / "User.ini";
    WriteBytes(file, ReadBytes(FixturePath("User.ini")));
    const RosterContents original = Loaded(file);

    SaveRosterTo(Text(file), WithName(0, "First"));
    const RosterContents first = Loaded(file);
    SaveRosterTo(Text(file), WithName(0, "Second"));
    SaveRosterTo(Text(file), WithName(0, "Second"));  // changes nothing for the game

    const std::vector<RestorePoint> points = PointsOf(file);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].source, PointSource::Found);
    EXPECT_EQ(points[0].contents, original);  // what the game read before the first save
    EXPECT_EQ(points[1].source, PointSource::Saved);
    EXPECT_EQ(points[1].contents, first);
    EXPECT_EQ(points[2].contents, Loaded(file));
    EXPECT_EQ(points[2].file, FullPath(Text(file)));
    EXPECT_EQ(ChangesBetween(points[1].contents, points[2].contents).bots, std::vector<int>{0});
    EXPECT_LE(points[1].time, points[2].time);
    EXPECT_EQ(TakeRestorePointProblem(), std::nullopt);

    // A point is itself a bot file the game reads as the roster it keeps.
    const fs::path folder = Utf8Path(history_->FolderFor(Text(file)));
    EXPECT_EQ(GameReads(ReadBytes(folder / "00000003.kbo")), GameReads(ReadBytes(file)));
    // The folder is named after the file, so that the player can tell which.
    EXPECT_TRUE(Text(folder.filename()).starts_with("User.ini ")) << folder;
}

// A save compares the roster it wrote with the newest point as it saw it before its write;
// a point kept meanwhile by another program is newer, and that one is compared with.
TEST_F(Points, APointKeptMeanwhileIsTheNewest) {
    const fs::path file = dir_ / "User.ini";
    WriteBytes(file, ReadBytes(FixturePath("User.ini")));
    const RosterContents original = Loaded(file);
    std::optional<KnownPoint> newest;
    EXPECT_TRUE(
        history_->Keep(Text(file), original, PointSource::Found, HistoryTimeNow(), &newest));
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->number, 1);
    EXPECT_EQ(newest->contents, original);
    EXPECT_FALSE(
        history_->Keep(Text(file), original, PointSource::Saved, HistoryTimeNow(), &newest));

    RosterHistory other(history_->Folder());
    const RosterContents elsewhere{WithName(0, "Elsewhere").BotRoster, original.Settings};
    EXPECT_TRUE(other.Keep(Text(file), elsewhere, PointSource::Saved, HistoryTimeNow()));
    EXPECT_TRUE(
        history_->Keep(Text(file), original, PointSource::Saved, HistoryTimeNow(), &newest));
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->number, 3);
    const std::vector<RestorePoint> points = PointsOf(file);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].contents, elsewhere);
    EXPECT_EQ(points[2].contents, original);
}

// A file changed in memory before a history was named still has the roster it held kept
// before the write.
TEST_F(Points, AFileChangedBeforeAHistoryWasNamedKeepsTheRosterItHeld) {
    const fs::path file = dir_ / "User.ini";
    WriteBytes(file, kBotSectionHeader + "BotNames[0]=Before\n");
    KeepRestorePointsIn(nullptr);
    ProfileFile profile(Text(file));
    profile.WriteEntry(kBotSectionName, "BotNames[0]", "After");
    KeepRestorePointsIn(history_);
    profile.Commit();
    const std::vector<RestorePoint> points = PointsOf(file);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].source, PointSource::Found);
    EXPECT_EQ(points[0].contents.Bots[0].Name, "Before");
    EXPECT_EQ(points[1].source, PointSource::Saved);
    EXPECT_EQ(points[1].contents.Bots[0].Name, "After");
}

// Every way the program writes a roster file keeps its points: a save, a setting, a bot
// added to the library.
TEST_F(Points, EverySaveOfARosterFileKeepsItsPoints) {
    const fs::path file = dir_ / "User.ini";
    WriteBytes(file, kBotSectionHeader + "BotNames[0]=Before\n");
    Roster roster = WithName(0, "After");
    SettingsToWrite settings{{5, true, false}, {kRosterSettings[0], kRosterSettings[1]}};
    SaveRosterTable(Text(file), roster.BotRoster, roster, {}, nullptr, &settings);
    const std::vector<RestorePoint> saved = PointsOf(file);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].contents.Bots[0].Name, "Before");
    EXPECT_EQ(saved[1].contents.Bots[0].Name, "After");
    EXPECT_EQ(saved[1].contents.Settings.Difficulty, 5);
    EXPECT_TRUE(saved[1].contents.Settings.AdjustSkill);

    const fs::path library = dir_ / "Bots";
    const AddedBot added = AddBotToLibrary(Text(library), roster.BotRoster[0], roster);
    const std::vector<RestorePoint> libraryPoints = history_->Points(added.path);
    ASSERT_EQ(libraryPoints.size(), 1u);  // a new file held nothing before
    EXPECT_EQ(libraryPoints[0].contents.Bots[added.slot].Name, "After");
}

// The game writes its own copy back when it quits: every line in its own form, CRLF, numbers
// as it prints them, and its own bots. Only a roster that differs for the game is found.
TEST_F(Points, ARosterTheGameWroteOverIsFoundWithTheBotsThatDiffer) {
    const fs::path file = dir_ / "User.ini";
    WriteBytes(file, ReadBytes(FixturePath("User.ini")));
    SaveRosterTo(Text(file), WithName(5, "Saved Bot"));
    const std::string saved = ReadBytes(file);

    // The game's form of the same roster: CRLF, reals as "%f".
    const auto gameForm = [&](const std::string& otherName) {
        std::string out;
        std::size_t pos = 0;
        while (pos < saved.size()) {
            std::size_t end = saved.find('\n', pos);
            end = end == std::string::npos ? saved.size() : end;
            std::string line = saved.substr(pos, end - pos);
            pos = end + 1;
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            const std::size_t equals = line.find('=');
            if (line.starts_with("BotAccuracy[") || line.starts_with("BotSkills[")) {
                char number[32];
                std::snprintf(number, sizeof number, "%f",
                              std::strtof(line.c_str() + equals + 1, nullptr));
                line = line.substr(0, equals + 1) + number;
            }
            if (!otherName.empty() && line.starts_with("BotNames[9]=")) {
                line = "BotNames[9]=" + otherName;
            }
            out += line + "\r\n";
        }
        return out;
    };

    const std::string sameForGame = gameForm("");
    ASSERT_NE(sameForGame, saved);
    ASSERT_EQ(GameReads(sameForGame), GameReads(saved));
    WriteBytes(file, sameForGame);
    WrittenLater(file);
    EXPECT_EQ(FindChangeElsewhere(*history_, Text(file), Loaded(file)), std::nullopt);

    const std::string otherBots = gameForm("Game's Own");
    ASSERT_EQ(GameDifferences(GameReads(saved), GameReads(otherBots)),
              std::vector<std::string>{"BotNames[9]"});
    WriteBytes(file, otherBots);
    WrittenLater(file);
    const std::optional<ChangedElsewhere> found =
        FindChangeElsewhere(*history_, Text(file), Loaded(file));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->changes.bots, std::vector<int>{9});
    EXPECT_TRUE(found->changes.settings.empty());
    EXPECT_EQ(found->point.contents.Bots[5].Name, "Saved Bot");
    EXPECT_EQ(found->point.source, PointSource::Saved);

    // Once the roster found is kept, it is not found again.
    history_->Keep(Text(file), Loaded(file), PointSource::Found, HistoryTimeNow());
    EXPECT_EQ(FindChangeElsewhere(*history_, Text(file), Loaded(file)), std::nullopt);
}

TEST_F(Points, TheOldestGoFirstByCountPerFileAndBySizeInAll) {
    Limit({5, 1u << 30});
    const fs::path file = dir_ / "User.ini";
    for (int save = 0; save < 12; ++save) {
        SaveRosterTo(Text(file), WithName(0, "Save " + std::to_string(save)));
    }
    std::vector<RestorePoint> points = PointsOf(file);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.back().contents.Bots[0].Name, "Save 11");
    EXPECT_EQ(points.front().contents.Bots[0].Name, "Save 7");
    EXPECT_EQ(fs::path(Utf8Path(history_->FolderFor(Text(file)))).empty(), false);
    EXPECT_EQ(PointFileCount(Utf8Path(history_->FolderFor(Text(file)))), 5u);

    // By size: three files of points, room for about four points in all. Each file keeps its
    // newest; the oldest of the others go.
    std::uintmax_t pointSize = 0;
    for (const auto& entry : fs::directory_iterator(Utf8Path(history_->FolderFor(Text(file))))) {
        pointSize = std::max(pointSize, entry.file_size());
    }
    Limit({50, 4 * pointSize + pointSize / 2});
    const fs::path other = dir_ / "Other.ini";
    const fs::path third = dir_ / "Third.kbo";
    SaveRosterTo(Text(other), WithName(1, "Other"));
    SaveRosterTo(Text(third), WithName(2, "Third"));
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir_ / "History")) {
        total += entry.is_regular_file() ? entry.file_size() : 0;
    }
    EXPECT_LE(total, 4 * pointSize + pointSize / 2);
    ASSERT_FALSE(PointsOf(file).empty());
    EXPECT_EQ(PointsOf(file).back().contents.Bots[0].Name, "Save 11");
    ASSERT_EQ(PointsOf(other).size(), 1u);
    ASSERT_EQ(PointsOf(third).size(), 1u);
    EXPECT_EQ(PointsOf(third).back().contents.Bots[2].Name, "Third");
}

// A history folder of anything: nothing there is read as a point that is not a whole one,
// and the saves go on numbering after it.
TEST_F(Points, AFolderOfJunkIsPassedOver) {
    const fs::path file = dir_ / "User.ini";
    SaveRosterTo(Text(file), WithName(0, "Kept"));
    const fs::path folder = Utf8Path(history_->FolderFor(Text(file)));
    const std::string whole = ReadBytes(folder / "00000001.kbo");
    WriteBytes(folder / "00000002.kbo", whole.substr(0, whole.size() / 2));  // torn
    WriteBytes(folder / "00000003.kbo", "\xff\xfe junk");
    WriteBytes(folder / "00000004.kbo", kBotSectionHeader + "BotNames[0]=No header\n");
    WriteBytes(folder / "00000005.kbo", std::string(1 << 20, 'x'));
    fs::create_directory(folder / "00000006.kbo");
    WriteBytes(folder / ".00000007.kbo.zandor-abcdef", whole);  // a killed save's temporary
    WriteBytes(folder / "notes.txt", "a player's own file");
    WriteBytes(folder / "-0000001.kbo", whole);
    WriteBytes(dir_ / "History" / "00000001.kbo", whole);  // beside the folders

    std::vector<RestorePoint> points = PointsOf(file);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].contents.Bots[0].Name, "Kept");
    // Whatever the hint of the newest point says (a junk point, garbage, one not there), the
    // newest whole point is found.
    for (const std::string hint : {"5", "junk", "99", "2", ""}) {
        WriteBytes(folder / "newest", hint);
        ASSERT_TRUE(history_->Latest(Text(file)).has_value()) << hint;
        EXPECT_EQ(history_->Latest(Text(file))->number, 1) << hint;
    }

    SaveRosterTo(Text(file), WithName(0, "Next"));
    points = PointsOf(file);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].number, 7);
    EXPECT_EQ(points[1].contents.Bots[0].Name, "Next");
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));  // what is not a point is not removed
}

// 10,000 points planted in a file's folder: reading stays bounded to the newest, and the next
// save brings the folder down to its limit.
TEST_F(Points, TenThousandPointsAreBoundedAtTheNextSave) {
    const fs::path file = dir_ / "User.ini";
    SaveRosterTo(Text(file), WithName(0, "One"));
    const fs::path folder = Utf8Path(history_->FolderFor(Text(file)));
    const std::string point = ReadBytes(folder / "00000001.kbo");
    for (int number = 2; number <= 10000; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "%08d.kbo", number);
        WriteBytes(folder / name, point);
    }
    EXPECT_EQ(PointsOf(file).size(), 50u);
    ASSERT_TRUE(history_->Latest(Text(file)).has_value());
    EXPECT_EQ(history_->Latest(Text(file))->number, 10000);

    SaveRosterTo(Text(file), WithName(0, "Two"));
    EXPECT_EQ(PointFileCount(folder), 50u);
    EXPECT_EQ(PointsOf(file).back().number, 10001);
}

// A history that cannot be written never stops the save, and is said once, not at every
// save; said again when it fails again after a point was kept.
TEST_F(Points, AHistoryThatCannotBeWrittenIsSaidOnceAndTheSaveIsDone) {
    WriteBytes(dir_ / "History", "a file where the folder should be");
    const fs::path file = dir_ / "User.ini";
    SaveRosterTo(Text(file), WithName(0, "Saved anyway"));
    EXPECT_EQ(Loaded(file).Bots[0].Name, "Saved anyway");
    const std::optional<WriteError> problem = TakeRestorePointProblem();
    ASSERT_TRUE(problem.has_value());
    SaveRosterTo(Text(file), WithName(0, "Again"));
    EXPECT_EQ(Loaded(file).Bots[0].Name, "Again");
    EXPECT_EQ(TakeRestorePointProblem(), std::nullopt);

    fs::remove(dir_ / "History");
    SaveRosterTo(Text(file), WithName(0, "Kept"));
    EXPECT_EQ(TakeRestorePointProblem(), std::nullopt);
    EXPECT_EQ(PointsOf(file).back().contents.Bots[0].Name, "Kept");
    fs::remove_all(dir_ / "History");
    WriteBytes(dir_ / "History", "");
    SaveRosterTo(Text(file), WithName(0, "Not kept"));
    EXPECT_TRUE(TakeRestorePointProblem().has_value());
}

// A file moved away keeps its points under its old name; any name, in any script, and on
// POSIX with a line break, is kept as it is.
TEST_F(Points, PointsStayUnderTheNameTheFileHad) {
    std::vector<std::string> names = {"User.ini", "Ελληνικά χαρακτήρες.ini", "中文 名字.kbo",
                                      "with%percent.ini"};
    if (ArgumentsHoldBytes()) {
        names.push_back("line\nbreak.ini");
    }
    for (const std::string& name : names) {
        const fs::path file = dir_ / Utf8Path(name);
        SaveRosterTo(Text(file), WithName(3, "Of " + std::to_string(name.size())));
        const fs::path moved = dir_ / Utf8Path("moved " + name);
        fs::rename(file, moved);
        const std::vector<RestorePoint> points = history_->Points(Text(file));
        ASSERT_EQ(points.size(), 1u) << name;
        EXPECT_EQ(points[0].file, FullPath(Text(file))) << name;
        EXPECT_EQ(points[0].contents.Bots[3].Name, "Of " + std::to_string(name.size()));
        EXPECT_TRUE(history_->Points(Text(moved)).empty()) << name;
    }
}

}  // namespace
}  // namespace zandor
