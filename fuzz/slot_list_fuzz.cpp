// SPDX-License-Identifier: MIT
// Slot lists (`deal --slots`, the deal dialog) never crash; an accepted list holds slots 0 to
// 31, ascending, each once, and written back as single slots it reads the same.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "roster/slot_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::vector<int>> slots = zandor::ReadSlotList(text);
    if (!slots) {
        return 0;
    }
    if (slots->empty() || !std::is_sorted(slots->begin(), slots->end()) ||
        std::adjacent_find(slots->begin(), slots->end()) != slots->end() || slots->front() < 0 ||
        slots->back() > 31) {
        std::abort();
    }
    std::string again;
    for (const int slot : *slots) {
        again += (again.empty() ? "" : ",") + std::to_string(slot);
    }
    if (zandor::ReadSlotList(again) != slots) {
        std::abort();
    }
    return 0;
}
