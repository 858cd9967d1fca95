#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

#include "roster/number_text.h"
#include "roster/roster.h"

namespace zandor {
namespace {

TEST(Roster, StartsEmptyNotAsCopiesOfTheDefaultBot) {
    Roster roster;
    InitialiseRoster(roster);
    for (const botdata& bot : roster.BotRoster) {
        EXPECT_EQ(bot, botdata{});
    }
    EXPECT_EQ(roster.BotSection, "Botpack.ChallengeBotInfo");

    const botdata& d = roster.DefaultBot;
    EXPECT_EQ(d.Face, "SoldierSkins.Tensor");
    EXPECT_EQ(d.Name, "AnyBOTy");
    EXPECT_EQ(d.Team, 255);
    EXPECT_EQ(d.BotClass, "BotPack.TMale2Bot");
    EXPECT_EQ(d.Skin, "SoldierSkins.hkil");
    EXPECT_EQ(d.Voice, "");
    EXPECT_EQ(d.FavWeapon, "");
    EXPECT_EQ(d.Jumpy, 0);
    for (const Real6& number :
         {d.Skill, d.Accuracy, d.CombatStyle, d.Alertness, d.Camping, d.Strafing}) {
        EXPECT_EQ(number, Real6{});
    }
}

// Run with LC_ALL set to a German locale, the conversions must not notice it; make sure the
// locale really took effect, so that such a run cannot pass by accident.
TEST(Locale, GermanLocaleIsInEffectWhenAskedFor) {
    const char* expected = std::getenv("ZANDOR_EXPECT_DECIMAL_COMMA");
    if (expected == nullptr) {
        GTEST_SKIP() << "only in the German-locale run";
    }
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(FloatToDisplayText(1.5L), "1,5");
    EXPECT_EQ(NumberToFileText(1.5L), "1.5");
    EXPECT_EQ(DisplayTextToFloat("1,5"), 1.5L);
}

// Dragging a bot to another slot: the bots between shift by one, the rest stay.
TEST(Roster, MoveBotShiftsTheBotsBetween) {
    BotTable bots;
    for (int slot = 0; slot < BotCount; ++slot) {
        bots[slot].Name = std::to_string(slot);
    }
    const auto names = [&] {
        std::string all;
        for (int slot = 0; slot < 6; ++slot) {
            all += bots[slot].Name;
        }
        return all + bots[31].Name;
    };
    MoveBot(bots, 1, 4);
    EXPECT_EQ(names(), "02341531");
    MoveBot(bots, 4, 1);
    EXPECT_EQ(names(), "01234531");
    MoveBot(bots, 31, 0);
    EXPECT_EQ(names(), "310123430");
    MoveBot(bots, 2, 2);
    EXPECT_EQ(names(), "310123430");
}

}  // namespace
}  // namespace zandor
