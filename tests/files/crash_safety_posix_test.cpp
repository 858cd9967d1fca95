// A save killed at any moment leaves either the complete old or the complete new file.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "test_files.h"

// Runs the roster program's copy command as a child process, kills it after a random delay and
// compares the target's bytes with two known contents. A first, undisturbed copy supplies both the
// expected new content and the run time from which the delays are drawn. Each later round then
// puts the old content back, starts a child, kills it, waits for it and compares.
extern char** environ;

namespace zandor {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

pid_t StartCopy(const fs::path& source, const fs::path& target) {
    std::string program = ZANDOR_ROSTER_BIN, command = "copy", from = source.string(),
                to = target.string();
    // The argument list needs writable char pointers, so the strings are locals that outlive the
    // spawn call; the null pointer ends the list.
    char* argv[] = {program.data(), command.data(), from.data(), to.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) {
        return -1;
    }
    return pid;
}

int WaitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // This is the raw wait status, so 0 means a normal exit with code 0, and a death by signal
    // gives another value.
    return status;
}

TEST(CrashSafety, KilledSaveLeavesTheOldOrTheNewFile) {
    TempDir dir;
    // A large User.ini: the game's file followed by many other sections.
    std::string old = ReadBytes(FixturePath("User.ini")) + "\n";
    // Adds roughly 950 kB, at up to 48 bytes a section.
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
    ASSERT_EQ(WaitFor(StartCopy(dir / "source.ini", target)), 0);
    const auto fullRun = Clock::now() - started;
    const std::string fresh = ReadBytes(target);
    // Equal contents would make the later comparisons unable to tell a finished copy from an
    // untouched target.
    ASSERT_NE(fresh, old);

    std::mt19937 random(42);
    const auto limit = std::chrono::duration_cast<std::chrono::microseconds>(fullRun).count();
    int sawOld = 0, sawNew = 0;
    for (int round = 0; round < 60; ++round) {
        // The round before may have left the new content.
        WriteBytes(target, old);
        const pid_t pid = StartCopy(dir / "source.ini", target);
        ASSERT_GT(pid, 0);
        // With a full run of 8000 microseconds the delay is 0 to 10000, so some kills come after
        // the copy has ended. The 1 keeps the divisor above zero.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (limit + limit / 4 + 1)));
        ::kill(pid, SIGKILL);
        // The child must be gone before the target is read, or a write could still be under way.
        WaitFor(pid);
        const std::string after = ReadBytes(target);
        ASSERT_TRUE(after == old || after == fresh) << "torn file in round " << round;
        (after == old ? sawOld : sawNew)++;
        for (const auto& name : dir.Names()) {  // a killed save may leave its temporary file
            if (name != "User.ini" && name != "source.ini") {
                fs::remove(dir / name);
            }
        }
    }
    std::cout << "killed saves: " << sawOld << " left the old file, " << sawNew << " the new one\n";
}

}  // namespace
}  // namespace zandor
