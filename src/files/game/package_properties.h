// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/game/package_reader.h"

namespace zandor {

// The tagged properties of an object, up to "None": what a texture and a palette need.
struct TextureProperties {
    std::optional<int> format;
    std::optional<std::int32_t> palette;
    bool masked = false;
};

// Reads an object's tagged properties up to "None" into `found`; false for a list that does
// not fit its object or names no name of the package.
bool ReadProperties(PackageReader& reader, const std::vector<std::string>& names,
                    TextureProperties& found);

}  // namespace zandor
