// SPDX-License-Identifier: MIT
#include "app/running_mark.h"

// Packages are removed by the system's package manager, which needs no mark.
void MarkRunning() {}
