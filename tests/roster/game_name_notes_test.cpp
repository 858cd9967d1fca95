// SPDX-License-Identifier: MIT
#include "roster/text/game_name_notes.h"

#include <gtest/gtest.h>

#include "messages/game_name_message.h"

namespace zandor {
namespace {

// Checks what GameNameNotes finds in a roster and how GameNameMessage words it. The notes depend
// on the whole list: names are compared as cut to 24 characters with letter case ignored, so a
// change in one slot can alter the note of another. The first test compares the fields slot by
// slot, the second the sentences made from them.
TEST(GameNameNotes, EachSlotSaysHowTheGameChangesItsName) {
    // One roster: what the game does with each slot's name.
    struct Case {
        const char* name;
        bool empty;
        bool cut;
        const char* kept;
        // The lowest other slot with the same name, or -1. Slots 0, 3 and 9 share one name: slot 0
        // points to 3, the other two to 0.
        int sameAsSlot;
    };
    const Case cases[] = {
        {"Malcom", false, false, "Malcom", 3},  // 0: the same as 3
        {"", false, false, "", -1},             // 1: set below
        {"Commander Xyrrhanthelion the Third", false, true, "Commander Xyrrhanthelion", 5},
        {"MALCOM", false, false, "MALCOM", 0},     // 3
        {"Malcom ", false, false, "Malcom ", -1},  // 4: a blank makes it another
        {"commander xyrrhanthelion", false, false, "commander xyrrhanthelion", 2},  // 5: as cut
        {"Борис", false, false, "Борис", 7},                                        // 6
        {"БОРИС", false, false, "БОРИС", 6},                                        // 7
        {"", true, false, "", -1},              // 8: empties never clash
        {"malcom", false, false, "malcom", 0},  // 9: a third: the first
        {"ABCDEFGHIJKLMNOPQRSTUVWX", false, false, "ABCDEFGHIJKLMNOPQRSTUVWX", -1},  // 24 kept
    };
    std::vector<std::string> names;
    for (const Case& c : cases) {
        names.emplace_back(c.name);
    }
    // Must come before the notes are made. Row 1 of the table does not describe this name, so the
    // loop checks that slot apart.
    names[1] = "Gorn";
    const std::vector<GameNameNote> notes = GameNameNotes(names);
    // The loop uses one index for notes and cases, so it must not run if the lengths differ.
    ASSERT_EQ(notes.size(), names.size());
    for (std::size_t slot = 0; slot < notes.size(); ++slot) {
        if (slot == 1) {
            EXPECT_FALSE(notes[slot].Changed());
            continue;
        }
        const Case& c = cases[slot];
        SCOPED_TRACE(slot);
        EXPECT_EQ(notes[slot].empty, c.empty);
        EXPECT_EQ(notes[slot].cut, c.cut);
        EXPECT_EQ(notes[slot].kept, c.kept);
        EXPECT_EQ(notes[slot].sameAsSlot, c.sameAsSlot);
        EXPECT_EQ(notes[slot].Changed(), c.empty || c.cut || c.sameAsSlot >= 0);
    }
}

TEST(GameNameNotes, TheWordsNameWhatTheGamePlays) {
    // Names 1 and 2 become equal only once the first is cut. The message calls the other one "Bot
    // #2", its index in this list counted from 0.
    const std::vector<GameNameNote> notes = GameNameNotes(
        {"", "Commander Xyrrhanthelion the Third", "commander XYRRHANTHELION", "Gorn"});
    EXPECT_EQ(GameNameMessage(notes[0]), "The game plays a bot without a name as \"Bot\".");
    EXPECT_EQ(GameNameMessage(notes[1]),
              "The game keeps only the first 24 characters of this name: \"Commander "
              "Xyrrhanthelion\". Bot #2 has the same name for the game (letter case ignored): of "
              "the two, the bot the game adds later plays as \"Bot\" and a number.");
    EXPECT_EQ(GameNameMessage(notes[3]), "");
}

}  // namespace
}  // namespace zandor
