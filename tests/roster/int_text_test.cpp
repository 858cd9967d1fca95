// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstdint>
#include <tuple>

#include <gtest/gtest.h>

#include "roster/errors.h"
#include "roster/numbers/int_text.h"

namespace zandor {
namespace {

// Checks the conversions between text, wide floats and 32-bit integers, and the errors raised when
// a value does not fit. The two readers follow different rules: TextToInt takes leading blanks and
// "$" hexadecimal but nothing after the number, while ReadFileInteger allows blanks on both sides
// and gives 0 with a flag for hexadecimal. RoundToInt and TruncToInt share one range but reach its
// edge at different values.
TEST(IntToText, PlainDecimal) {
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(31), "31");
    EXPECT_EQ(IntToText(255), "255");
    EXPECT_EQ(IntToText(-5), "-5");
    // The magnitude 2147483648 has no positive 32-bit value, so negating first and then writing
    // the digits would overflow.
    EXPECT_EQ(IntToText(INT32_MIN), "-2147483648");
}

struct IntCase {
    const char* text;
    std::int32_t value;
};

class TextToIntAccepted : public testing::TestWithParam<IntCase> {};

TEST_P(TextToIntAccepted, Reads) {
    EXPECT_EQ(TextToInt(GetParam().text), GetParam().value);
}

// Hexadecimal gives the 32-bit pattern, so $FFFFFFFF is -1. Leading zeros do not count towards the
// eight digits allowed.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToIntAccepted,
    testing::Values(IntCase{"255", 255}, IntCase{" 7", 7}, IntCase{"+3", 3}, IntCase{"-0", 0},
                    IntCase{"$1f", 31}, IntCase{"$FFFFFFFF", -1}, IntCase{"2147483647", 2147483647},
                    IntCase{"-2147483647", -2147483647}, IntCase{"$000000001F", 31},
                    IntCase{"  $80000000", INT32_MIN}, IntCase{"0007", 7}));

class TextToIntRejected : public testing::TestWithParam<const char*> {};

TEST_P(TextToIntRejected, RaisesConversionErrorNamingTheText) {
    const std::string text = GetParam();
    try {
        TextToInt(text);
        // Reached only if nothing was thrown; an exception of another type also fails the test, as
        // it is not caught here.
        ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.Problem(), ValueProblem::NotAnInteger);
        EXPECT_EQ(error.Text(), text);
    }
}

// Decimal text stops one short of the lowest integer: "-2147483648" is refused although
// "$80000000" gives that value.
INSTANTIATE_TEST_SUITE_P(Table, TextToIntRejected,
                         testing::Values("7 ", "", "  ", "+", "-", "$", "-$1", "+$1", "$123456789",
                                         "2147483648", "-2147483648", "1.0", "1e3", "$g", "\t7",
                                         "99999999999999999999"));

struct Rounded {
    long double value;
    std::int32_t round;
    std::int32_t trunc;
};

class IntegerRounding : public testing::TestWithParam<Rounded> {};

TEST_P(IntegerRounding, RoundsTiesToEvenAndTruncatesTowardZero) {
    EXPECT_EQ(RoundToInt(GetParam().value), GetParam().round);
    EXPECT_EQ(TruncToInt(GetParam().value), GetParam().trunc);
}

// A tie goes to the even neighbour: 1.5 and 2.5 both give 2. So -2147483648.5 rounds to
// -2147483648 and still fits.
INSTANTIATE_TEST_SUITE_P(Table, IntegerRounding,
                         testing::Values(Rounded{0.5L, 0, 0}, Rounded{1.5L, 2, 1},
                                         Rounded{2.5L, 2, 2}, Rounded{-2.5L, -2, -2},
                                         Rounded{12.5L, 12, 12}, Rounded{37.5L, 38, 37},
                                         Rounded{1.9L, 2, 1}, Rounded{-1.9L, -2, -1},
                                         Rounded{-0.5L, 0, 0}, Rounded{0.49999999999999999L, 0, 0},
                                         Rounded{-2147483648.5L, INT32_MIN, INT32_MIN},
                                         Rounded{2147483647.4L, 2147483647, 2147483647}));

TEST(IntegerRounding, FailsOutsideTheThirtyTwoBitRange) {
    // The pairs differ at the upper edge: 2147483647.5 is a tie that rounds up out of range, but
    // truncating it would give 2147483647, so TruncToInt needs the next whole number to fail.
    const long double outside[][2] = {
        // {value for RoundToInt, value for TruncToInt}
        {2147483647.5L, 2147483648.0L},
        {-2147483649.0L, -2147483649.0L},
        {1e30L, -1e30L},
        {NAN, NAN},
    };
    for (const auto& pair : outside) {
        EXPECT_THROW(RoundToInt(pair[0]), FloatOperationError);
        EXPECT_THROW(TruncToInt(pair[1]), FloatOperationError);
    }
}

// A file's whole number loads as the game reads it: blanks around it, the 32-bit range, and
// no "$" hexadecimal (the game reads 0 there, and the load says so).
TEST(ReadFileInteger, ReadsAsTheGameReads) {
    const std::tuple<const char*, std::int32_t, bool> cases[] = {
        {"300", 300, false}, {"-1", -1, false}, {" 7 ", 7, false},
        {"\t+2", 2, false},  {"$FF", 0, true},  {"2147483647", 2147483647, false},
    };
    for (const auto& [text, value, hex] : cases) {
        EXPECT_EQ(ReadFileInteger(text).value, value) << text;
        EXPECT_EQ(ReadFileInteger(text).hexNotRead, hex) << text;
    }
    // "$" and "$XYZ" hold no hexadecimal number, so they raise an error instead of giving the
    // flagged 0 that "$FF" gets.
    for (const char* text : {"", "1.5", "5abc", "Red", "2147483648", "$", "$XYZ", "- 1"}) {
        EXPECT_THROW(ReadFileInteger(text), ConversionError) << text;
    }
}

}  // namespace
}  // namespace zandor
