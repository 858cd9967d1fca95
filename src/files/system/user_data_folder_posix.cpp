// SPDX-License-Identifier: MIT
#include <cstdlib>

#include "files/system/user_data_folder.h"

namespace zandor {

std::optional<std::string> UserDataFolder() {
    // XDG: a relative path is to be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return std::string(data);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/share";
    }
    return std::nullopt;
}

}  // namespace zandor
