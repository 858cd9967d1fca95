// SPDX-License-Identifier: MIT
#include "roster/numbers/decimal_digits.h"

#include <cstdlib>

namespace zandor {

WideFloat DigitsTimesPowerOfTen(const std::string& text) {
    // mingw-w64's own strtold (gdtoa) rounds correctly to the 64-bit significand; the C
    // library's std::from_chars for long double goes through double and loses bits. A digit
    // string with an exponent holds no decimal separator, so the locale plays no part.
    return __mingw_strtold(text.c_str(), nullptr);
}

}  // namespace zandor
