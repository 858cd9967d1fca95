// SPDX-License-Identifier: MIT
#include <windows.h>

#include "app/running_mark.h"

// The installer looks for this mutex by name; the system releases it when the process ends.
void MarkRunning() {
    ::CreateMutexW(nullptr, FALSE, L"Zandor.Running");
}
