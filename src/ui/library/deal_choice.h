// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace zandor {

// What a deal from the library can do: the slot selected (-1: none), how many bots the
// library and its filtered part hold (the filter's text empty when none), and a fresh seed.
struct DealOffer {
    int selectedSlot = -1;
    int libraryBots = 0;
    int filteredBots = 0;
    QString filter;
    std::uint64_t seed = 0;
};

// How the player chose to deal: into which slots, from which bots, with which seed.
struct DealChoice {
    std::vector<int> slotsToFill;
    bool filteredOnly = false;
    std::uint64_t seed = 0;
};

}  // namespace zandor
