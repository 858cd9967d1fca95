// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "roster/numbers/real6.h"

namespace zandor {

// Reads a plain digit string followed by "e" and a decimal exponent ("123e-5", only ASCII
// digits, no sign before the digits, no decimal separator) into the nearest wide float, ties
// to even; gives infinity beyond the wide float's range. The result never depends on the
// process locale.
WideFloat DigitsTimesPowerOfTen(const std::string& text);

}  // namespace zandor
