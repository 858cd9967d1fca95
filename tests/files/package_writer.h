// SPDX-License-Identifier: MIT
#pragma once

// Writes small texture packages (Unreal packages, version 69) for the tests: every case of
// the package reader is made here; no file of the game is ever used.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zandor::testing_support {

struct PackageObject {
    enum class ObjectType { Texture, Palette, Group };
    ObjectType kind = ObjectType::Texture;
    std::string name;

    // A texture: its Format property (nothing: none, which means P8), masked or not, and the
    // mip level with data (after one without data when asked).
    std::optional<int> format;
    bool masked = false;
    int width = 0;
    int height = 0;
    std::string pixels;
    bool emptyFirstMip = false;
    std::string group;    // the group (an export of this package) it lies in; "" for none
    std::string palette;  // the palette export it names; "=self" names the texture itself,
                          // "=import" the class import Texture

    // A palette: its colours as 0xRRGGBBAA.
    std::vector<std::uint32_t> colours;
};

// Damage done while writing.
struct PackageFaults {
    bool nameWithoutNul = false;  // the last name's length leaves out its NUL
    bool sixByteCompact = false;  // the first export's class is a compact index of 6 bytes
};

std::string WritePackage(const std::vector<PackageObject>& objects, PackageFaults faults = {});

// Where the header says the tables are: the offsets of the count and offset fields.
inline constexpr std::size_t kNameCountAt = 12;
inline constexpr std::size_t kNameOffsetAt = 16;

}  // namespace zandor::testing_support
