// SPDX-License-Identifier: MIT
// Saves and loads as Windows meets them: attributes, files held open by others, devices,
// names outside the user's code page, long paths and binary bytes.
#include <windows.h>

#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "files/roster_file.h"
#include "files/system/file_errors.h"
#include "messages/problem_message.h"
#include "roster/roster.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;

class WindowsSave : public testing::Test {
protected:
    void SetUp() override {
        original_ = ReadBytes(FixturePath("User.ini"));
        WriteBytes(target_, original_);
    }

    // Saves the roster and gives why it failed, or nothing when the save succeeded.
    std::optional<WriteProblem> Save(const Roster& roster) {
        try {
            SaveRosterTo(Text(target_), roster);
            return std::nullopt;
        } catch (const WriteError& error) {
            EXPECT_EQ(error.FullPath(), Text(target_));
            return error.Problem();
        }
    }

    TempDir dir_;
    fs::path target_ = dir_ / "User.ini";
    std::string original_;
};

TEST_F(WindowsSave, ReplacesTheFileAndKeepsItsAttributes) {
    ASSERT_TRUE(::SetFileAttributesW(target_.c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(Save(RosterNamed("New")), std::nullopt);
    EXPECT_NE(ReadBytes(target_).find("BotNames[0]=New"), std::string::npos);
    EXPECT_TRUE(::GetFileAttributesW(target_.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"User.ini"});
}

// The game or a virus scanner holding the file without letting others replace it.
TEST_F(WindowsSave, FileHeldOpenIsWaitedForBrieflyThenRefused) {
    const auto holdOpen = [&] {
        return ::CreateFileW(target_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE held = holdOpen();
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Save(RosterNamed("New")), WriteProblem::InUse);
    ::CloseHandle(held);
    EXPECT_EQ(ReadBytes(target_), original_);
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"User.ini"});

    held = holdOpen();
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::CloseHandle(held);
    });
    EXPECT_EQ(Save(RosterNamed("Later")), std::nullopt);
    release.join();
    EXPECT_NE(ReadBytes(target_).find("BotNames[0]=Later"), std::string::npos);
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"User.ini"});
}

TEST_F(WindowsSave, DevicesAreNeverWritten) {
    for (const fs::path& device : {fs::path("NUL"), fs::path("CON"), dir_ / "COM1"}) {
        try {
            SaveRosterTo(Text(device), RosterNamed("New"));
            ADD_FAILURE() << Text(device);
        } catch (const WriteError&) {
        }
    }
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"User.ini"});
}

// Why a load of the path failed; nothing when it loaded.
std::optional<ReadError> LoadError(const std::string& path) {
    try {
        Roster loaded = RosterNamed("");
        LoadRosterFrom(path, loaded);
        return std::nullopt;
    } catch (const ReadError& error) {
        return error;
    }
}

// The same file through the system's device names: read, saved and named as given, by the
// library and by the companion.
TEST_F(WindowsSave, DevicePathsNameTheFileAsGiven) {
    const std::string plain = Text(fs::absolute(target_));
    for (const std::string& prefix : {std::string("\\\\?\\"), std::string("\\\\.\\")}) {
        const std::string path = prefix + plain;
        WriteBytes(target_, original_);
        SaveRosterTo(path, RosterNamed("Device"));
        Roster loaded = RosterNamed("");
        LoadRosterFrom(path, loaded);
        EXPECT_EQ(loaded.BotRoster[0].Name, "Device") << path;

        const ProcessResult set = RunProgram({ZANDOR_ROSTER_BIN, "set", path, "5", "Name=X"});
        EXPECT_EQ(set.exitCode, 0) << path << ": " << set.errorOutput;
        EXPECT_NE(ReadBytes(target_).find("BotNames[5]=X"), std::string::npos) << path;

        const std::string missing = prefix + Text(fs::absolute(dir_ / "Missing.ini"));
        const ProcessResult shown = RunProgram({ZANDOR_ROSTER_BIN, "show", missing});
        EXPECT_EQ(shown.errorOutput,
                  "zandor-roster: Cannot read " + missing + ": the file does not exist\n");
    }
    // A UNC name through \\?\UNC\ is named as given too.
    const std::string unc = "\\\\?\\UNC\\nowhere.invalid\\share\\User.ini";
    const std::optional<ReadError> uncError = LoadError(unc);
    ASSERT_TRUE(uncError.has_value());
    EXPECT_EQ(uncError->FullPath(), unc);
    EXPECT_EQ(uncError->Problem(), ReadProblem::NotFound);
    // \\.\ names of devices stay devices.
    for (const std::string device : {"\\\\.\\NUL", "\\\\.\\COM1", "\\\\.\\PhysicalDrive0"}) {
        const std::optional<ReadError> error = LoadError(device);
        ASSERT_TRUE(error.has_value()) << device;
        EXPECT_EQ(error->FullPath(), device);
        EXPECT_EQ(error->Problem(), ReadProblem::NotAFile) << device;
    }
}

// A file another program holds open without sharing is refused in Zandor's words, on a read as
// on a save.
TEST_F(WindowsSave, FileHeldWithoutSharingIsInUseOnARead) {
    const HANDLE held = ::CreateFileW(target_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::optional<ReadError> error = LoadError(Text(target_));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Problem(), ReadProblem::InUse);
    EXPECT_EQ(ProblemMessage(*error), "Cannot read " + Text(target_) +
                                          ": another program holds the file open (the game?); "
                                          "close the game and try again");
    EXPECT_EQ(Save(RosterNamed("New")), WriteProblem::InUse);
    ::CloseHandle(held);
    EXPECT_EQ(ReadBytes(target_), original_);
}

// Names outside any 8-bit code page and paths longer than the old 260-character limit, with
// either separator, through the library and through the companion's UTF-16 command line.
TEST_F(WindowsSave, AnyNameAndAnyLengthOfPath) {
    fs::path deep = dir_ / fs::path(u8"Jürgen Юзер 東京");
    while (deep.native().size() < 300) {
        deep /= std::string(40, 'x');
    }
    fs::create_directories(deep);
    const fs::path file = deep / fs::path(u8"Bots ✓.kbo");
    std::string slashed = Text(file);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    SaveRosterTo(slashed, RosterNamed("Deep"));
    Roster loaded = RosterNamed("");
    LoadRosterFrom(Text(file), loaded);
    EXPECT_EQ(loaded.BotRoster[0].Name, "Deep");

    const ProcessResult copied = RunProgram({ZANDOR_ROSTER_BIN, "copy", Text(file), Text(target_)});
    ASSERT_EQ(copied.exitCode, 0) << copied.errorOutput;
    EXPECT_NE(ReadBytes(target_).find("BotNames[0]=Deep"), std::string::npos);
    const ProcessResult shown = RunProgram({ZANDOR_ROSTER_BIN, "show", "--tsv", Text(file)});
    EXPECT_NE(shown.output.find("\n0\t"), std::string::npos) << shown.errorOutput;
    EXPECT_EQ(shown.output.find('\r'), std::string::npos) << "plain line ends, as elsewhere";
}

// No text-mode translation: lone line feeds, Ctrl-Z and bytes above 127 outside the bot
// section come back exactly.
TEST_F(WindowsSave, EveryOtherByteStaysAsItWas) {
    const std::string other =
        "[Other]\nkey=a\x1A"
        "b\r\n\xE9t\xE9\n";
    WriteBytes(target_, other + original_);
    EXPECT_EQ(Save(RosterNamed("New")), std::nullopt);
    const std::string saved = ReadBytes(target_);
    EXPECT_EQ(saved.substr(0, other.size()), other);
    EXPECT_NE(saved.find("BotNames[0]=New"), std::string::npos);
}

}  // namespace
}  // namespace zandor
