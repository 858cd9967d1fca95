// SPDX-License-Identifier: MIT
#include <cmath>

#include <gtest/gtest.h>

#include "real6_hex.h"
#include "roster/numbers/int_text.h"
#include "roster/numbers/number_text.h"
#include "roster/numbers/real6.h"

namespace zandor {
namespace {

// Checks how wide floats are turned into decimal text, by FloatToDecimalText with the separator
// the caller passes and by FloatToFileText with a point. The table covers plain values, the
// rounding to fifteen digits, and the change to an exponent, which comes at 1E15 and below 0.0001.
// The later tests send values through the six-byte Real6 first, so its coarser precision shows in
// the text, and read file text back to see that nothing is lost.
struct Shown {
    WideFloat value;
    const char* text;
};

class DisplayText : public testing::TestWithParam<Shown> {};

TEST_P(DisplayText, ShowsAtMostFifteenDigits) {
    EXPECT_EQ(FloatToDecimalText(GetParam().value, ','), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayText,
    testing::Values(Shown{0.0L, "0"}, Shown{-0.0L, "0"}, Shown{0.5L, "0,5"}, Shown{1500.0L, "1500"},
                    Shown{-2.5L, "-2,5"}, Shown{1e15L, "1E15"}, Shown{1.5e15L, "1,5E15"},
                    Shown{0.0001L, "0,0001"}, Shown{0.00001L, "1E-5"}, Shown{0.000015L, "1,5E-5"},
                    Shown{999999999999999.0L, "999999999999999"}, Shown{999999999999999.5L, "1E15"},
                    Shown{2.0L / 3.0L, "0,666666666666667"},
                    Shown{100000000000000.5L, "100000000000001"}, Shown{1.0L, "1"},
                    Shown{-1.0L, "-1"}, Shown{123456.0L, "123456"}, Shown{0.001L, "0,001"},
                    Shown{1e14L, "100000000000000"}, Shown{-1e-300L, "-1E-300"}));

// The 18-digit step rounds ties to even, and only then the 16th digit decides: the value
// 1.000000000000004|5 (18 digits: ...0045) and its neighbours.
TEST(DisplayText, RoundsToEighteenDigitsBeforeFifteen) {
    // 0.1000000000000004999... lies below 0.10000000000000050 but rounds to it at 18 digits.
    EXPECT_EQ(FloatToDecimalText(0.10000000000000049999999L, ','), "0,100000000000001");
    // The 16th digit is 4, and at 18 digits the 9 after it stays a 9 and does not carry, so
    // fifteen digits round down.
    EXPECT_EQ(FloatToDecimalText(0.10000000000000049L, ','), "0,1");
}

TEST(FileText, OfExtremeReal6Values) {
    EXPECT_EQ(FloatToFileText(Real6ToFloat(Hex6("FF FF FF FF FF 7F"))), "1.70141183460314E38");
    EXPECT_EQ(FloatToFileText(Real6ToFloat(Hex6("01 00 00 00 00 00"))), "2.93873587705572E-39");
    // Real6 cannot hold 0.2 exactly, and the difference already falls within fifteen digits.
    EXPECT_EQ(FloatToFileText(Real6ToFloat(Hex6("7E CD CC CC CC 4C"))), "0.200000000000045");
    EXPECT_EQ(FloatToFileText(0.000015L), "1.5E-5");
    EXPECT_EQ(FloatToFileText(0.5L), "0.5");
}

// The editor stores slider position p as FloatToReal6(p * c), c the wide float nearest 0.01.
TEST(SliderValues, EveryPositionShowsItselfAgain) {
    const WideFloat c = 0.01L;
    for (int p = -100; p <= 100; ++p) {
        const Real6 stored = FloatToReal6(p * c);
        const WideFloat back = 100.0L * Real6ToFloat(stored);
        EXPECT_EQ(RoundToInt(back), p) << p;
        EXPECT_LT(std::fabs(back - p), 0.5L) << p;
        // Fifteen digits must be enough to restore the same six bytes, or saving and loading would
        // change the setting.
        EXPECT_EQ(FloatToReal6(FileTextToFloat(FloatToFileText(Real6ToFloat(stored)))), stored)
            << p;
    }
    // Positions 25, 50 and 100 land on exact binary fractions and give short texts; 1 and 37 do
    // not. Position 37 gives 0.369999999999891, which times 100 still rounds to 37.
    const auto fileText = [&](int p) { return FloatToFileText(Real6ToFloat(FloatToReal6(p * c))); };
    EXPECT_EQ(fileText(0), "0");
    EXPECT_EQ(fileText(1), "0.0100000000000051");
    EXPECT_EQ(fileText(25), "0.25");
    EXPECT_EQ(fileText(37), "0.369999999999891");
    EXPECT_EQ(fileText(-37), "-0.369999999999891");
    EXPECT_EQ(fileText(50), "0.5");
    EXPECT_EQ(fileText(100), "1");
}

}  // namespace
}  // namespace zandor
