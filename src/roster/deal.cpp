// SPDX-License-Identifier: MIT
#include "roster/deal.h"

#include <numeric>
#include <random>
#include <unordered_set>

#include "roster/text/game_names.h"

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
              std::span<const std::string> currentNames, std::span<const std::string> keptNames,
              std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    std::vector<std::size_t> order(candidateNames.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t i = order.size(); i > 1; --i) {  // Fisher-Yates
        std::swap(order[i - 1], order[Draw(engine, i)]);
    }
    std::vector<std::string> candidateKeys;
    candidateKeys.reserve(candidateNames.size());
    for (const std::string& name : candidateNames) {
        candidateKeys.push_back(NameKeyForGame(name));
    }
    std::unordered_set<std::string> kept;
    for (const std::string& name : keptNames) {
        kept.insert(NameKeyForGame(name));
    }
    // The candidates free, in the drawn order, when the slots from `dealtCount` on keep their
    // bots: each name once, none that a bot staying in the roster has.
    const auto freeCandidates = [&](std::size_t dealtCount) {
        std::unordered_set<std::string> taken = kept;
        for (std::size_t i = dealtCount; i < slots.size() && i < currentNames.size(); ++i) {
            taken.insert(NameKeyForGame(currentNames[i]));
        }
        std::vector<std::size_t> free;
        for (const std::size_t candidate : order) {
            if (free.size() == dealtCount) {
                break;
            }
            if (taken.insert(candidateKeys[candidate]).second) {
                free.push_back(candidate);
            }
        }
        return free;
    };
    // Every slot left over takes its name away from the candidates, which can leave another
    // slot over: fewer slots are dealt until the names free fill all of them.
    std::size_t dealtCount = slots.size();
    std::vector<std::size_t> chosen = freeCandidates(dealtCount);
    while (chosen.size() < dealtCount) {
        dealtCount = chosen.size();
        chosen = freeCandidates(dealtCount);
    }
    Deal deal;
    deal.tooFewNames = dealtCount < slots.size();
    for (std::size_t i = 0; i < dealtCount; ++i) {
        deal.bots.push_back({slots[i], chosen[i]});
    }
    return deal;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace zandor
