// SPDX-License-Identifier: MIT
#include <random>

#include <gtest/gtest.h>

#include "real6_hex.h"
#include "roster/numbers/number_text.h"
#include "roster/numbers/real6.h"

namespace zandor {
namespace {

// A Real6 of random bytes, as a load would hold it (an exponent of 0 is the one zero).
Real6 RandomReal6(std::mt19937_64& random) {
    Real6 value;
    const std::uint64_t bits = random();
    for (std::size_t b = 0; b < value.bytes.size(); ++b) {
        value.bytes[b] = static_cast<std::uint8_t>(bits >> (8 * b));
    }
    return FloatToReal6(Real6ToFloat(value));
}

// Every text a save writes for a Real6 loads back to that very Real6.
TEST(FileTextRoundTrip, RandomBitPatternsComeBackUnchanged) {
    std::mt19937_64 random(20001215);
    for (int i = 0; i < 200000; ++i) {
        const Real6 value = RandomReal6(random);
        const std::string text = FloatToFileText(Real6ToFloat(value));
        ASSERT_EQ(FloatToReal6(FileTextToFloat(text)), value) << text;
    }
}

// The shortest text that loads back to a Real6 is what a person wrote, not its 15 digits.
TEST(ShortestDecimalText, IsTheShortestTextThatLoadsBackExactly) {
    const auto loaded = [](const char* text) { return FloatToReal6(FileTextToFloat(text)); };
    for (const char* text :
         {"0", "0.9", "-0.3", "1.5", "0.333333", "0.125", "100", "1E-30", "0.47", "-1.01"}) {
        EXPECT_EQ(ShortestDecimalText(loaded(text), '.'), text);
    }
    EXPECT_EQ(FloatToFileText(Real6ToFloat(loaded("0.9"))), "0.899999999999636");

    std::mt19937_64 random(20261215);
    for (int i = 0; i < 20000; ++i) {
        const Real6 value = RandomReal6(random);
        const std::string text = ShortestDecimalText(value, '.');
        ASSERT_EQ(FloatToReal6(FileTextToFloat(text)), value) << text;
        ASSERT_LE(text.size(), FloatToFileText(Real6ToFloat(value)).size()) << text;
    }
}

}  // namespace
}  // namespace zandor
