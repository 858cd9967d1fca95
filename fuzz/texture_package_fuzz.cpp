// SPDX-License-Identifier: MIT
// Any bytes as a texture package (players download skin packs from anywhere): reading gives
// a picture of the size its pixels say, or a problem; never a crash, a hang or a huge
// allocation.
#include <cstdlib>
#include <string>

#include "files/game/texture_package.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zandor;
    const TexturePackage package(std::string(reinterpret_cast<const char*>(data), size));
    for (const char* name : {"t", "blkt5Malcom", "Pal"}) {
        PictureProblem why = PictureProblem::None;
        const std::optional<TextureImage> picture = package.Texture(name, &why);
        if (picture.has_value() != (why == PictureProblem::None)) {
            std::abort();
        }
        if (picture &&
            (picture->width < 1 || picture->height < 1 || picture->width > kMaxTextureSide ||
             picture->height > kMaxTextureSide ||
             picture->rgba.size() != static_cast<std::size_t>(picture->width) *
                                         static_cast<std::size_t>(picture->height) * 4)) {
            std::abort();
        }
    }
    return 0;
}
