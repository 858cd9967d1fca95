// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "roster/real6.h"

namespace zandor {

// Texts the program shows use "," as decimal separator; files use "." in its place.
inline constexpr char kDisplaySeparator = ',';

// At most 15 significant digits: the value is first rounded to 18 digits (ties to even), then
// by its 16th digit, then laid out plainly or in exponent form ("0,5", "1500", "1,5E-5").
std::string FloatToDisplayText(WideFloat value);

// Reads the display grammar: blanks (spaces only), optional sign, digits with an optional ","
// and fraction, optional "E"/"e" exponent (read until it reaches 500), blanks. The value is
// rounded to the nearest wide float. Throws ConversionError naming the text.
WideFloat DisplayTextToFloat(std::string_view text);

// Replaces every `from` that is neither the first nor the last character of the text.
std::string ReplaceInnerChar(std::string_view text, char from, char to);

// A file's number as the game reads it: a plain decimal with "." as separator, which may stand
// first or last (".5", "5.", "-.5"), an optional exponent, blanks (spaces, tabs) around it.
// The game ends a number at a comma: "1,5", written as a decimal comma, plays 1, and
// `endsAtComma` tells that the text reads otherwise than it looks. Throws ConversionError,
// naming the text, for a text that is no plain number ("", "abc", "1.5abc", "Red").
struct FileNumber {
    WideFloat value;
    bool endsAtComma = false;
};
FileNumber ReadFileNumber(std::string_view text);

// The value alone.
WideFloat FileTextToNumber(std::string_view text);
std::string NumberToFileText(WideFloat value);

// The shortest file text (at most 15 significant digits) that a load reads back as exactly
// this value: "0.9" for the Real6 nearest to 0.9, where NumberToFileText gives all 15 digits.
std::string ShortestFileText(Real6 value);

}  // namespace zandor
