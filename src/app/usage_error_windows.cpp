// SPDX-License-Identifier: MIT
#include <windows.h>

#include "app/usage_error.h"

// A Windows program with a window has no console to print to.
void ReportUsageError(const QString& message) {
    ::MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(message.utf16()), L"Zandor",
                  MB_OK | MB_ICONWARNING);
}
