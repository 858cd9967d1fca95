// SPDX-License-Identifier: MIT
#include <cstdlib>
#include <filesystem>

#include "files/system/user_data_folder.h"
#include "files/system/utf8_path.h"

namespace zandor {

// Reads the wide form of APPDATA, so no code page can lose characters before Utf8Text; unset and
// empty both give nothing.
std::optional<std::string> UserDataFolder() {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData == nullptr || appData[0] == L'\0') {
        return std::nullopt;
    }
    return Utf8Text(std::filesystem::path(appData));
}

}  // namespace zandor
