// SPDX-License-Identifier: MIT
#include <cmath>

#include <gtest/gtest.h>

#include "real6_hex.h"
#include "roster/errors.h"
#include "roster/numbers/real6.h"

namespace zandor {
namespace {

// Checks the conversion between a WideFloat and the six bytes of a Real6 in both directions,
// against byte patterns written out in hex. One table holds values with known bytes, another the
// rounding at the last fraction bit, and single tests cover a zero exponent, exact decoding and
// overflow. Hex6 turns each pattern into the expected value, with the exponent byte first.
struct Encoding {
    WideFloat value;
    const char* bytes;
};

class ReferenceEncoding : public testing::TestWithParam<Encoding> {};

TEST_P(ReferenceEncoding, EncodesAndDecodes) {
    const auto [value, bytes] = GetParam();
    EXPECT_EQ(FloatToReal6(value), Hex6(bytes));
    EXPECT_EQ(FloatToReal6(Real6ToFloat(Hex6(bytes))), Hex6(bytes));
}

// All 39 fraction bits set at the top exponent: byte FF is 255, and 255 - 129 = 126.
const WideFloat kLargest = std::ldexp(2.0L - std::ldexp(1.0L, -39), 126);

// 100 is 1.5625 * 2^6, so the exponent byte is 6 + 129 = 135, or 87 in hex. The leading 1 is not
// stored; 0.5625 * 128 = 72 gives 48 in the last byte. That byte's top bit is the sign, which
// turns the 40 of 3 into the C0 of -3.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferenceEncoding,
    testing::Values(Encoding{0.0L, "00 00 00 00 00 00"}, Encoding{0.5L, "80 00 00 00 00 00"},
                    Encoding{-0.5L, "80 00 00 00 00 80"}, Encoding{1.0L, "81 00 00 00 00 00"},
                    Encoding{-1.0L, "81 00 00 00 00 80"}, Encoding{3.0L, "82 00 00 00 00 40"},
                    Encoding{-3.0L, "82 00 00 00 00 C0"}, Encoding{100.0L, "87 00 00 00 00 48"},
                    Encoding{0.2L, "7E CD CC CC CC 4C"}, Encoding{0.37L, "7F 0A D7 A3 70 3D"},
                    Encoding{std::ldexp(1.0L, -128), "01 00 00 00 00 00"},
                    Encoding{kLargest, "FF FF FF FF FF 7F"}));

TEST(Real6ToFloat, ExponentZeroIsZeroWhateverTheOtherBytes) {
    // The sign bit is set in each pattern, so a decoder that applied it would return -0 and fail
    // the signbit check.
    for (const char* bytes : {"00 00 00 00 00 80", "00 FF FF FF FF FF", "00 12 34 56 78 9A"}) {
        const WideFloat value = Real6ToFloat(Hex6(bytes));
        EXPECT_EQ(value, 0.0L) << bytes;
        EXPECT_FALSE(std::signbit(value)) << bytes;
    }
}

TEST(Real6ToFloat, IsExact) {
    EXPECT_EQ(Real6ToFloat(Hex6("7E CD CC CC CC 4C")), 0x1.999999999Ap-3L);
    EXPECT_EQ(Real6ToFloat(Hex6("FF FF FF FF FF FF")), -kLargest);
}

struct Rounding {
    const char* name;
    WideFloat value;
    const char* bytes;
};

class FloatToReal6Rounding : public testing::TestWithParam<Rounding> {};

TEST_P(FloatToReal6Rounding, RoundsTiesAwayFromZeroAndFlushesTinyValues) {
    EXPECT_EQ(FloatToReal6(GetParam().value), Hex6(GetParam().bytes));
}

// Near 1 a step is 2^-39, so adding 2^-40 is exactly half a step and moves away from zero under
// either sign. 2 - 2^-41 has every fraction bit set; rounding up clears them and raises the
// exponent byte from 81 to 82.
INSTANTIATE_TEST_SUITE_P(
    Table, FloatToReal6Rounding,
    testing::Values(
        Rounding{"HalfwayUp", 1.0L + std::ldexp(1.0L, -40), "81 01 00 00 00 00"},
        Rounding{"HalfwayDown", -(1.0L + std::ldexp(1.0L, -40)), "81 01 00 00 00 80"},
        Rounding{"BelowHalfway", 1.0L + std::ldexp(1.0L, -41), "81 00 00 00 00 00"},
        // Only the first dropped bit counts: just below halfway with lower bits set rounds down.
        Rounding{"OnlyFirstDroppedBitCounts", 1.0L + std::ldexp(1.0L, -41) + std::ldexp(1.0L, -63),
                 "81 00 00 00 00 00"},
        Rounding{"CarryIntoExponent", 2.0L - std::ldexp(1.0L, -41), "82 00 00 00 00 00"},
        Rounding{"TwoToMinus129", std::ldexp(1.0L, -129), "00 00 00 00 00 00"},
        Rounding{"MinusTwoToMinus129", -std::ldexp(1.0L, -129), "00 00 00 00 00 00"},
        Rounding{"RoundsUpToSmallest", std::ldexp(2.0L - std::ldexp(1.0L, -41), -129),
                 "01 00 00 00 00 00"},
        Rounding{"NegativeZero", -0.0L, "00 00 00 00 00 00"},
        Rounding{"Subnormal", std::numeric_limits<WideFloat>::denorm_min(), "00 00 00 00 00 00"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(FloatToReal6, FailsWhenTheValueRoundsToTwoToThe127) {
    // The largest WideFloat below 2^127 still rounds up to it, and that would need an exponent
    // byte of 256.
    const WideFloat belowLimit = std::nextafter(std::ldexp(1.0L, 127), 0.0L);
    for (WideFloat value : {belowLimit, -belowLimit, std::ldexp(1.0L, 127), 1e39L,
                            std::numeric_limits<WideFloat>::infinity()}) {
        EXPECT_THROW(FloatToReal6(value), FloatOverflowError) << static_cast<double>(value);
    }
}

}  // namespace
}  // namespace zandor
