// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "roster/numbers/real6.h"

namespace zandor {

std::string IntToText(std::int32_t value);

// Decimal with an optional sign (-2147483647 to 2147483647), or "$" and up to 8 significant
// hexadecimal digits taken as a 32-bit pattern. Leading spaces only. Throws ConversionError.
std::int32_t TextToInt(std::string_view text);

// A file's whole number as the game reads it: blanks (spaces, tabs) around an optional sign and
// digits, within the 32-bit range. The game reads no "$" hexadecimal ("$FF" plays 0), and
// `hexNotRead` tells that the text reads otherwise than it looks. Throws ConversionError,
// naming the text, for any other text.
struct FileInteger {
    std::int32_t value;
    bool hexNotRead = false;
};
FileInteger ReadFileInteger(std::string_view text);

// Nearest integer, ties to even. Throws FloatOperationError outside the 32-bit range.
std::int32_t RoundToInt(WideFloat value);

// Integer part, rounded toward zero. Throws FloatOperationError outside the 32-bit range.
std::int32_t TruncToInt(WideFloat value);

}  // namespace zandor
