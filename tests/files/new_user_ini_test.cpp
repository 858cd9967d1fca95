// SPDX-License-Identifier: MIT
// A save into a System folder that holds no User.ini begins the file as the game's first start
// does: from the game's DefUser.ini beside it, so that the game's other settings are there.
#include "files/new_user_ini.h"

#include <gtest/gtest.h>

#include "files/roster_file.h"
#include "game_view.h"
#include "roster/stock_roster.h"
#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;

// Like the game's own: plain ASCII, LF line ends, keys, the bot section with names and faces.
constexpr const char* kDefUser =
    "[Engine.Input]\nAlt=\nF1=ShowScores\nW=MoveForward\n"
    "[Botpack.ChallengeBotInfo]\nBotFaces[0]=CommandoSkins.Blake\nBotNames[0]=Blake\n"
    "BotNames[1]=Gorn\nDifficulty=1\n"
    "[Engine.PlayerPawn]\nDodgeClickTime=0.25\n";

// The roster of DefUser.ini with slot 0 renamed.
Roster RosterNamed(const std::string& defaults, const char* first) {
    Roster roster = GameRoster();
    LoadRosterFrom(defaults, roster);
    roster.BotRoster[0].Name = first;
    return roster;
}

TEST(NewUserIni, BeginsAsTheGamesDefUserIni) {
    struct Case {
        const char* fileName;
        bool defaults;  // a DefUser.ini beside it
        bool existing;  // the file is there already
        bool fromDefaults;
    };
    const Case cases[] = {
        {"User.ini", true, false, true},   {"user.ini", true, false, true},
        {"User.ini", false, false, false}, {"User.ini", true, true, false},
        {"Other.ini", true, false, false}, {"bots.kbo", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileName) + (c.defaults ? " with" : " without") +
                     " DefUser.ini" + (c.existing ? ", there" : ""));
        TempDir dir;
        if (c.defaults) {
            WriteBytes(dir / "DefUser.ini", kDefUser);
        }
        const std::string existing = "[Botpack.ChallengeBotInfo]\r\nBotNames[1]=Mine\r\n";
        if (c.existing) {
            WriteBytes(dir / c.fileName, existing);
        }
        const std::string path = Text(dir / c.fileName);
        const bool userIni = std::string_view(c.fileName) == "User.ini" ||
                             std::string_view(c.fileName) == "user.ini";
        EXPECT_EQ(IsNewUserIni(path), !c.existing && userIni);
        EXPECT_EQ(GameDefaultsFor(path).has_value(), c.fromDefaults);

        TempDir elsewhere;
        WriteBytes(elsewhere / "DefUser.ini", kDefUser);
        SaveRosterTo(path, RosterNamed(Text(elsewhere / "DefUser.ini"), "Zed"));
        const std::string saved = ReadBytes(dir / c.fileName);
        if (c.fromDefaults) {
            // DefUser.ini's bytes, one name changed, and DefUser.ini itself as it was.
            std::string expected = kDefUser;
            expected.replace(expected.find("BotNames[0]=Blake"), 17, "BotNames[0]=Zed");
            EXPECT_EQ(saved, expected);
            EXPECT_EQ(GameDifferences(GameReads(kDefUser), GameReads(saved)),
                      std::vector<std::string>{"BotNames[0]"});
            EXPECT_EQ(ReadBytes(dir / "DefUser.ini"), kDefUser);
        } else if (!c.existing) {
            EXPECT_EQ(saved.find("[Engine.Input]"), std::string::npos);
            EXPECT_NE(saved.find("BotNames[0]=Zed"), std::string::npos);
        } else {
            EXPECT_EQ(saved.find("[Engine.Input]"), std::string::npos);
            EXPECT_NE(saved.find("BotNames[0]=Zed\r\n"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace zandor
