// SPDX-License-Identifier: MIT
#include "files/game/game_textures.h"

#include <filesystem>

#include "files/system/utf8_path.h"
#include "roster/text/ascii_case.h"

namespace zandor {

namespace {

// "Package.Item": both parts, nothing without a dot or with an empty part.
std::optional<std::pair<std::string_view, std::string_view>> Split(std::string_view name) {
    // The first dot decides, so "A.b.c" splits into "A" and "b.c", while ".b" and "A." give
    // nothing.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
        return std::nullopt;
    }
    return std::pair{name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace

std::optional<PortraitTexture> PortraitOf(std::string_view skin, std::string_view face) {
    const auto skinParts = Split(skin);
    const auto faceParts = Split(face);
    if (!skinParts || !faceParts) {
        return std::nullopt;
    }
    // The package comes from the face; the skin's own package is dropped. A skin item shorter than
    // four letters is used whole, since substr stops at the end of the text.
    return PortraitTexture{
        std::string(faceParts->first),
        std::string(skinParts->second.substr(0, 4)) + "5" + std::string(faceParts->second)};
}

std::optional<std::string> TexturePackagePath(const std::string& systemFolder,
                                              std::string_view package) {
    namespace fs = std::filesystem;
    const fs::path textures = Utf8Path(systemFolder) / ".." / "Textures";
    const std::string wanted = std::string(package) + ".utx";
    std::error_code error;
    // The error_code overloads report through `error` instead of throwing: a Textures folder that
    // cannot be opened, or a step that fails, ends the loop and the result is nothing.
    for (fs::directory_iterator it(textures, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = Utf8Text(it->path().filename());
        std::error_code typeError;
        // The type check has its own error code, so an entry whose type cannot be read is skipped
        // without ending the scan.
        if (SameIgnoringCase(name, wanted) && it->is_regular_file(typeError)) {
            return Utf8Text(it->path());
        }
    }
    return std::nullopt;
}

}  // namespace zandor
