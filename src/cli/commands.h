// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace zandor {

// Runs zandor-roster with its arguments (without the program name) in UTF-8; returns the
// exit status. Prints to stdout and stderr.
int RunCommandLine(const std::vector<std::string>& utf8Arguments);

}  // namespace zandor
