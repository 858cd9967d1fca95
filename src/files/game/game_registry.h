// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "roster/choices.h"

namespace zandor {

// The game lists what each installed package offers in a registry file (*.int) in its System
// folder, the folder that holds User.ini. These read the bot classes, voices, weapons, skins
// and faces from such files. Bad content never throws: whatever is malformed is passed over.

// Adds the choices that one registry file's bytes list, in their order.
void ReadRegistryText(std::string_view bytes, ChoiceList& into);

// The choices of every registry file (a regular file named *.int) in the folder, read in name
// order (letter case ignored); nothing when the folder holds none or cannot be read.
std::optional<ChoiceList> ReadInstalledChoices(const std::string& folder);

// What a path given as the game's folder is, for saying why it offers no choices.
enum class FolderKind { Folder, Missing, NotAFolder };
FolderKind KindOfFolder(const std::string& folder);

// The choices to offer for a roster file: those installed in its folder, or the stock ones
// when that folder holds no registry file.
ChoiceList ChoicesForRosterFile(const std::string& path);

}  // namespace zandor
