// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace zandor {

// A text read as C's atoi reads it: blanks, an optional sign and the digits that follow, the
// rest ignored; 0 where no digit comes; beyond the 32-bit range the nearest end of it. `plain`
// tells that the text is just such a number, with nothing ignored and within the range.
struct AtoiReading {
    std::int32_t value = 0;
    bool plain = false;
};
AtoiReading ReadLikeAtoi(std::string_view text);

}  // namespace zandor
