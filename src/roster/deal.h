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
    // The candidates held fewer distinct names than there were slots: each name was dealt
    // once, into the first slots, and the other slots were left as they are.
    bool tooFewNames = false;
};

// Deals one candidate into each slot, drawn at random from `candidateNames` (the bots' names,
// in a fixed order) so that no name comes twice in the roster: not among the dealt bots, and
// not among `keptNames`, the names of the bots that stay (names compared without letter case).
// The same seed with the same candidates deals the same bots on every system.
Deal DealBots(std::span<const std::string> candidateNames, std::span<const int> slots,
              std::span<const std::string> keptNames, std::uint64_t seed);

// A seed for a deal that is not asked to repeat one.
std::uint64_t FreshSeed();

}  // namespace zandor
