// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandor {

// Where a copy of the game is installed, as the player knows it.
enum class GameInstall {
    UserHome,       // Linux, the community patch's own folder for each user: ~/.utpg
    OldLinuxPort,   // Linux, the old port's folder for each user: ~/.loki/ut
    Wine,           // Linux, the Windows game in the Wine prefix's C:\UnrealTournament
    Steam,          // Steam's folder for the game
    Registry,       // Windows, the folder the game's installer recorded in the registry
    DefaultFolder,  // Windows, the installer's usual C:\UnrealTournament
    Gog,            // Windows, GOG's folder for the game
};

// Which of the game's programs keeps its User.ini in the System folder: the 32-bit one in
// System, the 64-bit one in System64, the ARM one in SystemARM64.
enum class GameBuild { Bits32, Bits64, Arm64 };

// A System folder of an install, where its User.ini may be (whether it is there is for the
// caller to see). Paths with '/' between folders.
struct GameSystemFolder {
    std::string path;
    GameInstall install;
    GameBuild build;
};

// The System folders of every install the game may have on Linux, most likely first, for the
// home folder and the Wine prefix given (empty: ~/.wine).
std::vector<GameSystemFolder> LinuxGameSystemFolders(std::string_view home,
                                                     std::string_view winePrefix);

// The same on Windows, with the folders the registry names (each an install's folder).
std::vector<GameSystemFolder> WindowsGameSystemFolders(
    const std::vector<std::string>& registryFolders);

}  // namespace zandor
