// SPDX-License-Identifier: MIT
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "real6_hex.h"
#include "roster/errors.h"
#include "roster/numbers/number_text.h"
#include "roster/numbers/real6.h"

namespace zandor {
namespace {

// Pins down how decimal text becomes a WideFloat by two routes: DecimalTextToFloat, which is told
// its decimal sign, and ReadFileNumber and FileTextToFloat, which read the dotted numbers of a
// file. Tables feed most checks, and single tests hold edges such as underflow and negative zero.
// Refused text must come back as a ConversionError that carries it. The last tests send the value
// on through FloatToReal6 and FloatToFileText, so they show what a load and a save keep.
struct Accepted {
    const char* text;
    WideFloat value;
};

class DisplayTextAccepted : public testing::TestWithParam<Accepted> {};

TEST_P(DisplayTextAccepted, GivesTheNearestWideFloat) {
    EXPECT_EQ(DecimalTextToFloat(GetParam().text, ','), GetParam().value) << GetParam().text;
}

// Digits may be missing on either side of the comma, and an exponent mark without digits counts
// for nothing: "1e" and "1E+" give 1. In "0,001e502" the three decimal places bring the power down
// from 502 to 499.
INSTANTIATE_TEST_SUITE_P(Table, DisplayTextAccepted,
                         testing::Values(Accepted{"0,5", 0.5L}, Accepted{" -1,25e3 ", -1250.0L},
                                         Accepted{"7", 7.0L}, Accepted{",5", 0.5L},
                                         Accepted{"5,", 5.0L}, Accepted{",", 0.0L},
                                         Accepted{"+,5", 0.5L}, Accepted{"1e", 1.0L},
                                         Accepted{"1E+", 1.0L}, Accepted{"2,5E-3", 0.0025L},
                                         Accepted{"0,2", 0.2L}, Accepted{"1e-40", 1e-40L},
                                         Accepted{"1e-4940", 1e-4940L},
                                         // The exponent is read until it reaches 500.
                                         Accepted{"1e0499", 1e499L}, Accepted{"0,001e502", 1e499L},
                                         Accepted{"00000000000000000000000001", 1.0L},
                                         Accepted{"1,18973149535723176502e4932",
                                                  std::numeric_limits<WideFloat>::max()}));

class DisplayTextRejected : public testing::TestWithParam<const char*> {};

TEST_P(DisplayTextRejected, RaisesConversionErrorNamingTheText) {
    const std::string text = GetParam();
    try {
        DecimalTextToFloat(text, ',');
        // Reached only when nothing was thrown, so silent acceptance fails the test as well.
        ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.Problem(), ValueProblem::NotAFloat);
        EXPECT_EQ(error.Text(), text);
    }
}

// Spaces around a number pass, but tabs do not, nor does a space inside it. A lone sign is refused
// although a lone comma reads as 0. The row ending in 7651e4932 lies more than half a step above
// the largest WideFloat, so it cannot round down to it.
INSTANTIATE_TEST_SUITE_P(Table, DisplayTextRejected,
                         testing::Values("", "   ", "+", "-", "1.5", "1 000", "1,5,2", "0x10", "e5",
                                         "1e5000", "inf", "nan", "1\t", "\t1", "1e5 5", "--1",
                                         "1,1897314953572317651e4932", "1,19e4932", "1e499e1",
                                         "-e"));

// Beyond the wide float's range the text is rejected; below it, the value simply fades.
TEST(DecimalTextToFloat, UnderflowIsNoError) {
    // The comma, 4600 zeros and a 1 make 1e-4601; the exponent takes that to 1e-5001, below the
    // smallest subnormal.
    const std::string tiny = "," + std::string(4600, '0') + "1e-400";
    EXPECT_EQ(DecimalTextToFloat(tiny, ','), 0.0L);
    // Zero equals negative zero, so this line says nothing about the sign of the result.
    EXPECT_EQ(DecimalTextToFloat("-" + tiny, ','), 0.0L);
    const WideFloat subnormal = DecimalTextToFloat("1e-4945", ',');
    EXPECT_GT(subnormal, 0.0L);
    EXPECT_LT(subnormal, std::numeric_limits<WideFloat>::min());
    EXPECT_EQ(DecimalTextToFloat("1,18973149535723176503e4932", ','),
              std::numeric_limits<WideFloat>::max());  // rounds down to the largest
}

TEST(DecimalTextToFloat, NegativeZeroKeepsItsSign) {
    EXPECT_TRUE(std::signbit(DecimalTextToFloat("-0", ',')));
}

// A file's number loads as the game reads it. A dot may stand first or last; a comma ends
// the number for the game, and the load says so.
struct FileNumberCase {
    const char* text;
    WideFloat value;
    // True where the comma cuts off something that counts: "1,5" reads as 1 and is flagged, while
    // "2,0" and "1," lose nothing and are not.
    bool endsAtComma;
};

TEST(ReadFileNumber, ReadsAsTheGameReads) {
    const FileNumberCase cases[] = {
        {"1.5", 1.5L, false},     {"0.900000", 0.9L, false}, {".5", 0.5L, false},
        {"5.", 5.0L, false},      {"-.5", -0.5L, false},     {"+.25", 0.25L, false},
        {" 0.5 ", 0.5L, false},   {"\t2\t", 2.0L, false},    {"1e2", 100.0L, false},
        {"1.5E-1", 0.15L, false}, {"-0", -0.0L, false},      {"1,5", 1.0L, true},
        {",5", 0.0L, true},       {"-0,25", -0.0L, true},    {"1,5E3", 1.0L, true},
        {"2,0", 2.0L, false},     {"1,", 1.0L, false},
    };
    for (const FileNumberCase& c : cases) {
        const FileNumber read = ReadFileNumber(c.text);
        EXPECT_EQ(read.value, c.value) << c.text;
        // Needed beside the comparison above, which cannot tell -0 from 0: "-0,25" stops at the
        // comma and must still give -0.
        EXPECT_EQ(std::signbit(read.value), std::signbit(c.value)) << c.text;
        EXPECT_EQ(read.endsAtComma, c.endsAtComma) << c.text;
    }
    EXPECT_EQ(FloatToReal6(FileTextToFloat("0.000000")), Real6{});
    EXPECT_EQ(FloatToFileText(FileTextToFloat("-1.000000")), "-1");
    EXPECT_EQ(FloatToReal6(FileTextToFloat("1e-40")), Real6{});
}

// What is no plain number stays refused, naming the text as the file holds it.
TEST(ReadFileNumber, RefusesWhatIsNoPlainNumber) {
    // A comma excuses only what follows a plain number: "1,5" is read, but "1,5abc" and "1.5,3"
    // are refused.
    for (const char* text : {"", " ", ".", "-", ",", "abc", "1.5abc", "1.5.2", "1 .5", "Red",
                             "True", "e5", "0x10", "1,5abc", "1.5,3", "inf", "nan"}) {
        try {
            ReadFileNumber(text);
            ADD_FAILURE() << "took '" << text << "'";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.Problem(), ValueProblem::NotAFloat);
            EXPECT_EQ(error.Text(), text);
        }
    }
}

TEST(FileTextToFloat, LoadsPointTwoAndReachesAFixedFormAfterOneSave) {
    const Real6 loaded = FloatToReal6(FileTextToFloat("0.2"));
    EXPECT_EQ(loaded, Hex6("7E CD CC CC CC 4C"));
    const std::string saved = FloatToFileText(Real6ToFloat(loaded));
    // The 15 digits show the rounding of 0.2 to a Real6, yet they load back to the same six bytes,
    // so a second save writes the same text.
    EXPECT_EQ(saved, "0.200000000000045");
    EXPECT_EQ(FloatToReal6(FileTextToFloat(saved)), loaded);
    EXPECT_EQ(FloatToFileText(Real6ToFloat(FloatToReal6(FileTextToFloat(saved)))), saved);
}

TEST(FileTextToFloat, OverflowOfTheReal6IsAnErrorOfItsOwn) {
    // 1E39 fits a WideFloat, so the parse succeeds; only the step to a Real6, which ends near
    // 1.7E38, throws.
    const WideFloat value = FileTextToFloat("1E39");
    EXPECT_THROW(FloatToReal6(value), FloatOverflowError);
}

}  // namespace
}  // namespace zandor
