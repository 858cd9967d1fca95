// SPDX-License-Identifier: MIT
// Dealing bots at random, the lists of slots it deals into, and the roster's skill levels.
#include <gtest/gtest.h>

#include <set>

#include "roster/deal.h"
#include "roster/roster_settings.h"
#include "roster/slot_list.h"
#include "roster/text/ascii_case.h"
#include "roster/text/game_names.h"

namespace zandor {
namespace {

// Checks the reading of slot lists, the random dealing of bots into slots, and the skill level and
// booleans of the roster settings. DealBots gets candidate names, slots, names already kept and a
// seed, and returns pairs of slot and candidate index; the helpers make the names and reduce a
// deal to its indexes. Most dealing tests run over many seeds, while one pins the exact result of
// a single seed.
TEST(SlotList, ReadsRangesAndSingleSlots) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> slots;
    };
    // The result is sorted and free of repeats: "5,5,4-5" gives 4, 5. Spaces are ignored, 31 is
    // the last slot, and one bad part rejects the whole text, as do an empty part and a range that
    // runs backwards.
    const Case cases[] = {
        {"0-3,12", std::vector<int>{0, 1, 2, 3, 12}},
        {" 12 , 0 - 1 ", std::vector<int>{0, 1, 12}},
        {"5,5,4-5", std::vector<int>{4, 5}},
        {"31", std::vector<int>{31}},
        {"", std::nullopt},
        {"32", std::nullopt},
        {"-1", std::nullopt},
        {"7-3", std::nullopt},
        {"1,,2", std::nullopt},
        {"1-", std::nullopt},
        {"a", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadSlotList(c.text), c.slots) << c.text;
    }
}

std::vector<std::string> Names(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back("Bot" + std::to_string(i));
    }
    return names;
}

// Names for slots whose bots have none the candidates could take.
std::vector<std::string> Unnamed(std::size_t count) {
    return std::vector<std::string>(count, "");
}
std::vector<std::string> Unnamed(const std::vector<int>& slots) {
    return Unnamed(slots.size());
}

// Drops the slots, so that two deals can be compared by whom they chose and in what order.
std::vector<std::size_t> Dealt(const Deal& deal) {
    std::vector<std::size_t> candidates;
    for (const Deal::Dealt& dealt : deal.bots) {
        candidates.push_back(dealt.candidate);
    }
    return candidates;
}

TEST(DealBots, TheSameSeedDealsTheSameBots) {
    const std::vector<std::string> names = Names(100);
    const std::vector<int> slots = {0, 1, 2, 3, 4, 5, 6, 7};
    const Deal first = DealBots(names, slots, Unnamed(slots), {}, 42);
    EXPECT_EQ(Dealt(first), Dealt(DealBots(names, slots, Unnamed(slots), {}, 42)));
    EXPECT_NE(Dealt(first), Dealt(DealBots(names, slots, Unnamed(slots), {}, 43)));
    // Fixed for every system and library: a seed written down deals the same bots next year.
    EXPECT_EQ(Dealt(first), (std::vector<std::size_t>{70, 21, 43, 60, 82, 55, 0, 52}));
    ASSERT_EQ(first.bots.size(), 8u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(first.bots[i].slot, slots[i]);
    }
    EXPECT_FALSE(first.tooFewNames);
}

TEST(DealBots, NoNameComesTwiceInTheRoster) {
    // Ten bots, but only four names (letter case ignored), one of them kept in the roster.
    const std::vector<std::string> names = {"Ann", "ann", "Bob", "BOB", "Cy",
                                            "Cy",  "Dee", "dee", "Eve", "ANN"};
    const std::vector<std::string> kept = {"eve"};
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        const Deal deal =
            DealBots(names, std::vector<int>{0, 1, 2, 3, 4, 5}, Unnamed(6), kept, seed);
        EXPECT_TRUE(deal.tooFewNames);
        ASSERT_EQ(deal.bots.size(), 4u);  // Ann, Bob, Cy, Dee once each, into the first slots
        std::set<std::string> seen;
        for (std::size_t i = 0; i < deal.bots.size(); ++i) {
            EXPECT_EQ(deal.bots[i].slot, static_cast<int>(i));
            EXPECT_TRUE(seen.insert(Folded(names[deal.bots[i].candidate])).second);
        }
        EXPECT_EQ(seen.count("eve"), 0u);
    }
}

TEST(DealBots, SlotsKeptOrLeftOverKeepTheirNamesForThemselves) {
    // A roster of "Old0" ... "Old31"; the library's first names are those of a kept slot and
    // of the last slot dealt (in other letter case), then new ones, up to `names` in all.
    struct Case {
        int firstKept;  // slots from here on are not dealt
        int names;
        std::size_t dealt;
    };
    const Case cases[] = {
        // All 32 slots; the library starts with "old31", "old0".
        {32, 0, 0},
        {32, 1, 0},    // old31 stays in slot 31, left over: nothing free
        {32, 2, 1},    // old0, free once slot 0 is dealt; old31 is left over
        {32, 31, 30},  // 29 new names and old0; slot 31 is left over with old31
        {32, 32, 32},  // every slot dealt: old31 is free too
        {32, 33, 32},
        // Slots 0-23, 24-31 kept; the library starts with "OLD31" (kept), "OLD23".
        {24, 0, 0},
        {24, 1, 0},
        {24, 2, 0},    // OLD23 is slot 23's own, left over
        {24, 24, 22},  // 23 names free would leave slot 23 over, taking OLD23: 22 dealt
        {24, 25, 24},  // 23 new names and OLD23: every slot dealt
        {24, 31, 24},
        {24, 32, 24},
        {24, 33, 24},
    };
    for (const Case& c : cases) {
        std::vector<std::string> roster;
        for (int slot = 0; slot < 32; ++slot) {
            roster.push_back("Old" + std::to_string(slot));
        }
        std::vector<std::string> names;
        for (int i = 0; i < c.names; ++i) {
            names.push_back(i == 0   ? (c.firstKept == 32 ? "old31" : "OLD31")
                            : i == 1 ? (c.firstKept == 32 ? "old0" : "OLD23")
                                     : "New" + std::to_string(i));
        }
        std::vector<int> slots;
        std::vector<std::string> current, kept;
        for (int slot = 0; slot < 32; ++slot) {
            if (slot < c.firstKept) {
                slots.push_back(slot);
                current.push_back(roster[slot]);
            } else {
                kept.push_back(roster[slot]);
            }
        }
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            const Deal deal = DealBots(names, slots, current, kept, seed);
            const std::string label = std::to_string(c.firstKept) + " slots, " +
                                      std::to_string(c.names) + " names, seed " +
                                      std::to_string(seed);
            EXPECT_EQ(deal.bots.size(), c.dealt) << label;
            EXPECT_EQ(deal.tooFewNames, c.dealt < slots.size()) << label;
            std::vector<std::string> after = roster;
            for (std::size_t i = 0; i < deal.bots.size(); ++i) {
                EXPECT_EQ(deal.bots[i].slot, slots[i]) << label;  // into the first slots
                after[deal.bots[i].slot] = names[deal.bots[i].candidate];
            }
            std::set<std::string> seen;
            for (const std::string& name : after) {
                EXPECT_TRUE(seen.insert(NameKeyForGame(name)).second) << label << ": " << name;
            }
        }
    }
}

TEST(DealBots, NamesAreComparedAsTheGameKeepsThem) {
    // The game keeps 24 characters: these two are the same player, as is the kept one.
    const std::vector<std::string> names = {"AVeryLongNameOfTwentyFourX",
                                            "averylongnameoftwentyfourY", "Sam"};
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        const Deal deal = DealBots(names, std::vector<int>{0, 1, 2}, Unnamed(3),
                                   std::vector<std::string>{"SAM"}, seed);
        EXPECT_EQ(deal.bots.size(), 1u) << seed;
    }
}

TEST(DealBots, EveryCandidateCanBeDealt) {
    const std::vector<std::string> names = Names(5);
    std::set<std::size_t> dealt;
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        dealt.insert(
            DealBots(names, std::vector<int>{9}, Unnamed(1), {}, seed).bots.at(0).candidate);
    }
    EXPECT_EQ(dealt.size(), 5u);
    EXPECT_TRUE(DealBots({}, std::vector<int>{0}, Unnamed(1), {}, 1).tooFewNames);
}

TEST(RosterSettings, NameTheSkillTheGamePlays) {
    struct Case {
        std::uint8_t difficulty;
        long double botSkill;
        int level;
    };
    // The game's boundaries: below 4 a novice bot clamped at Skilled, 4 and up Adept ...
    // Godlike, clamped at 7.
    const Case cases[] = {{1, 0.0L, 1},  {1, 0.9L, 2},  {4, 1.0L, 5},  {0, -2.0L, 0},
                          {7, 1.0L, 7},  {5, 0.49L, 5}, {3, 0.5L, 3},  {3, 0.49L, 3},
                          {3, 0.99L, 3}, {4, 0.0L, 4},  {3, 1.0L, 4},  {7, 0.5L, 7},
                          {8, 0.0L, 7},  {2, 1.5L, 3},  {255, 0.0L, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(SkillLevelOf(PlayingSkill(c.difficulty, FloatToReal6(c.botSkill))), c.level)
            << int(c.difficulty) << " + " << double(c.botSkill);
    }
    EXPECT_EQ(kSkillLevelNames[5], "Masterful");
    EXPECT_EQ(ReadSettingBoolean("tRUE"), true);
    EXPECT_EQ(ReadSettingBoolean("0"), false);
    EXPECT_EQ(ReadSettingBoolean("yes"), std::nullopt);
    EXPECT_EQ(ReadSettingBoolean("01"), std::nullopt);
}

}  // namespace
}  // namespace zandor
