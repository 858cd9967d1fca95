// SPDX-License-Identifier: MIT
// Dealing bots at random, the lists of slots it deals into, and the roster's skill levels.
#include <gtest/gtest.h>

#include <set>

#include "roster/ascii_case.h"
#include "roster/deal.h"
#include "roster/roster_settings.h"
#include "roster/slot_list.h"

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
    const Deal first = DealBots(names, slots, {}, 42);
    EXPECT_EQ(Dealt(first), Dealt(DealBots(names, slots, {}, 42)));
    EXPECT_NE(Dealt(first), Dealt(DealBots(names, slots, {}, 43)));
    // Fixed for every system and library: a seed written down deals the same bots next year.
    EXPECT_EQ(Dealt(first), (std::vector<std::size_t>{70, 21, 43, 60, 82, 55, 0, 52}));
    ASSERT_EQ(first.bots.size(), 8u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Only the choice of bots is random; the slots are filled in the order given.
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
        // Six slots for four usable names: the deal stops early, sets tooFewNames and leaves the
        // last two slots out.
        const Deal deal = DealBots(names, std::vector<int>{0, 1, 2, 3, 4, 5}, kept, seed);
        EXPECT_TRUE(deal.tooFewNames);
        ASSERT_EQ(deal.bots.size(), 4u);  // Ann, Bob, Cy, Dee once each, into the first slots
        std::set<std::string> seen;
        for (std::size_t i = 0; i < deal.bots.size(); ++i) {
            EXPECT_EQ(deal.bots[i].slot, static_cast<int>(i));
            // insert reports false for a name already seen, and folding the case first makes "Ann"
            // and "ANN" the same name.
            EXPECT_TRUE(seen.insert(Folded(names[deal.bots[i].candidate])).second);
        }
        EXPECT_EQ(seen.count("eve"), 0u);
    }
}

TEST(DealBots, EveryCandidateCanBeDealt) {
    const std::vector<std::string> names = Names(5);
    std::set<std::size_t> dealt;
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        // One slot per seed; at(0) throws if nothing was dealt, which fails the test.
        dealt.insert(DealBots(names, std::vector<int>{9}, {}, seed).bots.at(0).candidate);
    }
    EXPECT_EQ(dealt.size(), 5u);
    // With no names at all the deal reports the shortage instead of failing.
    EXPECT_TRUE(DealBots({}, std::vector<int>{0}, {}, 1).tooFewNames);
}

TEST(RosterSettings, NameTheSkillTheGamePlays) {
    struct Case {
        std::uint8_t difficulty;
        long double botSkill;
        int level;
    };
    // The two values are added, rounded and kept within 0 to 7: 1 + 0.9 gives 2, 5 + 0.49 stays 5,
    // 0 - 2 gives 0 and 255 gives 7.
    const Case cases[] = {{1, 0.0L, 1}, {1, 0.9L, 2},  {4, 1.0L, 5}, {0, -2.0L, 0},
                          {7, 1.0L, 7}, {5, 0.49L, 5}, {3, 0.5L, 4}, {255, 0.0L, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(SkillLevelOf(PlayingSkill(c.difficulty, FloatToReal6(c.botSkill))), c.level)
            << int(c.difficulty) << " + " << double(c.botSkill);
    }
    EXPECT_EQ(kSkillLevelNames[5], "Masterful");
    EXPECT_EQ(ReadSettingBoolean("tRUE"), true);
    EXPECT_EQ(ReadSettingBoolean("0"), false);
    EXPECT_EQ(ReadSettingBoolean("yes"), std::nullopt);
    // Only exact spellings count, apart from letter case: "01" is no boolean although "0" is one.
    EXPECT_EQ(ReadSettingBoolean("01"), std::nullopt);
}

}  // namespace
}  // namespace zandor
