// SPDX-License-Identifier: MIT
// The game's processes on Windows, from a snapshot of the running processes.
#include <windows.h>

#include <tlhelp32.h>

#include <array>
#include <string_view>

#include "files/game/game_process.h"

namespace zandor {

namespace {

// Finds the game by walking a snapshot of the system's processes and comparing each program's file
// name with these two, then reports the id and the name in UTF-8. A snapshot that cannot be taken
// gives the same empty list as no running game.
constexpr std::array<std::wstring_view, 2> kPrograms{L"UnrealTournament.exe",
                                                     L"UnrealTournament64.exe"};

std::string Utf8Of(std::wstring_view text) {
    // The first call only measures. The length is passed in, so no closing NUL is counted, and a
    // failed or empty conversion gives an empty string.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) {
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(),
                              size, nullptr, nullptr);
    }
    return utf8;
}

}  // namespace

std::vector<RunningGame> RunningGames() {
    std::vector<RunningGame> games;
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return games;
    }
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the structure's size is set beforehand.
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry)) {
        const std::wstring_view program(entry.szExeFile);
        for (const std::wstring_view name : kPrograms) {
            // Compares without letter case and independently of the locale; the name reported
            // keeps the process's own spelling.
            if (::CompareStringOrdinal(program.data(), static_cast<int>(program.size()),
                                       name.data(), static_cast<int>(name.size()),
                                       TRUE) == CSTR_EQUAL) {
                games.push_back({static_cast<long long>(entry.th32ProcessID), Utf8Of(program)});
            }
        }
    }
    ::CloseHandle(snapshot);
    return games;
}

}  // namespace zandor
