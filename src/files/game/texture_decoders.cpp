// SPDX-License-Identifier: MIT
#include "files/game/texture_decoders.h"

#include <algorithm>

namespace zandor {

namespace {

// Scales a value of `bits` bits to 0..255, rounding down: 16 in 5 bits gives 16 * 255 / 31 = 131,
// and 31 gives 255. The value must fit in its bits, or the cast would wrap.
std::uint8_t Expand(unsigned value, unsigned bits) {
    return static_cast<std::uint8_t>(value * 255u / ((1u << bits) - 1u));
}

}  // namespace

// The pixel count comes from the size of `rgba`. Indexes are not checked against the palette, so
// it must hold the full 1024 bytes even for a texture that uses few colours.
void DecodeP8(std::string_view data, const std::vector<std::uint8_t>& palette, bool masked,
              std::vector<std::uint8_t>& rgba) {
    const std::size_t pixels = rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        const auto index = static_cast<unsigned char>(data[i]);
        std::copy_n(palette.begin() + index * 4, 3,
                    rgba.begin() + static_cast<std::ptrdiff_t>(i * 4));
        // The palette's own fourth byte is not used; alpha depends on the mask and the index.
        rgba[i * 4 + 3] = masked && index == 0 ? 0 : 255;
    }
}

void DecodeDxt1(std::string_view data, int width, int height, std::vector<std::uint8_t>& rgba) {
    // Rounded up, so a width of 5 takes 2 blocks. Dxt1Size rounds the same way, which keeps the
    // caller's size check in step with the blocks read here.
    const int blocksWide = (width + 3) / 4;
    for (int by = 0; by < (height + 3) / 4; ++by) {
        for (int bx = 0; bx < blocksWide; ++bx) {
            const auto at = static_cast<std::size_t>(by * blocksWide + bx) * 8;
            const auto byteAt = [&](std::size_t i) {
                return static_cast<unsigned char>(data[at + i]);
            };
            const unsigned c0 = byteAt(0) | (byteAt(1) << 8);
            const unsigned c1 = byteAt(2) | (byteAt(3) << 8);
            std::uint8_t colours[4][4];
            for (int i = 0; i < 2; ++i) {
                const unsigned c = i == 0 ? c0 : c1;
                colours[i][0] = Expand(c >> 11, 5);
                colours[i][1] = Expand((c >> 5) & 63, 6);
                colours[i][2] = Expand(c & 31, 5);
                colours[i][3] = 255;
            }
            for (int k = 0; k < 3; ++k) {
                // The order of the two raw 16-bit colours picks the mode. With c0 greater, the
                // other two lie at thirds (255 and 0 give 170 and 85) and are opaque; otherwise
                // colour 2 is the midpoint and colour 3 is transparent black.
                if (c0 > c1) {
                    colours[2][k] =
                        static_cast<std::uint8_t>((2 * colours[0][k] + colours[1][k]) / 3);
                    colours[3][k] =
                        static_cast<std::uint8_t>((colours[0][k] + 2 * colours[1][k]) / 3);
                } else {
                    colours[2][k] = static_cast<std::uint8_t>((colours[0][k] + colours[1][k]) / 2);
                    colours[3][k] = 0;
                }
            }
            colours[2][3] = 255;
            colours[3][3] = c0 > c1 ? 255 : 0;
            const std::uint32_t indexes = byteAt(4) | (byteAt(5) << 8) | (byteAt(6) << 16) |
                                          (static_cast<std::uint32_t>(byteAt(7)) << 24);
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 4; ++x) {
                    const int px = bx * 4 + x;
                    const int py = by * 4 + y;
                    // Blocks on the right and bottom edges can reach past the picture; writing
                    // those pixels would spill into the next row or past the end of `rgba`.
                    if (px < width && py < height) {
                        // Two bits a pixel, lowest first, row by row: x = 1, y = 2 is pixel 9,
                        // held in bits 18 and 19.
                        const unsigned index = (indexes >> (2 * (4 * y + x))) & 3;
                        std::copy_n(
                            colours[index], 4,
                            rgba.begin() + static_cast<std::ptrdiff_t>(
                                               (static_cast<std::size_t>(py) * width + px) * 4));
                    }
                }
            }
        }
    }
}

// Swaps red and blue and keeps the stored alpha.
void DecodeBgra8(std::string_view data, std::vector<std::uint8_t>& rgba) {
    const std::size_t pixels = rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        rgba[i * 4 + 0] = static_cast<std::uint8_t>(data[i * 4 + 2]);
        rgba[i * 4 + 1] = static_cast<std::uint8_t>(data[i * 4 + 1]);
        rgba[i * 4 + 2] = static_cast<std::uint8_t>(data[i * 4 + 0]);
        rgba[i * 4 + 3] = static_cast<std::uint8_t>(data[i * 4 + 3]);
    }
}

}  // namespace zandor
