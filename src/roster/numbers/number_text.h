// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "roster/numbers/real6.h"

namespace zandor {

// Decimal texts: `separator` is the decimal sign, "." in files, the player's own sign in the
// window. The same digits whatever the process locale.
inline constexpr char kFileSeparator = '.';

// At most 15 significant digits: the value is first rounded to 18 digits (ties to even), then
// by its 16th digit, then laid out plainly or in exponent form ("0.5", "1500", "1.5E-5").
std::string FloatToDecimalText(WideFloat value, char separator);

// Reads the same grammar: blanks (spaces only), optional sign, digits with an optional
// separator and fraction, optional "E"/"e" exponent (read until it reaches 500), blanks. The
// value is rounded to the nearest wide float. Throws ConversionError naming the text.
WideFloat DecimalTextToFloat(std::string_view text, char separator);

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
WideFloat FileTextToFloat(std::string_view text);
// What a save writes: FloatToDecimalText with the file's separator.
std::string FloatToFileText(WideFloat value);

// What the window shows for a stored value: the shortest text (at most 15 significant digits)
// that reads back as exactly this value, "0.9" for the Real6 nearest to 0.9 where
// FloatToFileText gives all 15 digits. With the file's separator it also loads back exactly.
std::string ShortestDecimalText(Real6 value, char separator);

}  // namespace zandor
