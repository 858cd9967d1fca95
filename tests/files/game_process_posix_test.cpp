// SPDX-License-Identifier: MIT
// A process of the game's name is seen while it runs, and no more once it has ended.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "files/game/game_process.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;

// Runs `program` (a copy of sleep) with `firstWord` as its command line's first word until the
// test ends.
class SleepingProcess {
public:
    SleepingProcess(const std::filesystem::path& program, const std::string& firstWord) {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execl(program.c_str(), firstWord.c_str(), "60", static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~SleepingProcess() { End(); }
    SleepingProcess(const SleepingProcess&) = delete;
    SleepingProcess& operator=(const SleepingProcess&) = delete;

    pid_t Id() const { return pid_; }
    // Ends the process; `collect` false leaves it a zombie until the test ends.
    void End(bool collect = true) {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            if (!collect) {
                siginfo_t info{};
                ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT);
                return;
            }
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
};

// The program the process runs as RunningGames sees it, empty when it is not seen. The
// process has started when its command line begins with `firstWord`: that is asked before the
// look, since a process that starts between the look and the question was looked at while it
// still had its parent's name.
std::string SeenAs(pid_t pid, const std::string& firstWord) {
    for (int attempt = 0; attempt < 500; ++attempt) {
        const std::string command = ReadBytes("/proc/" + std::to_string(pid) + "/cmdline");
        const bool started = command.starts_with(firstWord + '\0');
        for (const RunningGame& game : RunningGames()) {
            if (game.processId == pid) {
                return game.program;
            }
        }
        if (started) {
            return {};  // not seen as the game
        }
        ::usleep(10'000);
    }
    return {};
}

TEST(GameProcess, TheGameIsSeenWhileItRuns) {
    TempDir dir;
    struct Case {
        const char* fileName;   // the copy of sleep
        const char* firstWord;  // its command line's first word
        const char* seenAs;     // empty: not the game
    };
    const Case cases[] = {
        {"ut-bin", "ut-bin", "ut-bin"},
        {"ut-bin-amd64", "./ut-bin-amd64", "ut-bin-amd64"},
        {"ut-bin-arm64", "ut-bin-arm64", "ut-bin-arm64"},
        // The Windows game under Wine: its Windows path comes first.
        {"wine-preloader", "C:\\UnrealTournament\\System\\UnrealTournament.exe",
         "UnrealTournament.exe"},
        // Wine names the process after the Windows program, cut to 15 characters.
        {"UnrealTournament.exe", "wine64-preloader", "UnrealTournament.exe"},
        {"wine64-preloader", "Z:\\games\\ut\\System64\\UnrealTournament64.exe",
         "UnrealTournament64.exe"},
        {"ut-bin-x", "ut-bin-x", ""},
        {"ucc-bin", "/opt/ut/System/ucc-bin", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const std::filesystem::path program = dir.path() / c.fileName;
        std::filesystem::copy_file("/bin/sleep", program);
        SleepingProcess process(program, c.firstWord);
        const pid_t id = process.Id();
        ASSERT_GT(id, 0);
        EXPECT_EQ(SeenAs(id, c.firstWord), c.seenAs);
        // Ended and not yet collected, then gone: no game in either.
        const auto seen = [id] {
            const std::vector<RunningGame> games = RunningGames();
            return std::any_of(games.begin(), games.end(),
                               [&](const RunningGame& game) { return game.processId == id; });
        };
        process.End(false);
        EXPECT_FALSE(seen());
        process.End();
        EXPECT_FALSE(seen());
    }
}

}  // namespace
}  // namespace zandor
