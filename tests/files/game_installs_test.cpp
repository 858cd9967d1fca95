// SPDX-License-Identifier: MIT
#include "files/game/game_installs.h"

#include <gtest/gtest.h>

namespace zandor {
namespace {

// Keeps the order of the folders, so comparing the result with a list checks their order as well
// as their paths.
std::vector<std::string> Paths(const std::vector<GameSystemFolder>& folders) {
    std::vector<std::string> paths;
    for (const GameSystemFolder& folder : folders) {
        paths.push_back(folder.path);
    }
    return paths;
}

// Each install's three System folders, the player's own folders first.
TEST(GameInstalls, EveryInstallOnLinux) {
    // With an empty second argument the Wine folders come from .wine in the home folder; a prefix
    // given there replaces it, as the last call of this test shows.
    const std::vector<GameSystemFolder> folders = LinuxGameSystemFolders("/home/p", "");
    const std::vector<std::string> expected = {
        "/home/p/.utpg/System",
        "/home/p/.utpg/System64",
        "/home/p/.utpg/SystemARM64",
        "/home/p/.loki/ut/System",
        "/home/p/.loki/ut/System64",
        "/home/p/.loki/ut/SystemARM64",
        "/home/p/.wine/drive_c/UnrealTournament/System",
        "/home/p/.wine/drive_c/UnrealTournament/System64",
        "/home/p/.wine/drive_c/UnrealTournament/SystemARM64",
        "/home/p/.steam/steam/steamapps/common/Unreal Tournament/System",
        "/home/p/.steam/steam/steamapps/common/Unreal Tournament/System64",
        "/home/p/.steam/steam/steamapps/common/Unreal Tournament/SystemARM64",
        "/home/p/.local/share/Steam/steamapps/common/Unreal Tournament/System",
        "/home/p/.local/share/Steam/steamapps/common/Unreal Tournament/System64",
        "/home/p/.local/share/Steam/steamapps/common/Unreal Tournament/SystemARM64",
    };
    EXPECT_EQ(Paths(folders), expected);
    // One entry for each group of three paths above. Steam stands twice because two Steam roots
    // are listed, one under .steam and one under .local/share.
    const GameInstall installs[] = {GameInstall::UserHome, GameInstall::OldLinuxPort,
                                    GameInstall::Wine, GameInstall::Steam, GameInstall::Steam};
    const GameBuild builds[] = {GameBuild::Bits32, GameBuild::Bits64, GameBuild::Arm64};
    // The folders run install by install, with the three builds inside each. Index 10, for
    // example, is install 10 / 3 = 3 (Steam) and build 10 % 3 = 1 (Bits64), the path ending in
    // System64.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        EXPECT_EQ(folders[i].install, installs[i / 3]) << folders[i].path;
        EXPECT_EQ(folders[i].build, builds[i % 3]) << folders[i].path;
    }
    // A Wine prefix of its own, and a home given with a final slash.
    const std::vector<GameSystemFolder> wine =
        LinuxGameSystemFolders("/home/p/", "/games/ut-wine/");
    // The final slash of the home must not turn into a double one.
    EXPECT_EQ(wine[0].path, "/home/p/.utpg/System");
    // Index 6 is the first folder of the third install, 2 * 3 + 0, so the Wine install keeps its
    // place when the prefix is given.
    EXPECT_EQ(wine[6].path, "/games/ut-wine/drive_c/UnrealTournament/System");
}

// On Windows the registry's folders first; one that is a usual folder too comes once (Windows
// names ignore letter case and take either separator).
TEST(GameInstalls, EveryInstallOnWindows) {
    // With no folders from the registry just the three usual installs remain, three builds each.
    const std::vector<GameSystemFolder> none = WindowsGameSystemFolders({});
    EXPECT_EQ(Paths(none), (std::vector<std::string>{
                               "C:/UnrealTournament/System",
                               "C:/UnrealTournament/System64",
                               "C:/UnrealTournament/SystemARM64",
                               "C:/Program Files (x86)/Steam/steamapps/common/Unreal "
                               "Tournament/System",
                               "C:/Program Files (x86)/Steam/steamapps/common/Unreal "
                               "Tournament/System64",
                               "C:/Program Files (x86)/Steam/steamapps/common/Unreal "
                               "Tournament/SystemARM64",
                               "C:/GOG Games/Unreal Tournament GOTY/System",
                               "C:/GOG Games/Unreal Tournament GOTY/System64",
                               "C:/GOG Games/Unreal Tournament GOTY/SystemARM64",
                           }));
    // Indexes 3 and 7 fall in the second and third group of three: 3 / 3 = 1 is Steam, 7 / 3 = 2
    // is GOG.
    EXPECT_EQ(none[3].install, GameInstall::Steam);
    EXPECT_EQ(none[7].install, GameInstall::Gog);

    // The third folder differs from the first in letter case alone, and the second is the usual
    // C:/UnrealTournament in another spelling.
    const std::vector<GameSystemFolder> registry =
        WindowsGameSystemFolders({"D:/Games/UT", "c:\\unrealtournament\\", "D:/games/ut"});
    // Two distinct registry folders plus three usual ones, less the one already named by the
    // registry, make four installs. The assertion stops the test on another size, before the
    // indexes below could run past the end.
    ASSERT_EQ(registry.size(), 4u * 3u);
    EXPECT_EQ(registry[0].path, "D:/Games/UT/System");
    EXPECT_EQ(registry[0].install, GameInstall::Registry);
    // The registry's spelling is kept, letter case and inner backslash included; the final
    // backslash alone gives way to "/System".
    EXPECT_EQ(registry[3].path, "c:\\unrealtournament/System");
    EXPECT_EQ(registry[3].install, GameInstall::Registry);
    // Steam follows the registry's two installs directly, because the duplicate dropped is the
    // usual entry and not the registry's.
    EXPECT_EQ(registry[6].install, GameInstall::Steam);
}

}  // namespace
}  // namespace zandor
