// SPDX-License-Identifier: MIT
#include "roster/numbers/atoi_text.h"

#include <limits>

namespace zandor {

// Walks the text once, past blanks, one sign and digits, and works in 64 bits so that a value
// beyond the range can be clamped before it is narrowed to 32.
AtoiReading ReadLikeAtoi(std::string_view text) {
    std::size_t pos = text.find_first_not_of(" \t\v\f\r\n");
    const bool blanksBefore = pos != 0 && pos != std::string_view::npos;
    if (pos == std::string_view::npos) {
        return {};
    }
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t digitsBegin = pos;
    // The magnitude, held until it passes the range.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    bool beyond = false;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        magnitude = magnitude * 10 + (text[pos] - '0');
        // kLimit is 2147483648, one past the largest value, so that -2147483648 still counts as in
        // range.
        if (magnitude > kLimit) {
            magnitude = kLimit;
            beyond = true;
        }
    }
    const bool anyDigit = pos > digitsBegin;
    std::int64_t value = negative ? -magnitude : magnitude;
    // A positive 2147483648 passes the loop unclamped and is caught here.
    if (value > std::numeric_limits<std::int32_t>::max()) {
        value = std::numeric_limits<std::int32_t>::max();
        beyond = true;
    }
    // "12abc" gives 12 but is not plain, as pos stops at 2 of 5.
    const bool plain = anyDigit && !blanksBefore && !beyond && pos == text.size();
    return {static_cast<std::int32_t>(value), plain};
}

}  // namespace zandor
