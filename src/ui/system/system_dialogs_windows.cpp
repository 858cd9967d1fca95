// SPDX-License-Identifier: MIT
#include <windows.h>

#include "ui/system/system_dialogs.h"

namespace zandor {

bool UseSystemFileDialogs() {
    // Wine's own library names itself by this export.
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll == nullptr || ::GetProcAddress(ntdll, "wine_get_version") == nullptr;
}

}  // namespace zandor
