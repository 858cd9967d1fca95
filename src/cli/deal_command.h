// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandor {

// `zandor-roster deal FILE LIBRARY... [--slots LIST] [--seed N]`: deals bots from the library
// into FILE's slots and saves it. Returns what to print: one line per slot dealt on `output`,
// the seed, a library too small or empty and its files that do not load on `notes`. Throws
// UsageProblem, RequestProblem, or the errors of a load or save (nothing written then).
struct DealReport {
    std::string output;
    std::string notes;
    bool dealt = true;  // false: nothing was dealt (no bots, or no name free); FILE as it was
    std::string file;   // FILE, as given
};
DealReport DealIntoFile(const std::vector<std::string_view>& arguments);

}  // namespace zandor
