// SPDX-License-Identifier: MIT
#include "roster/numbers/decimal_digits.h"

#include <locale.h>
#include <cstdlib>

namespace zandor {

namespace {

// A C locale of our own, so that the process locale that Qt installs cannot change how a
// digit string is read.
locale_t ClassicLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

WideFloat DigitsTimesPowerOfTen(const std::string& text) {
    // glibc's strtold rounds correctly to the 64-bit significand.
    return strtold_l(text.c_str(), nullptr, ClassicLocale());
}

}  // namespace zandor
