// SPDX-License-Identifier: MIT
// A save killed at any moment leaves either the complete old or the complete new file.
#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "files/roster_history.h"
#include "files/system/user_data_folder.h"
#include "files/system/utf8_path.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

StartedProgram StartCopy(const fs::path& source, const fs::path& target) {
    return StartProgram({ZANDOR_ROSTER_BIN, "copy", Text(source), Text(target)});
}

TEST(CrashSafety, KilledSaveLeavesTheOldOrTheNewFile) {
    TempDir dir;
    // A large User.ini: the game's file followed by many other sections.
    std::string old = ReadBytes(FixturePath("User.ini")) + "\n";
    for (int section = 0; section < 20000; ++section) {
        old += "[Mod.Section" + std::to_string(section) + "]\nSetting=Value of some length\n";
    }
    std::string source = "[Botpack.ChallengeBotInfo]\n";
    for (int slot = 0; slot < 32; ++slot) {
        source += "BotNames[" + std::to_string(slot) + "]=Survivor" + std::to_string(slot) + "\n";
    }
    WriteBytes(dir / "source.ini", source);
    const fs::path target = dir / "User.ini";

    WriteBytes(target, old);
    const auto started = Clock::now();
    ASSERT_EQ(StartCopy(dir / "source.ini", target).Wait(), 0);
    const auto fullRun = Clock::now() - started;
    const std::string fresh = ReadBytes(target);
    ASSERT_NE(fresh, old);

    // Kills land anywhere from the start to a little past the end of a save. The test goes
    // on (within a bound) until it has seen kills on both sides of the swap: a run whose
    // kills all landed before it, or all after, has not tested the swap at all.
    std::mt19937 random(42);
    const auto limit = std::chrono::duration_cast<std::chrono::microseconds>(fullRun).count();
    constexpr int kMinRounds = 60;
    constexpr int kMaxRounds = 600;
    // The companion keeps its restore points in the tests' own data folder: every file there
    // named as a point must read as a whole one, whenever the kill came.
    const RosterHistory history(UserHistoryFolder().value(), {1000000, 1u << 30});
    const fs::path points = Utf8Path(history.FolderFor(Text(target)));
    const auto pointNamedFiles = [&] {
        std::size_t count = 0;
        std::error_code error;
        for (fs::directory_iterator it(points, error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = Text(it->path().filename());
            count += name.size() == 12 && name.ends_with(".kbo") && !name.starts_with(".");
        }
        return count;
    };
    int sawOld = 0, sawNew = 0, round = 0;
    for (; round < kMaxRounds && (round < kMinRounds || sawOld == 0 || sawNew == 0); ++round) {
        WriteBytes(target, old);
        StartedProgram copy = StartCopy(dir / "source.ini", target);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (limit + limit / 4 + 1)));
        copy.Kill();
        const std::string after = ReadBytes(target);
        ASSERT_TRUE(after == old || after == fresh)
            << "torn file in round " << round << ": " << after.size() << " bytes, folder holds "
            << dir.Names().size();
        (after == old ? sawOld : sawNew)++;
        ASSERT_EQ(history.Points(Text(target)).size(), pointNamedFiles())
            << "a torn restore point in round " << round;
        for (const auto& name : DirNames(points)) {  // and so may a killed point
            if (name.starts_with(".")) {
                fs::remove(points / name);
            }
        }
        for (const auto& name : dir.Names()) {  // a killed save may leave its temporary file
            if (name != "User.ini" && name != "source.ini") {
                fs::remove(dir / name);
            }
        }
    }
    EXPECT_GT(sawOld, 0) << "no kill landed before the swap in " << round << " rounds";
    EXPECT_GT(sawNew, 0) << "no kill landed after the swap in " << round << " rounds";
    EXPECT_GT(pointNamedFiles(), 0u);
}

}  // namespace
}  // namespace zandor
