// SPDX-License-Identifier: MIT
#include "cli/commands.h"

// Passes on the arguments after the program name and returns the status.
int main(int argc, char** argv) {
    return zandor::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
