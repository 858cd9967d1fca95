// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace zandor {

// Whether the path names a User.ini (letter case ignored) that is not there yet: a save
// creates it.
bool IsNewUserIni(const std::string& path);

// For a new User.ini, the game's DefUser.ini beside it, which a save starts the file from, as
// the game itself does on its first start: so that the file holds the game's other settings
// (the player's keys among them) and not the bot section alone. Nothing when the path names
// no new User.ini or no DefUser.ini is there.
std::optional<std::string> GameDefaultsFor(const std::string& path);

}  // namespace zandor
