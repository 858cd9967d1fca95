// SPDX-License-Identifier: MIT
#include "files/game/game_installs.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zandor {

namespace {

// Builds the list of folders where the game's User.ini may lie, from fixed places and the home,
// Wine prefix or registry folders given, without looking at the disk. Both public functions pair
// install folders with their kind and hand them to SystemFoldersOf, which drops repeats and joins
// the folder names of this table to the rest. Order matters throughout: the first of two equal
// folders decides the kind reported, and the table's order is the order within an install.
constexpr std::pair<std::string_view, GameBuild> kSystemFolders[] = {
    {"System", GameBuild::Bits32},
    {"System64", GameBuild::Bits64},
    {"SystemARM64", GameBuild::Arm64},
};

std::string Joined(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // Separators at the end go first, so that the one added below is not doubled: "C:/Games//" and
    // "System" give "C:/Games/System".
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) {
        path.pop_back();
    }
    return path + "/" + std::string(name);
}

// Each install's System folders, in the order given; an install named twice once. Windows
// names folders without letter case, and both separators.
std::vector<GameSystemFolder> SystemFoldersOf(
    const std::vector<std::pair<std::string, GameInstall>>& installs, bool ignoreCase) {
    // The key is for comparing alone; the paths returned keep the spelling given. With ignoreCase,
    // "C:\UnrealTournament\" becomes "c:/unrealtournament", the same key as that of
    // "C:/UnrealTournament".
    const auto key = [ignoreCase](std::string path) {
        std::replace(path.begin(), path.end(), '\\', '/');
        while (path.size() > 1 && path.back() == '/') {
            path.pop_back();
        }
        if (ignoreCase) {
            std::transform(path.begin(), path.end(), path.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        }
        return path;
    };
    std::vector<std::string> seen;
    std::vector<GameSystemFolder> folders;
    for (const auto& [folder, install] : installs) {
        // An empty folder would otherwise turn into "/System" at the root.
        if (folder.empty() || std::find(seen.begin(), seen.end(), key(folder)) != seen.end()) {
            continue;
        }
        seen.push_back(key(folder));
        for (const auto& [name, build] : kSystemFolders) {
            folders.push_back({Joined(folder, name), install, build});
        }
    }
    return folders;
}

}  // namespace

std::vector<GameSystemFolder> LinuxGameSystemFolders(std::string_view home,
                                                     std::string_view winePrefix) {
    const std::string prefix = winePrefix.empty() ? Joined(home, ".wine") : std::string(winePrefix);
    // Folders are compared as text, so both Steam places stay in the list even where one is a link
    // to the other.
    return SystemFoldersOf(
        {
            {Joined(home, ".utpg"), GameInstall::UserHome},
            {Joined(home, ".loki/ut"), GameInstall::OldLinuxPort},
            {Joined(prefix, "drive_c/UnrealTournament"), GameInstall::Wine},
            {Joined(home, ".steam/steam/steamapps/common/Unreal Tournament"), GameInstall::Steam},
            {Joined(home, ".local/share/Steam/steamapps/common/Unreal Tournament"),
             GameInstall::Steam},
        },
        false);
}

std::vector<GameSystemFolder> WindowsGameSystemFolders(
    const std::vector<std::string>& registryFolders) {
    std::vector<std::pair<std::string, GameInstall>> installs;
    // These go in before the fixed places, so a folder that is also one of those is reported as
    // Registry.
    for (const std::string& folder : registryFolders) {
        installs.emplace_back(folder, GameInstall::Registry);
    }
    installs.emplace_back("C:/UnrealTournament", GameInstall::DefaultFolder);
    installs.emplace_back("C:/Program Files (x86)/Steam/steamapps/common/Unreal Tournament",
                          GameInstall::Steam);
    installs.emplace_back("C:/GOG Games/Unreal Tournament GOTY", GameInstall::Gog);
    return SystemFoldersOf(installs, true);
}

}  // namespace zandor
