// SPDX-License-Identifier: MIT
#include "roster/numbers/number_text.h"

#include <charconv>
#include <cmath>

#include "roster/errors.h"
#include "roster/numbers/decimal_digits.h"

namespace zandor {

namespace {

// Turns wide floats into decimal text and back, with the separator given by the caller. Writing
// goes from LeadingDigits, which yields 18 digits and an exponent, through ShownDigits, which
// shortens them, to DisplayText, which lays them out. Reading gathers digits and an exponent in
// DecimalTextToFloat and leaves the rounding to DigitsTimesPowerOfTen. ReadFileNumber adds the
// rules for files on top, and ShortestDecimalText runs both directions to find the fewest digits
// that survive the trip.
constexpr int kRoundingDigits = 18;
constexpr int kShownDigits = 15;
constexpr int kExponentLimit = 500;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

template <typename Int>
std::string ToDecimal(Int value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The 18 leading significant digits of |value| (rounded to nearest, ties to even) and the
// decimal exponent k with |value| about 0.d1d2...d18 x 10^k.
void LeadingDigits(WideFloat value, std::string& digits, int& k) {
    char buffer[64];
    // The precision counts digits after the point, so 17 gives 18 in all. fabs keeps a sign out,
    // which puts the first digit at index 0 and the point at 1.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, kRoundingDigits - 1);
    // The form is "d.ddddddddddddddddde[+-]x".
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    digits.assign(1, text[0]);
    digits.append(text.substr(2, kRoundingDigits - 1));
    const std::size_t e = text.find('e');
    std::size_t exponentStart = e + 1;
    // from_chars takes a minus sign but no plus sign.
    if (text[exponentStart] == '+') {
        ++exponentStart;
    }
    int exponent = 0;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), exponent);
    // Moves the point before the first digit: 1500 is 1.5e+03, thus 0.15 x 10^4, and k is 4.
    k = exponent + 1;
}

// Rounds the 18 digits to at most `count` (15 or fewer) by the next digit and drops trailing
// zeros.
std::string ShownDigits(const std::string& digits, int& k, int count) {
    std::string shown = digits.substr(0, static_cast<std::size_t>(count));
    // This digit alone decides. With count 3, "9996" is cut to "999", the carry runs through every
    // nine, and the result is "1" with k one higher: 9.996 becomes 10.
    if (digits[static_cast<std::size_t>(count)] >= '5') {
        int i = count - 1;
        while (i >= 0 && shown[i] == '9') {
            shown[i] = '0';
            --i;
        }
        if (i < 0) {
            shown = "1";
            ++k;
        } else {
            ++shown[i];
        }
    }
    // The first digit is not 0, since DisplayText answers zero itself, so at least one digit
    // stays.
    const std::size_t last = shown.find_last_not_of('0');
    shown.erase(last + 1);
    return shown;
}

// The display text with at most `digitCount` significant digits.
std::string DisplayText(WideFloat value, int digitCount, char separator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    // Negative zero ends here too and loses its sign.
    if (value == 0.0L) {
        return "0";
    }
    std::string digits;
    int k = 0;
    LeadingDigits(value, digits, k);
    const std::string shown = ShownDigits(digits, k, digitCount);

    std::string text = std::signbit(value) ? "-" : "";
    const int count = static_cast<int>(shown.size());
    // 10^15 has k 16 and 0.00001 has k -4, so both take the exponent form; 0.0001 with k -3 is
    // still written plainly. The bound is kShownDigits even when fewer digits are asked for.
    if (k > kShownDigits || k < -3) {
        text += shown[0];
        if (count > 1) {
            text += separator;
            text.append(shown, 1);
        }
        text += 'E';
        text += ToDecimal(k - 1);
    } else if (k <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-k), '0');
        text += shown;
    } else {
        text.append(shown, 0, static_cast<std::size_t>(k));
        if (count < k) {
            text.append(static_cast<std::size_t>(k - count), '0');
        } else if (count > k) {
            text += separator;
            text.append(shown, static_cast<std::size_t>(k));
        }
    }
    return text;
}

}  // namespace

std::string FloatToDecimalText(WideFloat value, char separator) {
    return DisplayText(value, kShownDigits, separator);
}

// Digits from both sides of the separator go into one string, and each one after it lowers the
// exponent: "1.25E3" becomes "125e1". The sign is kept apart, since DigitsTimesPowerOfTen takes
// none.
WideFloat DecimalTextToFloat(std::string_view text, char separator) {
    const std::size_t length = text.size();
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < length && text[i] == ' ') {
            ++i;
        }
    };

    skipBlanks();
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;
    long long decimalExponent = 0;
    bool consumed = false;
    while (i < length && IsDigit(text[i])) {
        digits += text[i++];
        consumed = true;
    }
    if (i < length && text[i] == separator) {
        ++i;
        // The separator counts by itself, so a lone one reads as 0; ReadFileNumber insists on a
        // digit before it calls here.
        consumed = true;
        while (i < length && IsDigit(text[i])) {
            digits += text[i++];
            --decimalExponent;
        }
    }
    if (!consumed) {
        throw ConversionError::NotAFloat(text);
    }
    if (i < length && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < length && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        long long exponent = 0;
        // Stopping at 500 keeps exponent below 5000. In "E5000" the last digit is left over and
        // the text is rejected below; "E4999" is read in full.
        while (i < length && IsDigit(text[i]) && exponent < kExponentLimit) {
            exponent = exponent * 10 + (text[i++] - '0');
        }
        decimalExponent += negativeExponent ? -exponent : exponent;
    }
    skipBlanks();
    if (i != length) {
        throw ConversionError::NotAFloat(text);
    }
    if (digits.empty()) {
        digits = "0";
    }

    // The text is now known to be a plain digit string and an exponent.
    const WideFloat value = DigitsTimesPowerOfTen(digits + "e" + ToDecimal(decimalExponent));
    if (std::isinf(value)) {
        throw ConversionError::NotAFloat(text);  // beyond the wide float's range
    }
    return negative ? -value : value;
}

namespace {

// DecimalTextToFloat skips spaces only, so file texts are trimmed of these before they get there.
constexpr std::string_view kNumberBlanks = " \t\v\f";

std::string_view WithoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kNumberBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kNumberBlanks) - first + 1);
}

// Where the digits and separator of a plain number end: past a sign, digits, and one
// separator with its digits. `digits` counts the digits seen.
std::size_t MantissaEnd(std::string_view text, char separator, int& digits) {
    // For "1.5abc" this ends at 3 with 2 digits. A text without digits still gets an end, so
    // callers must look at digits too.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        ++digits;
    }
    if (i < text.size() && text[i] == separator) {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            ++digits;
        }
    }
    return i;
}

}  // namespace

// Tries the point first, then the comma. "1.5" is used up by the first try; "1,5" stops at the
// comma, index 1, and goes on to the second.
FileNumber ReadFileNumber(std::string_view text) {
    // One digit, as most of a roster's numbers are ("0"), is that whole number exactly.
    if (text.size() == 1 && IsDigit(text[0])) {
        return {static_cast<WideFloat>(text[0] - '0')};
    }
    const std::string_view number = WithoutBlanks(text);
    int digits = 0;
    const std::size_t pointEnd = MantissaEnd(number, '.', digits);
    if (digits > 0 &&
        (pointEnd == number.size() || number[pointEnd] == 'E' || number[pointEnd] == 'e')) {
        try {
            return {DecimalTextToFloat(number, kFileSeparator)};
        } catch (const ConversionError&) {
            throw ConversionError::NotAFloat(text);
        }
    }
    const std::size_t commaEnd = MantissaEnd(number, ',', digits);
    if (digits > 0 && commaEnd > pointEnd && number[pointEnd] == ',') {
        // A decimal comma: the game reads the number up to the comma.
        WideFloat whole = 0.0L;
        try {
            DecimalTextToFloat(number, ',');  // the rest must be a plain number too
            // A number such as "-,5" has no digit before the comma, which DecimalTextToFloat would
            // reject, so that part counts as 0.
            whole = pointEnd > 0 && number.substr(0, pointEnd).find_first_of("0123456789") !=
                                        std::string_view::npos
                        ? DecimalTextToFloat(number.substr(0, pointEnd), kFileSeparator)
                        : 0.0L;
        } catch (const ConversionError&) {
            throw ConversionError::NotAFloat(text);
        }
        // Gives "-,5" a negative zero; "-1,5" is -1 already and stays so.
        if (number.starts_with('-')) {
            whole = -std::fabs(whole);
        }
        // "1,0" loses nothing at the comma and so is not flagged.
        return {whole, whole != DecimalTextToFloat(number, ',')};
    }
    throw ConversionError::NotAFloat(text);
}

WideFloat FileTextToFloat(std::string_view text) {
    return ReadFileNumber(text).value;
}

std::string FloatToFileText(WideFloat value) {
    return FloatToDecimalText(value, kFileSeparator);
}

std::string ShortestDecimalText(Real6 value, char separator) {
    const WideFloat wide = Real6ToFloat(value);
    for (int count = 1; count < kShownDigits; ++count) {
        std::string text = DisplayText(wide, count, separator);
        try {
            // Compared as Real6, since the shortened text need not give the same wide float.
            if (FloatToReal6(DecimalTextToFloat(text, separator)) == value) {
                return text;
            }
        } catch (const FloatOverflowError&) {
            // rounded up beyond the largest Real6: more digits are needed
        }
    }
    return FloatToDecimalText(wide, separator);
}

}  // namespace zandor
