// SPDX-License-Identifier: MIT
#include "roster/numbers/int_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "roster/errors.h"

namespace zandor {

namespace {

// Converts 32-bit whole numbers to and from text, and wide floats to whole numbers. TextToInt is
// the strict parser; ReadFileInteger trims a file's text, checks its characters and leaves the
// value to it. RoundToInt and TruncToInt settle the fraction and pass the result to ToInt32, which
// holds the range check for both.
constexpr int kMaxHexDigits = 8;
// Bounds the magnitude before the sign is applied, so -2147483647 is the lowest decimal TextToInt
// takes.
constexpr std::int64_t kMaxDecimal = 2147483647;

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::int32_t ToInt32(WideFloat integral) {
    if (!(integral >= -2147483648.0L && integral <= 2147483647.0L)) {
        throw FloatOperationError();  // NaN lands here too
    }
    // Reached only within the range, as casting a float beyond it is undefined.
    return static_cast<std::int32_t>(integral);
}

}  // namespace

std::string IntToText(std::int32_t value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::int32_t TextToInt(std::string_view text) {
    const std::size_t length = text.size();
    std::size_t i = 0;
    while (i < length && text[i] == ' ') {
        ++i;
    }
    if (i < length && text[i] == '$') {
        ++i;
        if (i == length) {
            throw ConversionError::NotAnInteger(text);
        }
        std::uint32_t pattern = 0;
        int significant = 0;
        for (; i < length; ++i) {
            const int digit = HexValue(text[i]);
            if (digit < 0) {
                throw ConversionError::NotAnInteger(text);
            }
            // Leading zeros do not count: "$000000001" gives 1, while "$FFFFFFFF" fills all 32
            // bits and gives -1.
            if (significant > 0 || digit != 0) {
                if (++significant > kMaxHexDigits) {
                    throw ConversionError::NotAnInteger(text);
                }
            }
            pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
        }
        return static_cast<std::int32_t>(pattern);
    }

    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == length) {
        throw ConversionError::NotAnInteger(text);
    }
    std::int64_t value = 0;
    for (; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            throw ConversionError::NotAnInteger(text);
        }
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so value stays far below the 64-bit limit however long the
        // text is.
        if (value > kMaxDecimal) {
            throw ConversionError::NotAnInteger(text);
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

FileInteger ReadFileInteger(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\v\f";
    std::string_view number = text;
    number.remove_prefix(std::min(number.find_first_not_of(kBlanks), number.size()));
    // For blanks only, number is empty by now: npos + 1 wraps to 0 and nothing more is removed.
    number.remove_suffix(number.size() - (number.find_last_not_of(kBlanks) + 1));
    if (number.starts_with('$')) {
        TextToInt(number);  // throws for what is no hexadecimal number either
        return {0, true};
    }
    std::string_view digits = number;
    if (digits.starts_with('+') || digits.starts_with('-')) {
        digits.remove_prefix(1);
    }
    // Settles the form first, so that TextToInt can then fail only on the range.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        throw ConversionError::NotAnInteger(text);
    }
    try {
        return {TextToInt(number)};
    } catch (const ConversionError&) {
        throw ConversionError::TooLargeInteger(text);  // only digits, yet no 32-bit number
    }
}

std::int32_t RoundToInt(WideFloat value) {
    WideFloat integral = std::trunc(value);
    const WideFloat rest = std::fabs(value - integral);  // exact for the wide float
    const WideFloat step = std::signbit(value) ? -1.0L : 1.0L;
    // 2.5 has the even integral 2 and stays 2; 3.5 goes to 4 and -3.5 to -4. For NaN and infinity
    // rest is NaN, both tests fail and ToInt32 throws.
    if (rest > 0.5L || (rest == 0.5L && std::fmod(integral, 2.0L) != 0.0L)) {
        integral += step;
    }
    return ToInt32(integral);
}

std::int32_t TruncToInt(WideFloat value) {
    return ToInt32(std::trunc(value));
}

}  // namespace zandor
