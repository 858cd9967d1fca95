#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandor {

// A place in a file where the game reads the bot section otherwise than Zandor does.
struct ReadingDifference {
    enum class Kind {
        RepeatedEntry,    // a bot entry again: the game uses the last one, Zandor the first
        BlanksAroundKey,  // Zandor trims the key; the game does not, so it never matches
        BlanksInHeader,   // likewise for the section's header line
    };
    Kind kind;
    int line;         // counted from 1
    std::string key;  // the entry's key as Zandor reads it; empty for a header
    int firstLine;    // for a repeated entry, the line Zandor reads; else 0
};

// Every such place in the file's bytes, in the order of the lines.
std::vector<ReadingDifference> GameReadingDifferences(std::string_view bytes,
                                                      std::string_view section);

}  // namespace zandor
