// SPDX-License-Identifier: MIT
#include "roster/text/game_names.h"

#include <gtest/gtest.h>

namespace zandor {
namespace {

// Checks the two rules by which the game's names are compared: NameAsGameKeepsIt cuts a name to 24
// characters, and SameNameForGame ignores letter case on names so cut. Both work on characters,
// not UTF-8 bytes, and the cases cover Latin, Cyrillic and Greek letters.
TEST(GameNames, TheGameKeepsTwentyFourCharacters) {
    struct Case {
        const char* name;
        const char* kept;
    };
    // The cut does not trim: six times "Zoë " is exactly 24 characters, and the last blank stays.
    const Case cases[] = {
        {"", ""},
        {"Tamerlane", "Tamerlane"},
        {"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWX"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWX"},
        // Characters, not bytes: 25 Cyrillic letters of two bytes each.
        {"БББББББББББББББББББББББББ", "ББББББББББББББББББББББББ"},
        {"Zoë Zoë Zoë Zoë Zoë Zoë Zoë", "Zoë Zoë Zoë Zoë Zoë Zoë "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameAsGameKeepsIt(c.name), c.kept) << c.name;
    }
    // Five letters in ten bytes.
    EXPECT_EQ(CharacterCount("Борис"), 5u);
}

TEST(GameNames, SameNameIgnoresLetterCaseInEveryScript) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Greek has two small sigmas, ς at the end of a word and σ elsewhere; both must match each
    // other and Σ. Accents and trailing blanks do make a different name.
    const Case cases[] = {
        {"Kragoth", "kRAGOTH", true},
        {"Zoë", "ZOË", true},
        {"Борис", "БОРИС", true},
        {"Ёлка", "ёлка", true},
        {"Σπύρος", "ΣΠΎΡΟΣ", true},
        {"Αλέξης", "αλέξησ", true},
        {"Łukasz", "łukasz", true},
        {"Ÿves", "ÿves", true},
        {"Bot", "Bot ", false},
        {"Blake", "Blaké", false},
        // Names the game cuts to the same 24 characters are the same name.
        {"ABCDEFGHIJKLMNOPQRSTUVWX1", "abcdefghijklmnopqrstuvwx2", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameNameForGame(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
    EXPECT_TRUE(SameNameForGame("Δημήτρης", "ΔΗΜΉΤΡΗΣ"));
}

}  // namespace
}  // namespace zandor
