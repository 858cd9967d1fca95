// SPDX-License-Identifier: MIT
#include "test_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "files/system/utf8_path.h"

namespace zandor::testing_support {

// Gives the file tests their shared tools: exact byte reads and writes, temporary folder cleanup,
// sorted folder listings, fixture paths and ready-made rosters. Tests usually write bytes, run a
// load or save on the path as UTF-8 text, then read the bytes back.
std::string Text(const std::filesystem::path& path) {
    return Utf8Text(path);
}

// Binary mode keeps line ends untouched. A file that can't be opened gives an empty string, the
// same as an empty file.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + Text(path));
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have taken write access from the folder, which would block removal. Error codes
    // are used because a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> DirNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

struct TestUserFolders {
    TempDir data;
    TestUserFolders() {
        // Open to all: a program run as another user (RunProgram's `unprivileged`) keeps its
        // restore points there too.
        const std::filesystem::path history = data.path() / "Zandor" / "History";
        std::filesystem::create_directories(history);
        for (const std::filesystem::path& folder : {data.path(), history.parent_path(), history}) {
            std::filesystem::permissions(folder, std::filesystem::perms::all);
        }
        SetUserDataFolder(data.path());
    }
};

TestUserFolders& UserFolders() {
    static TestUserFolders folders;
    return folders;
}

// Before any test runs.
[[maybe_unused]] const bool kUserFoldersSet = (UserFolders(), true);

}  // namespace

const std::filesystem::path& TestUserDataFolder() {
    return UserFolders().data.path();
}

std::filesystem::path FixturePath(const std::string& name) {
    return std::filesystem::path(ZANDOR_FIXTURES_DIR) / name;
}

Roster StartedRoster() {
    Roster roster = GameRoster();
    return roster;
}

Roster RosterNamed(const std::string& name) {
    Roster roster = GameRoster();
    roster.BotRoster[0].Name = name;
    return roster;
}

void SeparateGameWarnings(ProcessResult& result) {
    constexpr std::string_view kWarning = "zandor-roster: warning: The game is running";
    std::string kept;
    std::size_t start = 0;
    while (start < result.errorOutput.size()) {
        std::size_t end = result.errorOutput.find('\n', start);
        end = end == std::string::npos ? result.errorOutput.size() : end + 1;
        const std::string_view line(result.errorOutput.data() + start, end - start);
        (line.starts_with(kWarning) ? result.gameWarnings : kept) += line;
        start = end;
    }
    result.errorOutput = std::move(kept);
}

}  // namespace zandor::testing_support
