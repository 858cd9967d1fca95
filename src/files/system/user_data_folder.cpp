// SPDX-License-Identifier: MIT
#include "files/system/user_data_folder.h"

#include "files/system/utf8_path.h"

namespace zandor {

// The parts are joined as a path, between Utf8Path and Utf8Text, so names outside ASCII survive on
// Windows.
std::optional<std::string> UserHistoryFolder() {
    const std::optional<std::string> data = UserDataFolder();
    if (!data) {
        return std::nullopt;
    }
    return Utf8Text(Utf8Path(*data) / "Zandor" / "History");
}

}  // namespace zandor
