// SPDX-License-Identifier: MIT
#include "files/game/texture_package.h"

#include <gtest/gtest.h>

#include <functional>

#include "package_writer.h"

namespace zandor {
namespace {

using namespace testing_support;
using ObjectType = PackageObject::ObjectType;

// Builds small packages in memory with WritePackage, opens them as TexturePackage, and checks both
// the picture that Texture returns and the PictureProblem it reports. Palette, P8Texture and
// Unpaletted describe the objects; a case changes a field or two of them, or patches the finished
// bytes, to reach one form or one kind of damage. The paletted cases lean on indexes 0 to 3
// selecting the four colours defined here. These are written as red, green, blue from the top byte
// down with a lowest byte of zero, yet the expected pixels are opaque, so alpha must not come from
// the palette.
constexpr std::uint32_t kRed = 0xFF000000, kGreen = 0x00FF0000, kBlue = 0x0000FF00,
                        kWhite = 0xFFFFFF00;

// Entries 0 to 3 are the colours the test textures use. The resize keeps them and fills up to 256
// with a colour that no expected picture contains, so a wrongly read index shows as a mismatch.
PackageObject Palette(const std::string& name) {
    PackageObject palette;
    palette.kind = ObjectType::Palette;
    palette.name = name;
    palette.colours = {kRed, kGreen, kBlue, kWhite};
    palette.colours.resize(256, 0x10203000);
    return palette;
}

// A 2×2 texture of palette indexes 0, 1 / 2, 3.
PackageObject P8Texture(const std::string& name, const std::string& palette) {
    PackageObject texture;
    texture.name = name;
    texture.width = 2;
    texture.height = 2;
    // The length is needed: the first byte is NUL, and a string built from the literal alone would
    // end there and be empty.
    texture.pixels = std::string("\x00\x01\x02\x03", 4);
    texture.palette = palette;
    return texture;
}

// For formats whose pixel data holds the colours itself; the palette field stays unset.
PackageObject Unpaletted(const std::string& name, int format, int width, int height,
                         std::string pixels) {
    PackageObject texture;
    texture.name = name;
    texture.format = format;
    texture.width = width;
    texture.height = height;
    texture.pixels = std::move(pixels);
    return texture;
}

// Takes four bytes a pixel in the order red, green, blue, alpha, row by row, so rgba needs width *
// height * 4 of them: 16 for a 2×2 picture.
TextureImage Pixels(int width, int height, std::vector<std::uint8_t> rgba) {
    return TextureImage{width, height, std::move(rgba)};
}

const TextureImage kRgbw =
    Pixels(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});

struct Good {
    const char* what;
    // A function rather than a finished list, so that a case can change an object's fields before
    // returning it.
    std::function<std::vector<PackageObject>()> objects;
    const char* asked;
    TextureImage expected;
};

TEST(TexturePackage, ReadsEveryFormAPortraitTakes) {
    // The palette stands before the texture in some cases and after it in another, so the
    // reference must resolve in both directions.
    const Good cases[] = {
        {"P8, palette after the texture",
         [] {
             return std::vector{P8Texture("blkt5Malcom", "Pal"), Palette("Pal")};
         },
         "blkt5Malcom", kRgbw},
        {"P8, palette first, Format given",
         [] {
             PackageObject texture = P8Texture("blkt5Malcom", "Pal");
             // The other P8 cases leave the format unset; given as 0 it must read the same.
             texture.format = 0;
             return std::vector{Palette("Pal"), texture};
         },
         "blkt5Malcom", kRgbw},
        {"names in odd letter case",
         [] {
             return std::vector{Palette("PAL"), P8Texture("BLKT5malcom", "PAL")};
         },
         "blkt5MALCOM", kRgbw},
        {"masked: colour 0 transparent",
         [] {
             PackageObject texture = P8Texture("t", "Pal");
             // Only index 0 is affected: its pixel keeps the red but gets alpha 0, while the other
             // three stay at 255.
             texture.masked = true;
             return std::vector{Palette("Pal"), texture};
         },
         "t", Pixels(2, 2, {255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255})},
        {"in a group",
         [] {
             PackageObject group;
             group.kind = ObjectType::Group;
             group.name = "Skins";
             PackageObject texture = P8Texture("t", "Pal");
             // The texture is still asked for as plain "t", without its group.
             texture.group = "Skins";
             return std::vector{group, Palette("Pal"), texture};
         },
         "t", kRgbw},
        {"first mip level without data",
         [] {
             PackageObject texture = P8Texture("t", "Pal");
             // The picture expected is still the full 2×2 one, so the reader has to go on past the
             // empty level.
             texture.emptyFirstMip = true;
             return std::vector{Palette("Pal"), texture};
         },
         "t", kRgbw},
        {"BGRA8",
         [] {
             // Stored blue first: the bytes 1, 2, 3, 4 become red 3, green 2, blue 1, alpha 4.
             // Here alpha does come from the data.
             return std::vector{
                 Unpaletted("t", 5, 2, 1, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8))};
         },
         "t", Pixels(2, 1, {3, 2, 1, 4, 7, 6, 5, 8})},
        // Colour 0 red (F800), colour 1 blue (001F); the first row's indexes 0, 1, 2, 3.
        {"DXT1, four colours: red, blue and the two between",
         [] {
             // Both colours are stored low byte first. The index byte E4 is 11 10 01 00 in binary
             // and is read from the low bits up, giving 0, 1, 2, 3. Colour 2 is two thirds red and
             // one third blue (170, 0, 85), colour 3 the reverse. A block covers 4×4 pixels, so
             // the last three bytes index rows that this one-row picture does not have.
             return std::vector{
                 Unpaletted("t", 3, 4, 1, std::string("\x00\xF8\x1F\x00\xE4\x00\x00\x00", 8))};
         },
         "t", Pixels(4, 1, {255, 0, 0, 255, 0, 0, 255, 255, 170, 0, 85, 255, 85, 0, 170, 255})},
    };
    for (const Good& c : cases) {
        const TexturePackage package(WritePackage(c.objects()));
        // Starts as a problem, so the check for None passes only if Texture sets it.
        PictureProblem why = PictureProblem::Damaged;
        const std::optional<TextureImage> picture = package.Texture(c.asked, &why);
        EXPECT_EQ(why, PictureProblem::None) << c.what;
        EXPECT_EQ(picture, c.expected) << c.what;
    }
}

// Overwrites four bytes, lowest first: 0x80000000 goes in as 00 00 00 80. The bytes from at to at
// + 3 must exist. The string is a copy, so the caller's package stays whole for the next case.
std::string Patched(std::string bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

TEST(TexturePackage, DamagedOrForeignFilesGiveNoPicture) {
    const std::vector<PackageObject> good = {Palette("Pal"), P8Texture("t", "Pal")};
    const std::string bytes = WritePackage(good);
    // "=self" and "=import" are no object names here: they make the writer point the palette
    // reference at the texture itself and at a class.
    PackageObject self = P8Texture("t", "=self");
    PackageObject imported = P8Texture("t", "=import");
    PackageObject rgb8 = P8Texture("t", "Pal");
    rgb8.format = 4;
    PackageObject huge = P8Texture("t", "Pal");
    huge.width = 2048;
    // Grows the data to match 2048×2, so that the size alone is the reason for refusal.
    huge.pixels.resize(2048 * 2);
    const struct {
        const char* what;
        std::string bytes;
        const char* asked;
        PictureProblem problem;
    } cases[] = {
        {"not a package", "just some bytes of another file", "t", PictureProblem::NotAPackage},
        {"empty", "", "t", PictureProblem::NotAPackage},
        {"no such texture", bytes, "u", PictureProblem::NoSuchTexture},
        {"the palette asked for as a texture", bytes, "Pal", PictureProblem::NoSuchTexture},
        {"names past the end",
         Patched(bytes, kNameOffsetAt, static_cast<std::uint32_t>(bytes.size() + 10)), "t",
         PictureProblem::Damaged},
        {"2^31 names", Patched(bytes, kNameCountAt, 0x80000000u), "t", PictureProblem::Damaged},
        {"a compact index of 6 bytes", WritePackage(good, {.sixByteCompact = true}), "t",
         PictureProblem::Damaged},
        {"a name without its NUL", WritePackage(good, {.nameWithoutNul = true}), "t",
         PictureProblem::Damaged},
        {"the palette is the texture itself", WritePackage({self}), "t", PictureProblem::Damaged},
        {"the palette is a class", WritePackage({imported}), "t", PictureProblem::Damaged},
        {"RGB8", WritePackage({Palette("Pal"), rgb8}), "t", PictureProblem::UnsupportedFormat},
        {"2048 wide", WritePackage({Palette("Pal"), huge}), "t", PictureProblem::TooLarge},
    };
    for (const auto& c : cases) {
        // Opening damaged bytes must not throw; the problem comes out only when a texture is asked
        // for.
        const TexturePackage package(c.bytes);
        PictureProblem why = PictureProblem::None;
        EXPECT_EQ(package.Texture(c.asked, &why), std::nullopt) << c.what;
        EXPECT_EQ(why, c.problem) << c.what;
    }
}

// Cut anywhere, a package gives no picture or, cut after all it needs, the whole one.
TEST(TexturePackage, TruncatedAnywhereNeverGivesAWrongPicture) {
    const std::string bytes = WritePackage({Palette("Pal"), P8Texture("t", "Pal")});
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const TexturePackage package(bytes.substr(0, size));
        PictureProblem why = PictureProblem::None;
        const std::optional<TextureImage> picture = package.Texture("t", &why);
        EXPECT_TRUE(picture == std::nullopt || picture == kRgbw) << size;
        // The two results must agree: a picture comes exactly when no problem is reported.
        EXPECT_EQ(picture.has_value(), why == PictureProblem::None) << size;
    }
}

}  // namespace
}  // namespace zandor
