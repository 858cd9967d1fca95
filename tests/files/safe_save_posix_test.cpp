// SPDX-License-Identifier: MIT
// Saves as a player's own process meets them: run through zandor-roster as an unprivileged
// user, so that file permissions apply even when the tests run as root.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "files/roster_file.h"
#include "files/roster_history.h"
#include "files/save_points.h"
#include "files/system/file_system.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// A file system of 16 KiB mounted at a new folder for as long as it lives (root only).
struct SmallDisk {
    explicit SmallDisk(fs::path folder) : at(std::move(folder)) {
        fs::create_directory(at);
        mounted =
            ::geteuid() == 0 &&
            std::system(
                ("mount -t tmpfs -o size=16k tmpfs '" + at.string() + "' 2>/dev/null").c_str()) ==
                0;
    }
    ~SmallDisk() {
        if (mounted) {
            [[maybe_unused]] int ignored = std::system(("umount '" + at.string() + "'").c_str());
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    fs::path at;
    bool mounted = false;
};

class SafeSave : public testing::Test {
protected:
    void SetUp() override {
        WriteBytes(dir_ / "source.ini", "[Botpack.ChallengeBotInfo]\nBotNames[0]=Fresh\n");
        original_ = ReadBytes(FixturePath("User.ini"));
        fs::create_directory(dir_ / "game");
        WriteBytes(dir_ / "game" / "User.ini", original_);
    }

    // The program is copied in too: the build folder need not be open to other users.
    ProcessResult CopyInto(const fs::path& target, bool unprivileged = true) {
        const fs::path program = dir_ / "zandor-roster";
        fs::copy_file(ZANDOR_ROSTER_BIN, program, fs::copy_options::overwrite_existing);
        HandToUnprivilegedUser(dir_.path());
        return RunProgram(
            {program.string(), "copy", (dir_ / "source.ini").string(), target.string()},
            unprivileged);
    }

    static bool HoldsFreshRoster(const fs::path& path) {
        return ReadBytes(path).find("BotNames[0]=Fresh\n") != std::string::npos;
    }

    TempDir dir_;
    std::string original_;
};

// Also for the test's own user, which may be root: root may write anything, yet a file
// without write bits was made read-only on purpose.
// The system's reasons, each named as what it is: a file marked read-only is not a disk
// mounted read-only.
TEST(WriteProblems, TheSystemsReasonsAreNamed) {
    const std::pair<int, WriteProblem> cases[] = {
        {EROFS, WriteProblem::ReadOnlyDisk},
        {EACCES, WriteProblem::NoPermission},
        {ENOSPC, WriteProblem::DiskFull},
    };
    for (const auto& [code, problem] : cases) {
        EXPECT_EQ(file_system::ProblemOfWrite(std::error_code(code, std::generic_category())),
                  problem)
            << code;
    }
}

TEST_F(SafeSave, ReadOnlyFileGivesTheWriteErrorAndStaysUnchanged) {
    const fs::path target = dir_ / "game" / "User.ini";
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (const bool unprivileged : {true, false}) {
        const ProcessResult result = CopyInto(target, unprivileged);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.errorOutput,
                  "zandor-roster: Cannot write " + target.string() + ": the file is read-only\n");
        EXPECT_EQ(ReadBytes(target), original_);
        EXPECT_EQ(DirNames(dir_ / "game"), std::vector<std::string>{"User.ini"});
    }
}

TEST_F(SafeSave, KeepsPermissionsAndReplacesTheFileInOneStep) {
    const fs::path target = dir_ / "game" / "User.ini";
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    struct stat before {};
    ::stat(target.c_str(), &before);
    const ProcessResult result = CopyInto(target);
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_TRUE(HoldsFreshRoster(target));
    struct stat after {};
    ::stat(target.c_str(), &after);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file renamed over the old one";
    EXPECT_EQ(DirNames(dir_ / "game"), std::vector<std::string>{"User.ini"});
}

TEST_F(SafeSave, ReadOnlyFolderWithAWritableFileIsSavedInPlace) {
    const fs::path target = dir_ / "game" / "User.ini";
    struct stat before {};
    ::stat(target.c_str(), &before);
    fs::permissions(dir_ / "game", fs::perms::owner_read | fs::perms::owner_exec);
    const ProcessResult result = CopyInto(target);
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_TRUE(HoldsFreshRoster(target));
    struct stat after {};
    ::stat(target.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(SafeSave, ReadOnlyFolderWithoutTheFileGivesTheWriteError) {
    fs::remove(dir_ / "game" / "User.ini");
    fs::permissions(dir_ / "game", fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path target = dir_ / "game" / "User.ini";
    const ProcessResult result = CopyInto(target);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errorOutput,
              "zandor-roster: Cannot write " + target.string() + ": no permission to write it\n");
    EXPECT_FALSE(fs::exists(target));
}

// A disk too full for the new file: the reason is given and the original stays whole.
TEST_F(SafeSave, FullDiskGivesTheReasonAndKeepsTheFile) {
    // A file system of 16 KiB, room for the old User.ini but not for a new one beside it.
    const SmallDisk small(dir_ / "disk");
    if (!small.mounted) {
        GTEST_SKIP() << "making a small file system needs root and mount";
    }
    const fs::path& disk = small.at;
    const fs::path target = disk / "User.ini";
    WriteBytes(target, original_);
    const ProcessResult result = CopyInto(target, false);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errorOutput,
              "zandor-roster: Cannot write " + target.string() + ": the disk is full\n");
    EXPECT_EQ(ReadBytes(target), original_);
    EXPECT_EQ(DirNames(disk), std::vector<std::string>{"User.ini"});
}

TEST_F(SafeSave, SymbolicLinkIsKeptAndItsTargetUpdated) {
    fs::create_symlink("game/User.ini", dir_ / "link.ini");
    const ProcessResult result = CopyInto(dir_ / "link.ini");
    ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.ini"));
    EXPECT_TRUE(HoldsFreshRoster(dir_ / "game" / "User.ini"));
    EXPECT_EQ(DirNames(dir_ / "game"), std::vector<std::string>{"User.ini"});
}

// A history on a disk too full for a point: the save is done, and the reason said once.
TEST(RestorePointsPosix, AFullDiskForTheHistoryNeverStopsTheSave) {
    TempDir dir;
    const SmallDisk small(dir / "disk");
    if (!small.mounted) {
        GTEST_SKIP() << "making a small file system needs root and mount";
    }
    const fs::path& disk = small.at;
    fs::create_directory(disk / "History");
    // Fill the disk, leaving no room for a point.
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(1024, 'x');
    while (filler.write(block.data(), block.size())) {
    }
    filler.close();
    KeepRestorePointsIn(std::make_shared<RosterHistory>(Text(disk / "History")));
    const fs::path file = dir / "User.ini";
    WriteBytes(file, ReadBytes(FixturePath("User.ini")));
    SaveRosterTo(Text(file), RosterNamed("Saved"));
    const std::optional<WriteError> problem = TakeRestorePointProblem();
    KeepRestorePointsIn(nullptr);
    EXPECT_EQ(LoadRosterTable(Text(file), StartedRoster())[0].Name, "Saved");
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->Problem(), WriteProblem::DiskFull);
    EXPECT_EQ(TakeRestorePointProblem(), std::nullopt);
    for (const auto& entry : fs::recursive_directory_iterator(disk / "History")) {
        EXPECT_FALSE(entry.is_regular_file()) << entry.path() << " left behind";
    }
}

}  // namespace
}  // namespace zandor
