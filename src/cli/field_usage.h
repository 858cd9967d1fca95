// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace zandor {

// The part of the companion's usage that says, for every field of a bot, what `set` takes
// for it: the fields grouped by kind, each group with its labels and what a value may be.
std::string FieldValuesUsage();

}  // namespace zandor
