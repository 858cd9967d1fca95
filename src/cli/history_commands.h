// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/roster_file.h"

namespace zandor {

// `zandor-roster history FILE`: one tab-separated line for each restore point of FILE, oldest
// first: the point's number, its time, who left the roster (saved, changed elsewhere) and what
// differs from the point before it. Throws when no point of FILE is kept.
std::string ListHistory(const std::string& path);

// `zandor-roster restore FILE [POINT] [--slots LIST]` (the arguments after "restore"): puts
// the bots of a point (by default the roster Zandor last saved there) back into FILE with the
// safe save, all of them and the roster's settings, or only the slots listed; the save keeps a
// point of what it replaces. Returns what was done. Throws UsageProblem for a malformed
// command line.
std::string RestoreFromHistory(const std::vector<std::string_view>& args);

// For `zandor-roster check`: the lines that say FILE's roster differs from the one Zandor last
// saved into it and the file was written since; empty when it does not.
std::string ChangedElsewhereReport(const std::string& path, const RosterContents& now);

}  // namespace zandor
