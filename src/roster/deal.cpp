// SPDX-License-Identifier: MIT
#include "roster/deal.h"

#include <numeric>
#include <random>
#include <unordered_set>

#include "roster/ascii_case.h"

namespace zandor {

namespace {

// A number from 0 to bound - 1, each as likely as any other. Written out rather than taken
// from std::uniform_int_distribution (and std::shuffle below), whose results the standard
// leaves to each library: a seed must deal the same bots wherever it is used.
std::uint64_t Draw(std::mt19937_64& engine, std::uint64_t bound) {
    const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % bound;
    std::uint64_t value = engine();
    while (value >= limit) {
        value = engine();
    }
    return value % bound;
}

}  // namespace

Deal DealBots(std::span<const std::string> candidateNames, std::span<const int> slots,
              std::span<const std::string> keptNames, std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    std::vector<std::size_t> order(candidateNames.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t i = order.size(); i > 1; --i) {  // Fisher-Yates
        std::swap(order[i - 1], order[Draw(engine, i)]);
    }
    std::unordered_set<std::string> used;
    for (const std::string& name : keptNames) {
        used.insert(Folded(name));
    }
    Deal deal;
    std::size_t next = 0;
    for (const int slot : slots) {
        while (next < order.size() && !used.insert(Folded(candidateNames[order[next]])).second) {
            ++next;
        }
        if (next == order.size()) {
            deal.tooFewNames = true;
            break;
        }
        deal.bots.push_back({slot, order[next++]});
    }
    return deal;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace zandor
