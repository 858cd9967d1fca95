// SPDX-License-Identifier: MIT
// The game's processes on Linux, from /proc: a process's program name (comm, cut by the kernel
// to 15 characters) and the first word of its command line, which for a Windows program under
// Wine is its Windows path.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "files/game/game_process.h"

namespace zandor {

namespace {

constexpr std::array<std::string_view, 3> kLinuxPrograms{"ut-bin", "ut-bin-amd64", "ut-bin-arm64"};
constexpr std::array<std::string_view, 2> kWindowsPrograms{"unrealtournament.exe",
                                                           "unrealtournament64.exe"};
// What the kernel keeps of either name under Wine, which names the process after its program.
constexpr std::string_view kCutWindowsProgram = "UnrealTournamen";

// A process's folder in /proc, read relative to /proc itself: no path is built or walked from
// the root for each of the system's processes.
struct ProcessFolder {
    int proc;         // /proc, open
    const char* pid;  // the folder's name
};

// At most the first `limit` bytes of a small file of the process's folder; empty when it
// cannot be read.
std::string ReadProcFile(const ProcessFolder& process, const char* name, std::size_t limit) {
    char path[64];
    std::snprintf(path, sizeof path, "%s/%s", process.pid, name);
    std::string text(limit, '\0');
    const int file = ::openat(process.proc, path, O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return {};
    }
    std::size_t got = 0;
    for (ssize_t n = 0; got < limit && (n = ::read(file, text.data() + got, limit - got)) > 0;) {
        got += static_cast<std::size_t>(n);
    }
    ::close(file);
    text.resize(got);
    return text;
}

// The process's program name (comm) without its line end, read into `buffer`; empty when it
// cannot be read. The name is one line: read whole, no second read looks for the file's end
// (a save reads it for every process of the system).
std::string_view ProgramName(const ProcessFolder& process, std::array<char, 64>& buffer) {
    char path[64];
    std::snprintf(path, sizeof path, "%s/comm", process.pid);
    const int file = ::openat(process.proc, path, O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return {};
    }
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::read(file, buffer.data() + got, buffer.size() - got);
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
        if (buffer[got - 1] == '\n') {
            break;
        }
    }
    ::close(file);
    std::string_view name(buffer.data(), got);
    if (name.ends_with('\n')) {
        name.remove_suffix(1);
    }
    return name;
}

// Whether a process of that name can be the game: one of its names, what the kernel keeps
// of its Windows names, or a program loader whose command line names the program.
bool MayBeTheGame(std::string_view comm) {
    return std::find(kLinuxPrograms.begin(), kLinuxPrograms.end(), comm) != kLinuxPrograms.end() ||
           comm == kCutWindowsProgram || comm.starts_with("wine") || comm.starts_with("ld-linux") ||
           comm.starts_with("ld.so");
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The program's own name of a command line's first word: after its last '/' or '\'.
std::string_view ProgramOf(std::string_view command) {
    command = command.substr(0, command.find('\0'));
    const std::size_t slash = command.find_last_of("/\\");
    return slash == std::string_view::npos ? command : command.substr(slash + 1);
}

// Whether the process has ended and waits only for its parent to collect it (its state, after
// the name in parentheses, Z or X).
bool HasEnded(const ProcessFolder& process) {
    const std::string stat = ReadProcFile(process, "stat", 512);
    const std::size_t nameEnd = stat.rfind(')');
    return nameEnd == std::string::npos || nameEnd + 2 >= stat.size() || stat[nameEnd + 2] == 'Z' ||
           stat[nameEnd + 2] == 'X';
}

// The game's program the process runs, or nothing.
// Only a process whose name may be the game's is read further: a save looks at every process
// of the system, and most have other names.
std::string GameProgramOf(const ProcessFolder& process) {
    std::array<char, 64> buffer;
    const std::string_view comm = ProgramName(process, buffer);
    if (!MayBeTheGame(comm) || HasEnded(process)) {
        return {};
    }
    const std::string command = ReadProcFile(process, "cmdline", 4096);
    const std::string_view program = ProgramOf(command);
    for (const std::string_view name : kLinuxPrograms) {
        if (comm == name || program == name) {
            return std::string(name);
        }
    }
    const std::string lower = LowerAscii(program);
    if (std::find(kWindowsPrograms.begin(), kWindowsPrograms.end(), lower) !=
        kWindowsPrograms.end()) {
        return std::string(program);
    }
    return comm == kCutWindowsProgram ? "UnrealTournament.exe" : std::string();
}

}  // namespace

std::vector<RunningGame> RunningGames() {
    std::vector<RunningGame> games;
    DIR* const proc = ::opendir("/proc");
    if (proc == nullptr) {
        return games;
    }
    // Processes come and go while the folder is read: one that is gone is no error.
    while (const dirent* entry = ::readdir(proc)) {
        const std::string_view name = entry->d_name;
        if (name.empty() || !std::all_of(name.begin(), name.end(),
                                         [](unsigned char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        std::string program = GameProgramOf({::dirfd(proc), entry->d_name});
        if (!program.empty()) {
            games.push_back({std::strtoll(entry->d_name, nullptr, 10), std::move(program)});
        }
    }
    ::closedir(proc);
    return games;
}

}  // namespace zandor
