// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "roster/roster.h"

namespace zandor::testing_support {

// A path as the program's functions take it: UTF-8 on every system.
std::string Text(const std::filesystem::path& path);

// The names in a folder, sorted, hidden files included.
std::vector<std::string> DirNames(const std::filesystem::path& dir);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }
    std::vector<std::string> Names() const { return DirNames(path_); }

private:
    std::filesystem::path path_;
};

std::filesystem::path FixturePath(const std::string& name);

// The user's data folder ($XDG_DATA_HOME, %APPDATA%) as the tests and the programs they start
// see it: a temporary folder, set when the tests start, so that none touches the player's own.
const std::filesystem::path& TestUserDataFolder();

// Sets the user's data folder of this process and the programs it starts.
void SetUserDataFolder(const std::filesystem::path& folder);

// A roster as the program starts with it: the game's own bots and section name.
Roster StartedRoster();

// The bot section's header, as files begin it.
inline const std::string kBotSectionHeader = "[Botpack.ChallengeBotInfo]\n";

// A roster as the program starts with it, bot 0 renamed: a save of it changes the file.
Roster RosterNamed(const std::string& name);

// Paths that name something other than a file or folder: a FIFO made in `dir` and a device.
std::vector<std::filesystem::path> NonRegularFiles(const TempDir& dir);

// Whether a program's arguments may hold any bytes (POSIX), not only text (Windows: UTF-16).
bool ArgumentsHoldBytes();

// Takes the right to read a file from its owner; false where the system has no plain way.
bool DenyReading(const std::filesystem::path& path);

struct ProcessResult {
    int exitCode = -1;
    std::string output;
    std::string errorOutput;
    // The companion's warnings that the game runs, taken out of errorOutput: a game running on
    // the machine (or a test's stand-in for it) adds them to any save into a User.ini.
    std::string gameWarnings;
};

// Moves the lines of the companion's warning that the game runs from errorOutput into
// gameWarnings.
void SeparateGameWarnings(ProcessResult& result);

// Runs a program (arguments in UTF-8) and waits for it. When the tests run as root,
// `unprivileged` runs it as the user "nobody", so that file permissions apply as they do for
// a player; Windows has no such user, and there it runs as the test's own user.
ProcessResult RunProgram(const std::vector<std::string>& argv, bool unprivileged = false);

// A program started and not waited for, killed at once by Kill (as by a power cut: no chance
// to clean up). The destructor waits for it.
class StartedProgram {
public:
    explicit StartedProgram(std::intptr_t process) : process_(process) {}
    ~StartedProgram();
    StartedProgram(StartedProgram&& other) noexcept : process_(std::exchange(other.process_, -1)) {}
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;
    StartedProgram& operator=(StartedProgram&&) = delete;

    int Wait();  // its exit status
    void Kill();

private:
    std::intptr_t process_;  // the system's process id or handle; -1 once waited for
};

StartedProgram StartProgram(const std::vector<std::string>& argv);

// Marks a file read-only as the system's own tools do (POSIX: no write bits; Windows: the
// read-only attribute), or takes the mark off again.
void MarkReadOnly(const std::filesystem::path& path, bool readOnly = true);

// Whether a folder can be marked so that no file can be made in it (POSIX: no write bit);
// Windows ignores the read-only attribute of a folder.
bool FoldersCanBeReadOnly();

// Gives a folder tree to the user that RunProgram(..., true) runs as.
void HandToUnprivilegedUser(const std::filesystem::path& path);

}  // namespace zandor::testing_support
