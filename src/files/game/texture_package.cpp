// SPDX-License-Identifier: MIT
#include "files/game/texture_package.h"

#include <algorithm>

#include "files/game/package_properties.h"
#include "files/game/package_reader.h"
#include "files/game/texture_decoders.h"
#include "roster/text/ascii_case.h"

namespace zandor {

namespace {

constexpr std::uint32_t kPackageTag = 0x9E2A83C1;
constexpr int kOldestVersion = 61;                 // the first with the mip arrays read here
// Applied to each of the three counts before its table is read, so a made-up count cannot drive a
// long loop.
constexpr std::size_t kMaxTableEntries = 1 << 18;  // a real package has a few thousand
constexpr std::uint32_t kHasStack = 0x02000000;

// The values are those of a texture's "Format" property, which Decode compares as plain numbers.
enum class Format { P8 = 0, Dxt1 = 3, Bgra8 = 5 };

}  // namespace

// bytes_ is a view into storage_, so storage_ must stay declared ahead of it: members are
// initialised in the order of their declaration.
TexturePackage::TexturePackage(FileBytes bytes)
    : storage_(std::move(bytes)), bytes_(storage_.View()) {
    if (bytes_.size() > kMaxPackageSize) {
        problem_ = PictureProblem::TooLarge;
        bytes_ = {};
        return;
    }
    // A failed read can leave tables partly filled; they are emptied, while problem_ keeps the
    // reason that Texture reports.
    if (!ReadTables()) {
        names_.clear();
        imports_.clear();
        exports_.clear();
    }
}

// Reads names, then imports, then exports. The order matters: imports and exports are checked
// against the names already read, and the later lookups index the tables without checking again.
bool TexturePackage::ReadTables() {
    PackageReader header(bytes_, 0, bytes_.size());
    const std::uint32_t tag = header.U32();
    version_ = header.U16();
    header.U16();  // licensee
    header.U32();  // package flags
    const std::uint32_t nameCount = header.U32();
    const std::uint32_t nameOffset = header.U32();
    const std::uint32_t exportCount = header.U32();
    const std::uint32_t exportOffset = header.U32();
    const std::uint32_t importCount = header.U32();
    const std::uint32_t importOffset = header.U32();
    // One check covers the whole header, because after a failed read the reader gives 0 for the
    // rest and stays failed.
    if (!header.Ok() || tag != kPackageTag || version_ < kOldestVersion) {
        problem_ = PictureProblem::NotAPackage;
        return false;
    }
    // Set ahead of the tables so that each early return below reports Damaged; the last step sets
    // it back to None.
    problem_ = PictureProblem::Damaged;
    if (nameCount > kMaxTableEntries || exportCount > kMaxTableEntries ||
        importCount > kMaxTableEntries) {
        return false;
    }

    PackageReader names(bytes_, nameOffset, bytes_.size());
    for (std::uint32_t i = 0; i < nameCount && names.Ok(); ++i) {
        std::string name;
        // From version 64 a name has its length in front, counting the NUL, so "None" is stored
        // with length 5; older names simply run up to their NUL.
        if (version_ >= 64) {
            const std::int32_t length = names.Compact();  // with its NUL
            if (length < 1) {
                return false;
            }
            const std::string_view text = names.Bytes(static_cast<std::size_t>(length));
            // Ok() has to be tested first: a failed read gives an empty view, on which back() is
            // undefined.
            if (!names.Ok() || text.back() != '\0') {
                return false;
            }
            name = text.substr(0, text.size() - 1);
        } else {
            // Past the end U8 gives 0 and Ok() turns false, so an unterminated name ends the loop;
            // the check after the table then rejects it.
            for (char c = static_cast<char>(names.U8()); names.Ok() && c != '\0';
                 c = static_cast<char>(names.U8())) {
                name += c;
            }
        }
        names.U32();  // flags
        names_.push_back(std::move(name));
    }
    if (!names.Ok()) {
        return false;
    }
    const auto validName = [&](std::int32_t index) {
        return index >= 0 && static_cast<std::size_t>(index) < names_.size();
    };

    PackageReader imports(bytes_, importOffset, bytes_.size());
    for (std::uint32_t i = 0; i < importCount && imports.Ok(); ++i) {
        const std::int32_t classPackage = imports.Compact();
        const std::int32_t className = imports.Compact();
        imports.I32();  // the package it is in
        const std::int32_t objectName = imports.Compact();
        if (!validName(classPackage) || !validName(className) || !validName(objectName)) {
            return false;
        }
        imports_.push_back(Import{objectName});
    }
    if (!imports.Ok()) {
        return false;
    }

    // A reference of 0 names nothing, -1 is import 0 and 1 is export 0. The counts from the header
    // are used because an export may refer to one further down the table. Adding 1 before negating
    // keeps the lowest 32-bit value from overflowing.
    const auto validRef = [&](std::int32_t ref) {
        return ref == 0 || (ref < 0 && static_cast<std::uint32_t>(-(ref + 1)) < importCount) ||
               (ref > 0 && static_cast<std::uint32_t>(ref - 1) < exportCount);
    };
    PackageReader exports(bytes_, exportOffset, bytes_.size());
    for (std::uint32_t i = 0; i < exportCount && exports.Ok(); ++i) {
        Export entry{};
        entry.classRef = exports.Compact();
        const std::int32_t superRef = exports.Compact();
        const std::int32_t packageRef = exports.I32();
        entry.nameIndex = exports.Compact();
        entry.flags = exports.U32();
        const std::int32_t size = exports.Compact();
        // An entry of size 0 stores no offset; reading one anyway would shift the fields of the
        // entries after it.
        const std::int32_t offset = size > 0 ? exports.Compact() : 0;
        // The size is compared with the bytes left after the offset rather than adding the two,
        // and negative values are refused before the casts to size_t.
        if (!exports.Ok() || !validRef(entry.classRef) || !validRef(superRef) ||
            !validRef(packageRef) || !validName(entry.nameIndex) || size < 0 || offset < 0 ||
            static_cast<std::size_t>(offset) > bytes_.size() ||
            static_cast<std::size_t>(size) > bytes_.size() - static_cast<std::size_t>(offset)) {
            return false;
        }
        entry.offset = static_cast<std::size_t>(offset);
        entry.size = static_cast<std::size_t>(size);
        exports_.push_back(entry);
    }
    if (!exports.Ok()) {
        return false;
    }
    problem_ = PictureProblem::None;
    return true;
}

std::string_view TexturePackage::ImportedClassOf(const Export& object) const {
    if (object.classRef >= 0) {
        return {};  // no class, or one defined in this package
    }
    // No bounds check is needed, as ReadTables has validated both the reference and the name
    // index: -1 leads to imports_[0].
    return names_[static_cast<std::size_t>(
        imports_[static_cast<std::size_t>(-(object.classRef + 1))].nameIndex)];
}

// The reference comes from a texture's property, which ReadTables does not see, so it is checked
// here. It must name an export of this package; an imported palette gives nothing.
std::optional<std::vector<std::uint8_t>> TexturePackage::PaletteColours(std::int32_t ref) const {
    if (ref <= 0 || static_cast<std::size_t>(ref) > exports_.size()) {
        return std::nullopt;
    }
    const Export& palette = exports_[static_cast<std::size_t>(ref - 1)];
    if (!SameIgnoringCase(ImportedClassOf(palette), "Palette")) {
        return std::nullopt;
    }
    PackageReader reader(bytes_, palette.offset, palette.offset + palette.size);
    TextureProperties ignored;
    // The properties themselves are not needed, but reading them moves the reader to the colour
    // count that follows "None".
    if (!ReadProperties(reader, names_, ignored)) {
        return std::nullopt;
    }
    const std::int32_t count = reader.Compact();
    if (!reader.Ok() || count < 1 || count > 256) {
        return std::nullopt;
    }
    const std::string_view colours = reader.Bytes(static_cast<std::size_t>(count) * 4);
    if (!reader.Ok()) {
        return std::nullopt;
    }
    // Filled up to 256 colours whatever the count, because DecodeP8 looks up any index byte: 16
    // stored colours fill 64 bytes and the other 960 stay 0.
    std::vector<std::uint8_t> rgba(256 * 4, 0);
    std::copy(colours.begin(), colours.end(), rgba.begin());
    return rgba;
}

std::optional<TextureImage> TexturePackage::Decode(const Export& texture,
                                                   PictureProblem& why) const {
    // The default reason for the plain returns below; the other outcomes set their own.
    why = PictureProblem::Damaged;
    // Refused before ReadProperties, which takes the object's first byte as the start of its
    // property list.
    if ((texture.flags & kHasStack) != 0) {
        why = PictureProblem::UnsupportedFormat;
        return std::nullopt;
    }
    PackageReader reader(bytes_, texture.offset, texture.offset + texture.size);
    TextureProperties properties;
    if (!ReadProperties(reader, names_, properties)) {
        return std::nullopt;
    }
    // A texture without a "Format" property is read as P8.
    const int format = properties.format.value_or(static_cast<int>(Format::P8));
    if (format != static_cast<int>(Format::P8) && format != static_cast<int>(Format::Dxt1) &&
        format != static_cast<int>(Format::Bgra8)) {
        why = PictureProblem::UnsupportedFormat;
        return std::nullopt;
    }
    const std::int32_t mips = reader.Compact();
    if (!reader.Ok() || mips < 0) {
        return std::nullopt;
    }
    for (std::int32_t mip = 0; mip < mips && reader.Ok(); ++mip) {
        // This field is absent in version 61; reading it there would put the rest of the level out
        // of step.
        if (version_ > 61) {
            reader.U32();  // where the data ends in the file, for reading it lazily
        }
        const std::int32_t count = reader.Compact();
        if (!reader.Ok() || count < 0) {
            return std::nullopt;
        }
        const std::string_view data = reader.Bytes(static_cast<std::size_t>(count));
        const std::uint32_t width = reader.U32();
        const std::uint32_t height = reader.U32();
        reader.U8();  // the bits of width and height
        reader.U8();
        if (!reader.Ok()) {
            return std::nullopt;
        }
        // Skipped only after its size fields are read, so the reader stands at the next level.
        if (count == 0) {
            continue;
        }
        if (width == 0 || height == 0) {
            return std::nullopt;
        }
        // Checked before the pixels are allocated, which limits a picture to 1024 × 1024 × 4
        // bytes, or 4 MiB.
        if (width > static_cast<std::uint32_t>(kMaxTextureSide) ||
            height > static_cast<std::uint32_t>(kMaxTextureSide)) {
            why = PictureProblem::TooLarge;
            return std::nullopt;
        }
        TextureImage picture;
        picture.width = static_cast<int>(width);
        picture.height = static_cast<int>(height);
        const std::size_t pixels = static_cast<std::size_t>(width) * height;
        picture.rgba.assign(pixels * 4, 0);
        if (format == static_cast<int>(Format::P8)) {
            // A P8 texture with no usable palette counts as Damaged.
            const std::optional<std::vector<std::uint8_t>> palette =
                properties.palette ? PaletteColours(*properties.palette) : std::nullopt;
            if (!palette || data.size() < pixels) {
                return std::nullopt;
            }
            DecodeP8(data, *palette, properties.masked, picture.rgba);
        } else if (format == static_cast<int>(Format::Dxt1)) {
            // Surplus data is accepted, too little is not: 5 × 5 pixels need 2 × 2 blocks, 32
            // bytes.
            if (data.size() < Dxt1Size(picture.width, picture.height)) {
                return std::nullopt;
            }
            DecodeDxt1(data, picture.width, picture.height, picture.rgba);
        } else {
            if (data.size() < pixels * 4) {
                return std::nullopt;
            }
            DecodeBgra8(data, picture.rgba);
        }
        why = PictureProblem::None;
        return picture;
    }
    return std::nullopt;  // no mip level holds data
}

std::optional<TextureImage> TexturePackage::Texture(std::string_view name,
                                                    PictureProblem* why) const {
    // Starts from the package's own problem, so a package whose tables failed reports that reason
    // and is not searched.
    PictureProblem problem = problem_;
    std::optional<TextureImage> picture;
    if (problem == PictureProblem::None) {
        problem = PictureProblem::NoSuchTexture;
        // The first match wins. The class is tested too, so an object of another class with the
        // same name, such as a palette, is not taken for the texture.
        const auto found = std::find_if(exports_.begin(), exports_.end(), [&](const Export& e) {
            return SameIgnoringCase(names_[static_cast<std::size_t>(e.nameIndex)], name) &&
                   SameIgnoringCase(ImportedClassOf(e), "Texture");
        });
        if (found != exports_.end()) {
            // Decode sets `problem` either way, to None on success.
            picture = Decode(*found, problem);
        }
    }
    if (why != nullptr) {
        *why = problem;
    }
    return picture;
}

}  // namespace zandor
