// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/system/file_io.h"

namespace zandor {

// A texture's pixels: width × height, row by row, four bytes R, G, B, A each.
struct TextureImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    friend bool operator==(const TextureImage&, const TextureImage&) = default;
};

// Why a package gives no picture.
enum class PictureProblem {
    None,
    NotAPackage,        // no package tag, or a version Zandor does not read
    Damaged,            // an offset, count or size that does not fit the file
    NoSuchTexture,      // no texture of that name
    UnsupportedFormat,  // a pixel format other than P8, DXT1 and BGRA8
    TooLarge,           // over kMaxPackageSize, or a texture over kMaxTextureSide
};

inline constexpr std::size_t kMaxPackageSize = 64 * 1024 * 1024;
inline constexpr int kMaxTextureSide = 1024;

// A texture package of the game (an Unreal package, *.utx), read only as far as its tables:
// names, imports and exports. Every offset, count and size is checked against the bytes
// before use; a damaged or hostile file gives a problem, never a crash or a huge allocation.
class TexturePackage {
public:
    // Reads the tables; the bytes are kept for the textures read later.
    explicit TexturePackage(FileBytes bytes);
    explicit TexturePackage(std::string_view bytes) : TexturePackage(FileBytes::CopyOf(bytes)) {}

    // NotAPackage, Damaged or TooLarge when the tables cannot be read; None otherwise.
    PictureProblem Problem() const { return problem_; }

    // The pixels of the texture of that name (letter case ignored), from its first mip
    // level that holds data.
    std::optional<TextureImage> Texture(std::string_view name, PictureProblem* why = nullptr) const;

private:
    struct Export {
        std::int32_t classRef;
        std::int32_t nameIndex;
        std::uint32_t flags;
        std::size_t offset;
        std::size_t size;
    };
    struct Import {
        std::int32_t nameIndex;
    };

    bool ReadTables();
    // The class name of the object a reference names ("" when it names none or an export).
    std::string_view ImportedClassOf(const Export& object) const;
    std::optional<TextureImage> Decode(const Export& texture, PictureProblem& why) const;
    std::optional<std::vector<std::uint8_t>> PaletteColours(std::int32_t ref) const;

    FileBytes storage_;
    std::string_view bytes_;  // all of storage_, or nothing when it is too large
    PictureProblem problem_ = PictureProblem::None;
    int version_ = 0;
    std::vector<std::string> names_;
    std::vector<Import> imports_;
    std::vector<Export> exports_;
};

}  // namespace zandor
