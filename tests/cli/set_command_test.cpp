#include <gtest/gtest.h>

#include "test_files.h"

namespace zandor {
namespace {

using namespace testing_support;

// A bot section with an odd entry of another slot, a comment and a section after it.
constexpr const char* kFile =
    "[Other]\r\nx=1\r\n[Botpack.ChallengeBotInfo]\r\nBotNames[3]=Old\r\nBotTeams[3]=1\r\n"
    "BotSkills[4]= 1.50 \r\n; note\r\n[Last]\r\ny=2";

struct SetCase {
    const char* name;
    std::vector<std::string> args;  // after FILE
    int exitCode;
    std::string fileAfter;  // empty: the file must be unchanged
    std::string errorPart = {};
};

void PrintTo(const SetCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// The file with the given entry lines added after the bot section's last entry.
std::string WithAddedLines(const std::string& lines) {
    std::string file = kFile;
    file.insert(file.find("; note"), lines);
    return file;
}

std::string WithTeam(const std::string& team) {
    std::string file = kFile;
    file.replace(file.find("BotTeams[3]=1"), 13, "BotTeams[3]=" + team);
    return file;
}

class SetCommand : public testing::TestWithParam<SetCase> {};

TEST_P(SetCommand, StoresWhatTheEditorWouldOrChangesNothing) {
    TempDir dir;
    WriteBytes(dir / "User.ini", kFile);
    const auto names = dir.Names();
    std::vector<std::string> argv = {ZANDOR_ROSTER_BIN, "set", Text(dir / "User.ini")};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());

    const ProcessResult result = RunProgram(argv);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.errorOutput;
    if (GetParam().fileAfter.empty()) {
        EXPECT_EQ(ReadBytes(dir / "User.ini"), kFile);
        EXPECT_NE(result.errorOutput.find(GetParam().errorPart), std::string::npos)
            << result.errorOutput;
        EXPECT_EQ(result.errorOutput.find("zandor-roster: "), 0u);
    } else {
        EXPECT_EQ(ReadBytes(dir / "User.ini"), GetParam().fileAfter);
        EXPECT_EQ(result.errorOutput, "");
    }
    EXPECT_EQ(dir.Names(), names) << "nothing left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SetCommand,
    testing::Values(
        SetCase{"TextAndNamedTeamInPlace",
                {"3", "name=Neo Anderson", "TEAM=gold"},
                0,
                [] {
                    std::string file = WithTeam("3");
                    file.replace(file.find("Old"), 3, "Neo Anderson");
                    return file;
                }()},
        SetCase{"TeamNoneAndNumbers", {"3", "Team=None"}, 0, WithTeam("255")},
        SetCase{"TeamByNumber", {"3", "team=2"}, 0, WithTeam("2")},
        SetCase{"TeamByNumber255", {"3", "Team=255"}, 0, WithTeam("255")},
        SetCase{"SameValueChangesNoByte", {"3", "Team=Blue"}, 0, kFile},
        SetCase{"NumbersAddedAsTheEditorStoresThem",
                {"0", "Skills=-3", "Accuracy=0.25", "alertness=1", "Camping=,5", "Strafing=-0.5",
                 "CombatStyle=berserk", "Jumpy=1", "Voice=Botpack.VoiceMaleOne"},
                0,
                WithAddedLines("BotSkills[0]=-3\r\nBotAccuracy[0]=0.25\r\nAlertness[0]=1\r\n"
                               "Camping[0]=0.5\r\nStrafingAbility[0]=-0.5\r\nCombatStyle[0]=1\r\n"
                               "BotJumpy[0]=1\r\nVoiceType[0]=Botpack.VoiceMaleOne\r\n")},
        SetCase{"HundredthsAreTheRealNearestToThem",
                {"31", "Accuracy=0.33", "CombatStyle=Cautious", "Camping=0.050"},
                0,
                WithAddedLines("BotAccuracy[31]=0.329999999999927\r\nCombatStyle[31]=-0.5\r\n"
                               "Camping[31]=0.0500000000000114\r\n")},
        SetCase{"SlotOutOfRange", {"32", "Team=1"}, 1, "", "SLOT"},
        SetCase{"SlotNotANumber", {"x", "Team=1"}, 2, "", "Usage:"},
        SetCase{"NotAnAssignment", {"3", "Team"}, 2, "", "Usage:"},
        SetCase{"UnknownField", {"3", "Teams=1"}, 1, "", "Teams: unknown field"},
        SetCase{"TeamOutOfRange", {"3", "Team=4"}, 1, "", "Team: '4'"},
        SetCase{"OffTheHundredths", {"3", "Accuracy=0.125"}, 1, "", "Accuracy: '0.125'"},
        SetCase{"BeyondOne", {"3", "Strafing=-1.01"}, 1, "", "Strafing"},
        SetCase{"CampingBelowZero", {"3", "Camping=-0.1"}, 1, "", "Camping"},
        SetCase{"EmptyNumber", {"3", "Alertness="}, 1, "", "Alertness"},
        SetCase{"SkillNotWhole", {"3", "Skills=1.5"}, 1, "", "Skills"},
        SetCase{"JumpyNotABit", {"3", "Jumpy=2"}, 1, "", "Jumpy"},
        SetCase{"UnknownStyle", {"3", "CombatStyle=Sneaky"}, 1, "", "CombatStyle"},
        SetCase{"LineBreakInText", {"3", "Name=Pasted\r\nBotTeams[1]=xyz"}, 1, "", "Name"},
        SetCase{"OneBadFieldStopsAll", {"3", "Name=Fine", "Jumpy=yes"}, 1, "", "Jumpy"},
        SetCase{"FieldTwice", {"3", "Name=a", "name=b"}, 1, "", "Name"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(SetCommandFile, MissingFileIsNotCreated) {
    TempDir dir;
    const ProcessResult result =
        RunProgram({ZANDOR_ROSTER_BIN, "set", Text(dir / "User.ini"), "3", "Team=1"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(dir.Names().empty());
}

}  // namespace
}  // namespace zandor
