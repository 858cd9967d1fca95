// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace zandor {

// `zandor-roster choices DIR`: the installed choices as tab-separated lines. Throws when DIR
// holds no registry file.
std::string ListChoices(const std::string& folder);

// `zandor-roster check FILE [--game DIR]`: one line for every non-empty Class, Skin, Face,
// Voice and FavWeapon value of FILE's bots that the game in DIR does not have, then one for
// every line of the bot section that the game reads otherwise than Zandor. Throws when
// FILE cannot be loaded or DIR (by default FILE's folder) holds no registry file.
// `textForm`, where given, receives how the file's text is written (TextFormMessage).
std::string CheckRoster(const std::string& path, const std::optional<std::string>& gameFolder,
                        std::string* textForm = nullptr);

}  // namespace zandor
