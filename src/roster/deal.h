// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zandor {

// Bots drawn at random for a set of slots.
struct Deal {
    struct Dealt {
        int slot;
        std::size_t candidate;  // index into the candidates' names
    };
    std::vector<Dealt> bots;  // in the order of the slots
    // The candidates held fewer names free than there were slots: each was dealt once, into
    // the first slots, and the other slots were left as they are.
    bool tooFewNames = false;
};

// Deals one candidate into each slot, drawn at random from `candidateNames` (the bots' names,
// in a fixed order) so that no two slots of the roster hold names the game takes for the same
// player (SameNameForGame): no name twice among the dealt bots, and none of `keptNames`, the
// names of the bots that stay. When the names run out, the slots dealt last keep their bots,
// `currentNames` (one for each of `slots`), and their names count as taken too.
// The same seed with the same candidates deals the same bots on every system.
Deal DealBots(std::span<const std::string> candidateNames, std::span<const int> slots,
              std::span<const std::string> currentNames, std::span<const std::string> keptNames,
              std::uint64_t seed);

// A seed for a deal that is not asked to repeat one.
std::uint64_t FreshSeed();

}  // namespace zandor
