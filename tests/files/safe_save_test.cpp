// SPDX-License-Identifier: MIT
// What a save promises on every system: a failed save leaves the file as it was and nothing
// beside it; a read-only file is never written; a save replaces the file and leaves nothing
// else behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "files/roster_file.h"
#include "files/system/file_errors.h"
#include "roster/roster.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;

TEST(SafeSaveEverywhere, AFailedSaveLeavesEveryFileAsItWas) {
    TempDir dir;
    const std::string original = ReadBytes(FixturePath("User.ini"));
    WriteBytes(dir / "User.ini", original);
    WriteBytes(dir / "Locked.ini", original);
    MarkReadOnly(dir / "Locked.ini");
    fs::create_directory(dir / "Folder.ini");
    // Written as it stands, this name would break the BotNames[0] entry into two lines. Its target
    // below is the writable User.ini, so the name alone can make that save fail.
    Roster lineBreak = RosterNamed("Two\r\nLines");
    const struct {
        fs::path target;
        Roster roster;
        WriteProblem problem;
    } cases[] = {
        {dir / "Locked.ini", RosterNamed("New"), WriteProblem::ReadOnly},
        {dir / "Folder.ini", RosterNamed("New"), WriteProblem::NotAFile},
        {dir / "Missing" / "User.ini", RosterNamed("New"), WriteProblem::FolderMissing},
        {dir / "User.ini", lineBreak, WriteProblem::LineBreak},
    };
    // Taken after the setup and before the first save, so a leftover temporary file or a newly
    // made Missing folder shows up as a difference.
    const auto names = dir.Names();
    for (const auto& c : cases) {
        try {
            SaveRosterTo(Text(c.target), c.roster);
            // Reached only when the save did not throw. An exception other than WriteError is not
            // caught here and fails the test too.
            ADD_FAILURE() << c.target;
        } catch (const WriteError& error) {
            EXPECT_EQ(error.Problem(), c.problem) << c.target;
            EXPECT_EQ(error.FullPath(), Text(c.target));
        }
        EXPECT_EQ(dir.Names(), names) << "nothing left beside " << c.target;
    }
    EXPECT_EQ(ReadBytes(dir / "User.ini"), original);
    EXPECT_EQ(ReadBytes(dir / "Locked.ini"), original);
    // Windows refuses to delete a file marked read-only, so the mark comes off before dir goes out
    // of scope.
    MarkReadOnly(dir / "Locked.ini", false);
}

// Covers both ways a save can end well: User.ini exists and is replaced, Fresh.ini does not exist
// and is created. The exact list of names rules out any leftover beside them.
TEST(SafeSaveEverywhere, ASaveReplacesTheFileAndLeavesNothingElse) {
    TempDir dir;
    WriteBytes(dir / "User.ini", ReadBytes(FixturePath("User.ini")));
    SaveRosterTo(Text(dir / "User.ini"), RosterNamed("New"));
    SaveRosterTo(Text(dir / "Fresh.ini"), RosterNamed("Fresh"));
    EXPECT_NE(ReadBytes(dir / "User.ini").find("BotNames[0]=New"), std::string::npos);
    EXPECT_NE(ReadBytes(dir / "Fresh.ini").find("BotNames[0]=Fresh"), std::string::npos);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Fresh.ini", "User.ini"}));
}

}  // namespace
}  // namespace zandor
