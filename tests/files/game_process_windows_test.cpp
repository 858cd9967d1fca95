// SPDX-License-Identifier: MIT
// A process of the game's name is seen while it runs, and no more once it has ended. The
// game's stand-in is a copy of this test program under the game's name, which waits in the
// test GameProcessStandIn.Waits.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "files/game/game_process.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;

constexpr const wchar_t* kStandInVariable = L"ZANDOR_GAME_STAND_IN";

// Run as the stand-in only: waits until the test that started it ends it.
TEST(GameProcessStandIn, Waits) {
    if (::GetEnvironmentVariableW(kStandInVariable, nullptr, 0) == 0) {
        GTEST_SKIP() << "only the game's stand-in waits";
    }
    ::Sleep(60'000);
}

bool Seen(DWORD id, std::string* program = nullptr) {
    for (const RunningGame& game : RunningGames()) {
        if (game.processId == static_cast<long long>(id)) {
            if (program != nullptr) {
                *program = game.program;
            }
            return true;
        }
    }
    return false;
}

TEST(GameProcess, TheGameIsSeenWhileItRuns) {
    TempDir dir;
    wchar_t self[MAX_PATH];
    ASSERT_GT(::GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    struct Case {
        const char* name;
        bool seen;
    };
    const Case cases[] = {
        {"UnrealTournament.exe", true},
        {"UnrealTournament64.exe", true},
        {"unrealtournament.EXE", true},  // Windows names ignore letter case
        {"UnrealTournament2.exe", false},
    };
    ::SetEnvironmentVariableW(kStandInVariable, L"1");
    int folder = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each in a folder of its own: the names differ only in letter case.
        const std::filesystem::path copy = dir / std::to_string(++folder) / c.name;
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(self, copy);
        // The runtime's libraries beside it, as beside the test program.
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(self).parent_path())) {
            if (entry.path().extension() == ".dll") {
                std::filesystem::copy_file(entry.path(),
                                           copy.parent_path() / entry.path().filename());
            }
        }
        std::wstring command =
            L"\"" + copy.wstring() + L"\" --gtest_filter=GameProcessStandIn.Waits";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(::CreateProcessW(copy.c_str(), command.data(), nullptr, nullptr, FALSE,
                                     CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process));
        // A process that is still starting may be missing from a snapshot (seen under Wine):
        // it counts as seen once three snapshots in a row hold it.
        std::string program;
        int inARow = 0;
        for (int attempt = 0; attempt < (c.seen ? 3000 : 100) && inARow < 3; ++attempt) {
            inARow = Seen(process.dwProcessId, &program) ? inARow + 1 : 0;
            ::Sleep(10);
        }
        DWORD code = 0;
        ::GetExitCodeProcess(process.hProcess, &code);
        EXPECT_EQ(inARow == 3, c.seen) << "exit code " << code;
        if (c.seen) {
            EXPECT_EQ(program, c.name);
        }
        ::TerminateProcess(process.hProcess, 1);
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
        EXPECT_FALSE(Seen(process.dwProcessId));
    }
    ::SetEnvironmentVariableW(kStandInVariable, nullptr);
}

}  // namespace
}  // namespace zandor
