// SPDX-License-Identifier: MIT
// Compiled with one layer's include folder by the layer tests: the files layer and those
// above it see this header, the roster layer does not.
#include "files/ini/ini_syntax.h"

bool Probe() {
    return zandor::FitsOneLine("x");
}
