// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/ini/ini_document.h"
#include "roster/bot_data.h"

namespace zandor {

// A place where the game reads a file's bot section otherwise than it looks. Zandor loads what
// the game plays; these notes tell the player where a line says something else.
struct ReadingNote {
    enum class Shape {
        RepeatedEntry,     // a bot entry on more than one line: the game plays the last
        RepeatedSection,   // the bot section's header again: the game merges the sections
        LooseKey,          // blanks around a bot key: the game reads no entry there
        LooseHeader,       // looks like the bot section's header, but the game opens none there
        EndsAtComma,       // a number with a decimal comma: the game reads up to the comma
        HexNotRead,        // a "$" number: the game reads 0
        TextEndsAtNul,     // a NUL byte: the game reads nothing after it
        NoBotSection,      // no bot section: the game plays its own bots
        MarkBeforeHeader,  // a UTF-8 byte-order mark before the bot section's header
        SettingNotRead,    // a roster setting's boolean the game does not read
        DifficultyReadsOtherwise,  // a Difficulty that is no plain number from 0 to 255
    };
    explicit ReadingNote(Shape what, std::size_t where = 0, std::string entry = {},
                         std::string held = {}, std::string plays = {},
                         std::vector<std::size_t> passedOver = {})
        : shape(what),
          line(where),
          key(std::move(entry)),
          text(std::move(held)),
          played(std::move(plays)),
          earlierLines(std::move(passedOver)) {}

    Shape shape;
    std::size_t line = 0;                   // from 1; 0 where there is none
    std::string key;                        // the bot entry concerned, empty for none
    std::string text;                       // the entry's value as the line holds it
    std::string played;                     // what the game plays for the entry, as a file text
    std::vector<std::size_t> earlierLines;  // a repeated entry's lines the game passes over
};

// The line (from 1) where a UTF-8 byte-order mark stands right before a header of the section,
// which the game then does not open: the mark is part of the line for it.
std::optional<std::size_t> MarkedHeaderLine(const IniDocument& file, std::string_view section);

// The notes on the file's structure (every shape but the two number shapes, which the load
// finds as it converts): `bots` are the bots as loaded, to say what the game plays.
std::vector<ReadingNote> StructureNotes(const IniDocument& file, std::string_view section,
                                        const BotTable& bots);

}  // namespace zandor
