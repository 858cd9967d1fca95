#include <random>

#include <gtest/gtest.h>

#include "real6_hex.h"
#include "roster/number_text.h"
#include "roster/real6.h"

namespace zandor {
namespace {

// Every text a save writes for a Real6 loads back to that very Real6.
TEST(FileTextRoundTrip, RandomBitPatternsComeBackUnchanged) {
    std::mt19937_64 random(20001215);
    for (int i = 0; i < 200000; ++i) {
        Real6 value;
        const std::uint64_t bits = random();
        for (std::size_t b = 0; b < value.bytes.size(); ++b) {
            value.bytes[b] = static_cast<std::uint8_t>(bits >> (8 * b));
        }
        const Real6 canonical = FloatToReal6(Real6ToFloat(value));  // exponent 0 means zero
        const std::string text = NumberToFileText(Real6ToFloat(value));
        ASSERT_EQ(FloatToReal6(FileTextToNumber(text)), canonical) << text;
    }
}

}  // namespace
}  // namespace zandor
