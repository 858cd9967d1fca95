// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace zandor {

// All arithmetic on bot numbers is done in the x87 extended type; its 64-bit significand is
// what makes the conversions below exact.
using WideFloat = long double;
static_assert(std::numeric_limits<WideFloat>::digits == 64,
              "long double must be the 80-bit extended type with a 64-bit significand");
static_assert(std::numeric_limits<WideFloat>::radix == 2);

// The game's six-byte real: byte 0 the exponent biased by 129 (0 means zero), bytes 1-5 a
// 39-bit fraction, least significant byte first, and the sign in the top bit of byte 5.
struct Real6 {
    std::array<std::uint8_t, 6> bytes{};

    friend bool operator==(const Real6&, const Real6&) = default;
};

// Exact: every Real6 is a wide float.
WideFloat Real6ToFloat(Real6 value);

// Rounds to 40 significant bits, ties away from zero; magnitudes below 2^-128 give zero.
// Throws FloatOverflowError when the rounded magnitude reaches 2^127.
Real6 FloatToReal6(WideFloat value);

}  // namespace zandor
