// SPDX-License-Identifier: MIT
#include "roster/numbers/real6.h"

#include <cmath>

#include "roster/errors.h"

namespace zandor {

namespace {
// Converts between the six-byte real and the wide float by taking the bits apart and putting them
// together again. Both directions share the constants here: the 39 stored fraction bits sit below
// a leading 1 that is not stored, so a significand has 40 bits.
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;
}  // namespace

WideFloat Real6ToFloat(Real6 value) {
    const auto& b = value.bytes;
    if (b[0] == 0) {
        return 0.0L;
    }
    std::uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i) {
        fraction = (fraction << 8) | b[i];
    }
    // Byte 5 brought the sign along as bit 39, where the hidden bit belongs; it must go before
    // kHiddenBit is set.
    fraction &= kFractionMask;
    const WideFloat magnitude =
        std::ldexp(static_cast<WideFloat>(kHiddenBit | fraction), b[0] - kBias - kFractionBits);
    return (b[5] & 0x80) != 0 ? -magnitude : magnitude;
}

Real6 FloatToReal6(WideFloat value) {
    // NaN and infinity leave first, since std::frexp gives no usable exponent for them.
    if (std::isnan(value)) {
        throw FloatOperationError();
    }
    if (std::isinf(value)) {
        throw FloatOverflowError();
    }
    if (value == 0.0L) {
        return Real6{};
    }
    int binaryExponent = 0;
    // |value| = m * 2^binaryExponent with m in [0.5, 1): the 64 bits of m are the significand.
    const WideFloat m = std::frexp(std::fabs(value), &binaryExponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(m, 64));
    int exponent = binaryExponent - 1;  // value = 1.xxx * 2^exponent

    std::uint64_t kept = significand >> 24;  // the top 40 bits
    if (((significand >> 23) & 1) != 0) {
        ++kept;  // ties away from zero: only the first dropped bit counts
    }
    // Rounding up forty 1 bits carries into a 41st; the significand is then 1.0 at the next power
    // of two.
    if (kept == (kHiddenBit << 1)) {
        kept = kHiddenBit;
        ++exponent;
    }
    // Worked out after the carry, so a value that rounds up to 2^127 gets 256 and overflows. Zero
    // cannot be used as an exponent byte here, as it marks the value zero.
    const int biased = exponent + kBias;
    if (biased <= 0) {
        return Real6{};
    }
    if (biased >= 256) {
        throw FloatOverflowError();
    }
    const std::uint64_t fraction = kept & kFractionMask;
    Real6 result;
    result.bytes[0] = static_cast<std::uint8_t>(biased);
    for (int i = 1; i <= 5; ++i) {
        result.bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
    }
    // The fraction fills only the low seven bits of byte 5, so the top one is free: -1.5 has
    // exponent byte 129 and byte 5 0x40, which becomes 0xC0.
    if (std::signbit(value)) {
        result.bytes[5] |= 0x80;
    }
    return result;
}

}  // namespace zandor
