// SPDX-License-Identifier: MIT
#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

#include "roster/errors.h"
#include "roster/fields.h"
#include "roster/numbers/number_text.h"
#include "roster/roster.h"
#include "roster/stock_roster.h"

namespace zandor {
namespace {

// Checks the roster as a whole: what it starts with, which tables it is read from, how bots change
// slots, and that the number conversions ignore the locale. Loaded takes the path of a file's
// number, FileTextToFloat and then FloatToReal6, so the expected personalities match the stored
// ones byte for byte. The locale test does its work only when ZANDOR_EXPECT_DECIMAL_COMMA is set.
Real6 Loaded(const char* text) {
    return FloatToReal6(FileTextToFloat(text));
}

TEST(Roster, StartsEmptyWithTheGamesOwnBotsAsDefaults) {
    Roster roster = GameRoster();
    for (const BotData& bot : roster.BotRoster) {
        EXPECT_EQ(bot, BotData{});
    }
    EXPECT_EQ(roster.BotSection, "Botpack.ChallengeBotInfo");
    EXPECT_EQ(roster.DefaultBots, StockRoster());

    const BotData& archon = roster.DefaultBots[0];
    EXPECT_EQ(archon.Face, "CommandoSkins.Blake");
    EXPECT_EQ(archon.Name, "Archon");
    EXPECT_EQ(archon.Team, 255);
    EXPECT_EQ(archon.BotClass, "BotPack.TMale1Bot");
    EXPECT_EQ(archon.Skin, "CommandoSkins.cmdo");
    EXPECT_EQ(archon.Voice, "");
    EXPECT_EQ(archon.FavWeapon, "");
    for (const Real6& number : {archon.Skill, archon.Accuracy, archon.CombatStyle, archon.Alertness,
                                archon.Camping, archon.Strafing}) {
        EXPECT_EQ(number, Real6{});
    }

    // The game's own personalities, each number as a load reads its text.
    const BotData& tamerlane = roster.DefaultBots[18];
    EXPECT_EQ(tamerlane.Name, "Tamerlane");
    EXPECT_EQ(tamerlane.Accuracy, Loaded("0.9"));
    EXPECT_EQ(tamerlane.CombatStyle, Loaded("-0.5"));
    EXPECT_EQ(tamerlane.Alertness, Loaded("-0.3"));
    EXPECT_EQ(tamerlane.Camping, Loaded("1"));
    EXPECT_EQ(tamerlane.FavWeapon, "Botpack.SniperRifle");
    EXPECT_EQ(roster.DefaultBots[24].Accuracy, Loaded("1"));
    EXPECT_EQ(roster.DefaultBots[30].Jumpy, 1);
    EXPECT_EQ(roster.DefaultBots[31].Jumpy, 1);
    EXPECT_EQ(roster.DefaultBots[1].Team, 0);
}

TEST(Roster, TablesOfAnotherFormAreRefused) {
    std::string header = "Slot";
    // The header follows kFields, but the rows below spell out their cells by hand, so a new field
    // needs a new cell there.
    for (const Field& row : kFields) {
        header += "\t" + std::string(KeyName(row));
    }
    std::string rows;
    for (int slot = 0; slot < BotCount; ++slot) {
        rows += std::to_string(slot) + "\tF\tN\t255\tC\tS\t\t0\t0\t0\t0\t0\t0\t\t0\n";
    }
    // Reading slot 31 shows that the unspoiled table is accepted to its last row, so the refusals
    // below come from the damage done to it.
    EXPECT_EQ(RosterFromTsv(header + "\n" + rows)[31].Name, "N");
    EXPECT_THROW(RosterFromTsv(header + "\n"), std::invalid_argument);
    EXPECT_THROW(RosterFromTsv("Slot\tBotNames\n" + rows), std::invalid_argument);
    std::string shortRow = header + "\n" + rows;
    // Takes the tab and the 0 from the end of the last row but leaves its newline: the row stays,
    // one cell short.
    shortRow.erase(shortRow.rfind("\t0\n"), 2);
    EXPECT_THROW(RosterFromTsv(shortRow), std::invalid_argument);
    std::string badNumber = header + "\n" + rows;
    // The form is still right here and only the last bot's team is no number, hence
    // ConversionError instead of invalid_argument.
    badNumber.replace(badNumber.rfind("\t255\t"), 5, "\tx\t");
    EXPECT_THROW(RosterFromTsv(badNumber), ConversionError);
}

// Run with LC_ALL set to a German locale, the conversions must not notice it; make sure the
// locale really took effect, so that such a run cannot pass by accident.
TEST(Locale, GermanLocaleIsInEffectWhenAskedFor) {
    const char* expected = std::getenv("ZANDOR_EXPECT_DECIMAL_COMMA");
    if (expected == nullptr) {
        GTEST_SKIP() << "only in the German-locale run";
    }
    // A program starts in the "C" locale whatever LC_ALL says, so a comma here proves that the
    // environment's locale was really set.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(FloatToDecimalText(1.5L, ','), "1,5");
    EXPECT_EQ(FloatToFileText(1.5L), "1.5");
    EXPECT_EQ(DecimalTextToFloat("1,5", ','), 1.5L);
}

// Dragging a bot to another slot: the bots between shift by one, the rest stay.
TEST(Roster, MoveBotShiftsTheBotsBetween) {
    BotTable bots;
    for (int slot = 0; slot < BotCount; ++slot) {
        bots[slot].Name = std::to_string(slot);
    }
    // Joins slots 0 to 5 and slot 31 without a separator: "02341531" reads 0, 2, 3, 4, 1, 5, 31.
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
    // The longest move upwards: bot 31 lands in slot 0 and the others each go down one slot, which
    // leaves bot 30 in slot 31.
    MoveBot(bots, 31, 0);
    EXPECT_EQ(names(), "310123430");
    MoveBot(bots, 2, 2);
    EXPECT_EQ(names(), "310123430");
}

}  // namespace
}  // namespace zandor
