// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zandor {

// A list of slots such as "0-7,12" (numbers 0 to 31, ranges low-high, commas between, blanks
// around each part): the slots in ascending order, each once. Nothing for any other text, an
// empty list, a slot beyond 31 or a range that runs backwards.
std::optional<std::vector<int>> ReadSlotList(std::string_view text);

// Every slot, 0 to 31.
std::vector<int> AllSlots();

}  // namespace zandor
