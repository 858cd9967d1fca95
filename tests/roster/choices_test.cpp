// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "roster/choices.h"

namespace zandor {
namespace {

// Checks that a ChoiceList keeps one entry for each kind, value and skin, ignoring letter case,
// and that its tab-separated text survives writing and reading. The first test adds the same
// choices twice in different case and then looks them up; the second reads lines of mixed quality.
TEST(ChoiceList, EachKindValueAndSkinOnceAcrossGrowth) {
    ChoiceList list;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5000; ++i) {
            const std::string value = (round == 0 ? "pkg.Face" : "PKG.face") + std::to_string(i);
            list.Add({ChoiceKind::Face, value, round == 0 ? "first" : "second", "Pkg.skin"});
            list.Add({ChoiceKind::Class, value, "", ""});
        }
    }
    // 5000 faces and 5000 classes; the second round adds nothing, and the description given first
    // stays.
    EXPECT_EQ(list.All().size(), 10000u);
    EXPECT_EQ(list.All().front().description, "first");
    EXPECT_TRUE(list.HasValue(ChoiceKind::Face, "PKG.FACE4999"));
    EXPECT_TRUE(list.HasFace("pkg.face17", "PKG.SKIN"));
    EXPECT_FALSE(list.HasFace("pkg.face17", "pkg.other"));
    EXPECT_FALSE(list.HasValue(ChoiceKind::Skin, "pkg.face17"));
    EXPECT_FALSE(list.HasValue(ChoiceKind::Face, "pkg.face5000"));

    // The same face for another skin is another choice.
    list.Add({ChoiceKind::Face, "pkg.face17", "", "pkg.other"});
    EXPECT_EQ(list.All().size(), 10001u);
    EXPECT_TRUE(list.HasFace("pkg.face17", "pkg.other"));
}

TEST(ChoiceList, TabSeparatedLinesRoundTrip) {
    const std::string text =
        "kind\tvalue\tdescription\tskin\n"
        "class\tA.Bot\tA bot\t\n"
        "face\tA.Face\tFace\tA.skin\r\n"
        "nonsense\tx\ty\t\n"
        "skin\t\tNo value\t\n"
        "voice\tA.Voice\n"
        "weapon\tA.Gun\tGun\n";
    const ChoiceList list = ChoiceList::FromTsv(text);
    // The heading, the unknown kind, the line without a value and the one with only two fields are
    // dropped. A missing skin becomes an empty field.
    EXPECT_EQ(list.ToTsv(),
              "class\tA.Bot\tA bot\t\nface\tA.Face\tFace\tA.skin\nweapon\tA.Gun\tGun\t\n");
    EXPECT_EQ(ChoiceList::FromTsv(list.ToTsv()).All(), list.All());
}

}  // namespace
}  // namespace zandor
