// SPDX-License-Identifier: MIT
#include "roster/slot_list.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "roster/bot_data.h"

namespace zandor {

namespace {

// Turns a text such as "0-7,12" into slot numbers. The list is cut at commas, each part at its
// first dash, and ReadSlot checks each number, so one bad piece refuses the whole text.
std::optional<int> ReadSlot(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    int slot = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || slot < 0 ||
        slot >= BotCount) {
        return std::nullopt;
    }
    return slot;
}

}  // namespace

std::vector<int> AllSlots() {
    std::vector<int> slots(BotCount);
    std::iota(slots.begin(), slots.end(), 0);
    return slots;
}

std::optional<std::vector<int>> ReadSlotList(std::string_view text) {
    std::vector<int> slots;
    while (true) {
        // Without a comma this is npos, and substr then takes all the remaining text as the last
        // part.
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        const std::size_t dash = part.find('-');
        const std::optional<int> first = ReadSlot(part.substr(0, dash));
        const std::optional<int> last =
            dash == std::string_view::npos ? first : ReadSlot(part.substr(dash + 1));
        // An empty part has no slot, so "", "1," and "-3" are refused; so is "1-2-3", whose second
        // half "2-3" is no number.
        if (!first || !last || *last < *first) {
            return std::nullopt;
        }
        for (int slot = *first; slot <= *last; ++slot) {
            slots.push_back(slot);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    // unique drops only neighbouring duplicates, so the sort must come first: "5,3-5" gives 5, 3,
    // 4, 5, then 3, 4, 5.
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    return slots;
}

}  // namespace zandor
