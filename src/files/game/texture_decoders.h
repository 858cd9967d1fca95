// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zandor {

// The pixel decoders of the formats a texture package holds portraits in. Each writes width
// × height pixels as R, G, B, A into `rgba` (already of that size), from `data` that holds at
// least what the format needs for them (the caller checks).

// P8: one byte a pixel, an index into a palette of 256 R, G, B, A colours; in a masked
// texture, index 0 is transparent.
void DecodeP8(std::string_view data, const std::vector<std::uint8_t>& palette, bool masked,
              std::vector<std::uint8_t>& rgba);

// DXT1: 4×4 blocks of two RGB565 colours and 2-bit indexes; 8 bytes a block.
void DecodeDxt1(std::string_view data, int width, int height, std::vector<std::uint8_t>& rgba);
inline std::size_t Dxt1Size(int width, int height) {
    return static_cast<std::size_t>((width + 3) / 4) * static_cast<std::size_t>((height + 3) / 4) *
           8;
}

// BGRA8: four bytes a pixel, B, G, R, A.
void DecodeBgra8(std::string_view data, std::vector<std::uint8_t>& rgba);

}  // namespace zandor
