// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace zandor {

// The user's own data folder (UTF-8): $XDG_DATA_HOME, else ~/.local/share (Linux);
// %APPDATA% (Windows). Nothing where the environment names none.
std::optional<std::string> UserDataFolder();

// Where the restore points of every roster file are kept: Zandor/History in that folder.
std::optional<std::string> UserHistoryFolder();

}  // namespace zandor
