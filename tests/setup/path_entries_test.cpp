// SPDX-License-Identifier: MIT
#include "setup/path_entries.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <string>

#include "setup/restart_deletes.h"

namespace zandor::setup {
namespace {

// Letter case ignored, as Windows compares names (the helper asks the system itself).
bool SameIgnoringCase(std::wstring_view a, std::wstring_view b) {
    // The loop uses one index for both views, so unequal lengths must leave here or it could read
    // past the end of the shorter one.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::towupper(static_cast<wint_t>(a[i])) != std::towupper(static_cast<wint_t>(b[i]))) {
            return false;
        }
    }
    return true;
}

const SameName kSame = SameIgnoringCase;
constexpr wchar_t kFolder[] = L"C:\\Games";

TEST(PathEntries, AddingAndTakingOutGiveThePathBackExactly) {
    const std::wstring longPath = [] {
        std::wstring path = L"C:\\Windows\\system32;%SystemRoot%;C:\\Windows\\System32\\Wbem";
        // Each added entry ends in the length reached so far, which keeps the entries distinct.
        while (path.size() < 2000) {
            path += L";C:\\Program Files\\Some Tool " + std::to_wstring(path.size());
        }
        return path;
    }();
    const std::wstring paths[] = {
        L"",
        L"C:\\Windows",
        L"C:\\Windows;",
        L"C:\\Windows;;D:\\Bin",
        L";C:\\Windows",
        L"C:\\Windows\\System32\\WindowsPowerShell\\v1.0;C:\\Games\\Tools",
        L"C:\\Games2;C:\\GamesX\\Bin;C:\\Games\\Tools;D:\\C:\\Games",
        longPath,
    };
    for (const std::wstring& path : paths) {
        // The way back is exact only if the folder was absent at the start; WithoutEntry would
        // otherwise take out the player's own entry too.
        ASSERT_FALSE(HasEntry(path, kFolder, kSame)) << path.substr(0, 80);
        const std::wstring with = WithEntry(path, kFolder);
        EXPECT_TRUE(HasEntry(with, kFolder, kSame));
        EXPECT_EQ(with.find(path), 0u) << "the PATH itself changed";
        // One semicolon comes with the folder, and none when the path was empty.
        EXPECT_EQ(with.size(), path.size() + std::wstring(kFolder).size() + (path.empty() ? 0 : 1));
        EXPECT_EQ(WithoutEntry(with, kFolder, kSame), path) << path.substr(0, 80);
    }
    EXPECT_EQ(WithEntry(L"A;B", kFolder), L"A;B;C:\\Games");
    // A semicolon at the end of the path stays there and a new one follows the folder. Taking the
    // entry out then gives "A;B;" back, not "A;B".
    EXPECT_EQ(WithEntry(L"A;B;", kFolder), L"A;B;C:\\Games;");
}

TEST(PathEntries, OnlyWholeEntriesNamingTheFolderAreTakenOut) {
    struct Case {
        const wchar_t* path;
        // A null pointer means that the path must come back unchanged.
        const wchar_t* without;
    };
    const Case cases[] = {
        // Entries that begin or end like the folder stay.
        {L"C:\\PS\\v1.0;C:\\Games\\Tools", L"C:\\PS\\v1.0;C:\\Games\\Tools"},
        {L"C:\\Games2;C:\\GamesX;X:\\C:\\Games;C:\\Games Tools", nullptr},
        // The folder in any letter case, with a backslash at its end, in quotes, more than once.
        {L"A;c:\\games;B", L"A;B"},
        {L"C:\\GAMES\\;A", L"A"},
        {L"A;\"C:\\Games\";B;C:\\Games", L"A;B"},
        {L"C:\\Games", L""},
        // Empty entries of the player's stay.
        {L"A;;C:\\Games;;B", L"A;;;B"},
    };
    for (const Case& c : cases) {
        const std::wstring expected = c.without != nullptr ? c.without : c.path;
        EXPECT_EQ(WithoutEntry(c.path, kFolder, kSame), expected) << c.path;
        // HasEntry must say yes exactly where WithoutEntry changes something, so both have to
        // agree on what names the folder.
        EXPECT_EQ(HasEntry(c.path, kFolder, kSame), expected != c.path) << c.path;
    }
}

TEST(RestartDeletes, OnlyTheDeletesOfTheGivenFilesAreTakenBack) {
    const std::vector<std::wstring> files = {L"C:\\Program Files\\Zandor",
                                             L"C:\\Program Files\\Zandor\\README.txt",
                                             L"C:\\Program Files\\Zandor\\Qt6Core.dll"};
    // The strings form pairs of a source and a target, and an empty target asks for a delete. The
    // readme pair goes despite its letter case, and the folder's pair despite the backslash at its
    // end. Qt6Core.dll is among the given files, but its pair has a target and is thus a rename,
    // so it stays; notes.txt stays because it is not among them.
    const std::vector<std::wstring> operations = {
        L"\\??\\C:\\Program Files\\Zandor\\readme.TXT",
        L"",
        L"\\??\\C:\\Other\\old.dll",
        L"",
        L"\\??\\C:\\Program Files\\Zandor\\Qt6Core.dll",
        L"!\\??\\C:\\Elsewhere\\Qt6Core.dll",
        L"\\??\\C:\\Program Files\\Zandor\\notes.txt",
        L"",
        L"\\??\\C:\\Program Files\\Zandor\\",
        L"",
    };
    std::size_t removed = 0;
    const std::vector<std::wstring> expected = {
        L"\\??\\C:\\Other\\old.dll",
        L"",
        L"\\??\\C:\\Program Files\\Zandor\\Qt6Core.dll",
        L"!\\??\\C:\\Elsewhere\\Qt6Core.dll",
        L"\\??\\C:\\Program Files\\Zandor\\notes.txt",
        L"",
    };
    EXPECT_EQ(WithoutDeletesOf(operations, files, kSame, removed), expected);
    // Counts pairs, not strings: four strings are gone.
    EXPECT_EQ(removed, 2u);

    // Not a list of pairs: nothing is guessed.
    const std::vector<std::wstring> odd = {L"\\??\\C:\\Program Files\\Zandor\\README.txt"};
    // A source without its target makes the count odd, and the list must come back as it was.
    EXPECT_EQ(WithoutDeletesOf(odd, files, kSame, removed), odd);
    // The 2 from the call before must not linger: the count is set anew even when nothing is taken
    // out.
    EXPECT_EQ(removed, 0u);
}

}  // namespace
}  // namespace zandor::setup
