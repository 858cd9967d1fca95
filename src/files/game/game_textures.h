// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zandor {

// Where the game keeps a bot's portrait: the texture package and the texture's name. The game
// names it after the skin's item (its first four letters) and the face: skin
// "SoldierSkins.blkt" with face "SoldierSkins.Malcom" gives "blkt5Malcom" in SoldierSkins.
struct PortraitTexture {
    std::string package;
    std::string texture;
};

// Nothing for a skin or face that names no package and item.
std::optional<PortraitTexture> PortraitOf(std::string_view skin, std::string_view face);

// The package's file in the Textures folder beside the game's System folder
// ("<System>/../Textures/<package>.utx"), its name found without regard to letter case;
// nothing when there is none.
std::optional<std::string> TexturePackagePath(const std::string& systemFolder,
                                              std::string_view package);

}  // namespace zandor
