// SPDX-License-Identifier: MIT
#include "files/texture_package.h"

#include <algorithm>

#include "roster/ascii_case.h"

namespace zandor {

namespace {

// Stored little-endian, so a package begins with the bytes C1 83 2A 9E.
constexpr std::uint32_t kPackageTag = 0x9E2A83C1;
constexpr int kOldestVersion = 61;                 // the first with the mip arrays read here
constexpr std::size_t kMaxTableEntries = 1 << 18;  // a real package has a few thousand
// Decode refuses an export with this flag before reading its data.
constexpr std::uint32_t kHasStack = 0x02000000;

// The values of a texture's Format property that Decode can turn into pixels; a texture without
// the property counts as P8.
enum class Format { P8 = 0, Dxt1 = 3, Bgra8 = 5 };

// Reads little-endian values from a range of the bytes; once a read would pass the range's
// end, it fails and every later read gives 0.
class Reader {
public:
    // Cuts the view at the range's end but not at its start, so at_ stays an offset from the start
    // of the bytes: for the range 40 to 60, bytes_ keeps the first 60 bytes, at_ is 40 and Left()
    // gives 20. A range that is reversed or ends past the bytes has failed from the start.
    Reader(std::string_view bytes, std::size_t begin, std::size_t end)
        : bytes_(bytes.substr(0, std::min(end, bytes.size()))),
          at_(begin),
          ok_(begin <= end && end <= bytes.size()) {}

    bool Ok() const { return ok_; }
    // While ok_ holds, at_ is at most bytes_.size(), so the subtraction cannot wrap.
    std::size_t Left() const { return ok_ ? bytes_.size() - at_ : 0; }

    // Gives a view into the package's bytes, not a copy. The count is compared with what is left
    // instead of being added to at_, so a huge count from the file cannot overflow the sum. A
    // count of 0 succeeds with an empty view.
    std::string_view Bytes(std::size_t count) {
        if (!ok_ || Left() < count) {
            ok_ = false;
            return {};
        }
        const std::string_view taken = bytes_.substr(at_, count);
        at_ += count;
        return taken;
    }
    // Goes from the last byte to the first: 34 12 gives 0x12, then 0x1234. A failed read yields an
    // empty view, so the loop does not run and the result is 0. The width must be at most 4, or
    // the upper bytes are shifted out.
    std::uint32_t Unsigned(std::size_t width) {
        const std::string_view taken = Bytes(width);
        std::uint32_t value = 0;
        for (std::size_t i = taken.size(); i-- > 0;) {
            value = (value << 8) | static_cast<unsigned char>(taken[i]);
        }
        return value;
    }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Unsigned(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Unsigned(2)); }
    std::uint32_t U32() { return Unsigned(4); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

    // The package's compact index: 1 to 5 bytes; the first holds the sign (0x80), a "more"
    // bit (0x40) and 6 bits, the next three 7 bits and a "more" bit (0x80) each, the fifth
    // the last bits. A value beyond 31 bits fails.
    std::int32_t Compact() {
        // For the bytes 45 02, the first gives 5 and "more", the second adds 2 << 6, which makes
        // 133; C5 02 is the same with the sign bit, -133.
        const std::uint8_t first = U8();
        std::uint32_t value = first & 0x3Fu;
        bool more = (first & 0x40u) != 0;
        for (int shift = 6; more && ok_; shift += 7) {
            const std::uint8_t next = U8();
            // The shifts run 6, 13, 20, 27, so this is the fifth byte. Only 4 of its bits fit
            // below bit 31, hence the limit 0x10.
            if (shift == 27) {
                if (next >= 0x10) {
                    ok_ = false;
                }
                value |= static_cast<std::uint32_t>(next) << shift;
                break;
            }
            value |= static_cast<std::uint32_t>(next & 0x7Fu) << shift;
            more = (next & 0x80u) != 0;
        }
        if (!ok_) {
            return 0;
        }
        // The check on the fifth byte keeps the value below 2^31, so neither the cast nor the
        // negation can overflow.
        const auto magnitude = static_cast<std::int32_t>(value);
        return (first & 0x80u) != 0 ? -magnitude : magnitude;
    }

private:
    std::string_view bytes_;
    std::size_t at_;
    bool ok_;
};

// The tagged properties of an object, up to "None": what a texture and a palette need.
struct Properties {
    // Empty when the list has no Format; Decode then takes P8.
    std::optional<int> format;
    // A reference as the tables use it, not yet checked; PaletteColours does that.
    std::optional<std::int32_t> palette;
    // Matters for P8 only: palette index 0 becomes transparent.
    bool masked = false;
};

}  // namespace

// Reads the tables once; problem_ and the tables then stay as they are, and the const methods
// fetch pixels from bytes_ on request. bytes_ views what storage_ holds, so storage_ has to be
// declared, and thereby built, before it.
TexturePackage::TexturePackage(FileBytes bytes)
    : storage_(std::move(bytes)), bytes_(storage_.View()) {
    if (bytes_.size() > kMaxPackageSize) {
        problem_ = PictureProblem::TooLarge;
        bytes_ = {};
        return;
    }
    // Drops tables that are only partly filled. problem_ keeps the reason that ReadTables set, and
    // Texture stops on it before any lookup.
    if (!ReadTables()) {
        names_.clear();
        imports_.clear();
        exports_.clear();
    }
}

// Reads the header, then names, imports and exports. The order matters: imports and exports are
// checked against the finished name table. The methods that use the tables later index them
// without checks of their own and rely on those made here.
bool TexturePackage::ReadTables() {
    Reader header(bytes_, 0, bytes_.size());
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
    // The fields above take 36 bytes; a shorter file fails the reader and counts as no package as
    // well.
    if (!header.Ok() || tag != kPackageTag || version_ < kOldestVersion) {
        problem_ = PictureProblem::NotAPackage;
        return false;
    }
    // Set ahead of the table checks, so that each early return below reports Damaged; only the end
    // of the method resets it to None.
    problem_ = PictureProblem::Damaged;
    // The limit is 262144 entries per table. The vectors also grow only with entries actually
    // read, never by a count from the header.
    if (nameCount > kMaxTableEntries || exportCount > kMaxTableEntries ||
        importCount > kMaxTableEntries) {
        return false;
    }

    // An offset past the end of the file fails the reader at once, so the check after the loop
    // rejects it even when the count is 0.
    Reader names(bytes_, nameOffset, bytes_.size());
    for (std::uint32_t i = 0; i < nameCount && names.Ok(); ++i) {
        std::string name;
        // From version 64 on a length precedes the text: "None" is 05, four letters and 00. Older
        // versions have only the closing NUL.
        if (version_ >= 64) {
            const std::int32_t length = names.Compact();  // with its NUL
            // The length counts the NUL, so even an empty name has 1; this also keeps the cast
            // below from turning a negative length into a huge one.
            if (length < 1) {
                return false;
            }
            const std::string_view text = names.Bytes(static_cast<std::size_t>(length));
            // Ok() has to come first: a failed read gives an empty view, which has no back().
            if (!names.Ok() || text.back() != '\0') {
                return false;
            }
            name = text.substr(0, text.size() - 1);
        } else {
            // A failed read also gives 0, so the loop ends at the end of the file too; the name
            // cut off there is rejected after the outer loop.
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
    // Captures names_ by reference and is used only once that table is complete.
    const auto validName = [&](std::int32_t index) {
        return index >= 0 && static_cast<std::size_t>(index) < names_.size();
    };

    // Only the object's name is kept; the other fields are read to reach the next entry.
    Reader imports(bytes_, importOffset, bytes_.size());
    for (std::uint32_t i = 0; i < importCount && imports.Ok(); ++i) {
        const std::int32_t classPackage = imports.Compact();
        const std::int32_t className = imports.Compact();
        imports.I32();  // the package it is in
        const std::int32_t objectName = imports.Compact();
        // A failed read gives 0, which may be a valid index, so this test alone does not catch it;
        // the Ok() check after the loop does.
        if (!validName(classPackage) || !validName(className) || !validName(objectName)) {
            return false;
        }
        imports_.push_back(Import{objectName});
    }
    if (!imports.Ok()) {
        return false;
    }

    // 0 refers to nothing, -1 to the first import, 1 to the first export; so -3 is import 2 and 3
    // is export 2, counted from 0. Adding 1 before negating keeps the smallest 32-bit value from
    // overflowing. The test uses exportCount, not exports_.size(), as an entry may refer to an
    // export that comes after it.
    const auto validRef = [&](std::int32_t ref) {
        return ref == 0 || (ref < 0 && static_cast<std::uint32_t>(-(ref + 1)) < importCount) ||
               (ref > 0 && static_cast<std::uint32_t>(ref - 1) < exportCount);
    };
    Reader exports(bytes_, exportOffset, bytes_.size());
    for (std::uint32_t i = 0; i < exportCount && exports.Ok(); ++i) {
        Export entry{};
        entry.classRef = exports.Compact();
        const std::int32_t superRef = exports.Compact();
        const std::int32_t packageRef = exports.I32();
        entry.nameIndex = exports.Compact();
        entry.flags = exports.U32();
        const std::int32_t size = exports.Compact();
        // An entry without data has no offset field; reading one would take bytes of the next
        // entry.
        const std::int32_t offset = size > 0 ? exports.Compact() : 0;
        // The size is compared with what remains behind the offset, so the sum cannot overflow
        // here, nor later where offset + size is the end of a Reader's range. In a file of 1000
        // bytes, offset 900 allows size 100 but not 101.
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

// Class reference -1 leads to import 0 and from there to its name. The result is a view into
// names_; both indexes were checked in ReadTables.
std::string_view TexturePackage::ImportedClassOf(const Export& object) const {
    if (object.classRef >= 0) {
        return {};  // no class, or one defined in this package
    }
    return names_[static_cast<std::size_t>(
        imports_[static_cast<std::size_t>(-(object.classRef + 1))].nameIndex)];
}

namespace {

// Reads the tagged properties up to "None"; false for a list that does not fit its object.
bool ReadProperties(Reader& reader, const std::vector<std::string>& names, Properties& found) {
    const auto nameOf = [&](std::int32_t index) -> const std::string* {
        return index >= 0 && static_cast<std::size_t>(index) < names.size()
                   ? &names[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    // A round takes one property: name, info byte, struct kind if there is one, size, array index,
    // value. Properties that nobody asks for still have to be read in full, or the next name would
    // start at the wrong byte.
    while (reader.Ok()) {
        const std::string* name = nameOf(reader.Compact());
        if (name == nullptr || !reader.Ok()) {
            return false;
        }
        // The reader now stands right behind the list, where Decode expects the mip count and
        // PaletteColours the number of colours.
        if (SameIgnoringCase(*name, "None")) {
            return true;
        }
        // Bits 0 to 3 are the type, bits 4 to 6 the size code, bit 7 the array mark or a bool's
        // value: 0xA2 is type 2, size code 2 (4 bytes), an array element.
        const std::uint8_t info = reader.U8();
        const int type = info & 0x0F;
        const bool arrayOrTrue = (info & 0x80) != 0;
        if (type == 10 && nameOf(reader.Compact()) == nullptr) {  // a struct names its kind
            return false;
        }
        std::size_t size = 0;
        // Codes 0 to 4 stand for fixed sizes; with 5, 6 and 7 the size follows in 1, 2 or 4 bytes.
        // A size too big for the object fails when the value is read.
        switch ((info >> 4) & 7) {
            case 0:
                size = 1;
                break;
            case 1:
                size = 2;
                break;
            case 2:
                size = 4;
                break;
            case 3:
                size = 12;
                break;
            case 4:
                size = 16;
                break;
            case 5:
                size = reader.U8();
                break;
            case 6:
                size = reader.U16();
                break;
            default:
                size = reader.U32();
                break;
        }
        // The index takes 1 byte below 0x80, 2 bytes from 0x80 and 4 bytes from 0xC0. It is
        // skipped, not used.
        if (arrayOrTrue && type != 3) {  // an element of an array: its index comes first
            const std::uint8_t first = reader.U8();
            if ((first & 0x80) != 0) {
                reader.Bytes((first & 0xC0) == 0x80 ? 1 : 3);
            }
        }
        // A bool has its value in the info byte, so no bytes are taken for it whatever its size
        // code says.
        const std::string_view value = reader.Bytes(type == 3 ? 0 : size);
        if (!reader.Ok()) {
            return false;
        }
        // Name and type must both fit, otherwise the value is passed over. If a property comes
        // twice, the later one wins.
        if (type == 1 && !value.empty() && SameIgnoringCase(*name, "Format")) {
            found.format = static_cast<unsigned char>(value[0]);
        } else if (type == 5 && SameIgnoringCase(*name, "Palette")) {
            // A separate reader limits the reference to this value's bytes; if it does not fit,
            // the palette stays unset and the list goes on.
            Reader ref(value, 0, value.size());
            const std::int32_t palette = ref.Compact();
            if (ref.Ok()) {
                found.palette = palette;
            }
        } else if (type == 3 && SameIgnoringCase(*name, "bMasked")) {
            found.masked = arrayOrTrue;
        }
    }
    // Reached only if the reader had already failed before the first property.
    return false;
}

// Scales to 0..255, rounding down: with 5 bits, 31 gives 255 and 16 gives 131.
std::uint8_t Expand(unsigned value, unsigned bits) {
    return static_cast<std::uint8_t>(value * 255u / ((1u << bits) - 1u));
}

// A DXT1 texture: 4×4 blocks of two RGB565 colours and 2-bit indexes.
void DecodeDxt1(std::string_view data, int width, int height, std::vector<std::uint8_t>& rgba) {
    // Rounded up, so 5 pixels take 2 blocks. The caller must supply 8 bytes per block and an rgba
    // already sized to width × height × 4; neither is checked here.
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
                // The order of the two raw 16-bit values selects the mode. With red 255 and 0 and
                // c0 the larger, the colours between have 170 and 85; otherwise there is one
                // middle colour, 127, and the fourth is transparent black.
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
                    // Blocks at the right and bottom edges may reach beyond the picture; those
                    // pixels are dropped.
                    if (px < width && py < height) {
                        // Two bits per pixel, starting with the lowest: x = 1, y = 2 is pixel 9,
                        // at bit 18.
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

}  // namespace

// Accepts only a palette exported by this package: an import has a negative reference and gives
// nothing. Reference 1 is the first export.
std::optional<std::vector<std::uint8_t>> TexturePackage::PaletteColours(std::int32_t ref) const {
    if (ref <= 0 || static_cast<std::size_t>(ref) > exports_.size()) {
        return std::nullopt;
    }
    const Export& palette = exports_[static_cast<std::size_t>(ref - 1)];
    if (!SameIgnoringCase(ImportedClassOf(palette), "Palette")) {
        return std::nullopt;
    }
    Reader reader(bytes_, palette.offset, palette.offset + palette.size);
    // The palette's own properties are read just to get past them to the colours.
    Properties ignored;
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
    // The table has 256 entries whatever the count, so any index byte of a P8 picture stays inside
    // it; 16 colours fill 64 bytes and the rest stays 0.
    std::vector<std::uint8_t> rgba(256 * 4, 0);
    std::copy(colours.begin(), colours.end(), rgba.begin());
    return rgba;
}

// Reads the properties, then the mip levels in file order, and converts the first one with data.
// The reason is preset to Damaged, so a plain return reports that; other reasons are set just
// before their return.
std::optional<TextureImage> TexturePackage::Decode(const Export& texture,
                                                   PictureProblem& why) const {
    why = PictureProblem::Damaged;
    if ((texture.flags & kHasStack) != 0) {
        why = PictureProblem::UnsupportedFormat;
        return std::nullopt;
    }
    Reader reader(bytes_, texture.offset, texture.offset + texture.size);
    Properties properties;
    if (!ReadProperties(reader, names_, properties)) {
        return std::nullopt;
    }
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
        // Version 61 lacks this field; reading it there would shift the rest of the level.
        if (version_ > 61) {
            reader.U32();  // where the data ends in the file, for reading it lazily
        }
        const std::int32_t count = reader.Compact();
        if (!reader.Ok() || count < 0) {
            return std::nullopt;
        }
        // Still a view, so a wrong count allocates nothing. The sides come behind the data, so an
        // empty level must be read to its end before it is skipped.
        const std::string_view data = reader.Bytes(static_cast<std::size_t>(count));
        const std::uint32_t width = reader.U32();
        const std::uint32_t height = reader.U32();
        reader.U8();  // the bits of width and height
        reader.U8();
        if (!reader.Ok()) {
            return std::nullopt;
        }
        if (count == 0) {
            continue;
        }
        if (width == 0 || height == 0) {
            return std::nullopt;
        }
        // Checked before the conversion to int and before the pixels are allocated, which limits a
        // picture to 1024 × 1024 × 4 bytes, 4 MiB.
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
            const std::optional<std::vector<std::uint8_t>> palette =
                properties.palette ? PaletteColours(*properties.palette) : std::nullopt;
            // A missing or unusable palette counts as damage. Data beyond the needed pixels is
            // ignored here and in the other formats.
            if (!palette || data.size() < pixels) {
                return std::nullopt;
            }
            for (std::size_t i = 0; i < pixels; ++i) {
                const auto index = static_cast<unsigned char>(data[i]);
                // Only R, G and B come from the palette; its fourth byte is left out and alpha
                // depends on bMasked alone.
                std::copy_n(palette->begin() + index * 4, 3,
                            picture.rgba.begin() + static_cast<std::ptrdiff_t>(i * 4));
                picture.rgba[i * 4 + 3] = properties.masked && index == 0 ? 0 : 255;
            }
        } else if (format == static_cast<int>(Format::Dxt1)) {
            // A 5 × 5 picture needs 2 × 2 blocks, 32 bytes.
            const std::size_t blocks =
                ((width + 3) / 4) * static_cast<std::size_t>((height + 3) / 4);
            if (data.size() < blocks * 8) {
                return std::nullopt;
            }
            DecodeDxt1(data, picture.width, picture.height, picture.rgba);
        } else {
            if (data.size() < pixels * 4) {
                return std::nullopt;
            }
            // The file has B, G, R, A; the first and third bytes change places.
            for (std::size_t i = 0; i < pixels; ++i) {
                picture.rgba[i * 4 + 0] = static_cast<std::uint8_t>(data[i * 4 + 2]);
                picture.rgba[i * 4 + 1] = static_cast<std::uint8_t>(data[i * 4 + 1]);
                picture.rgba[i * 4 + 2] = static_cast<std::uint8_t>(data[i * 4 + 0]);
                picture.rgba[i * 4 + 3] = static_cast<std::uint8_t>(data[i * 4 + 3]);
            }
        }
        why = PictureProblem::None;
        return picture;
    }
    return std::nullopt;  // no mip level holds data
}

// Looks a texture up only if the tables were read; otherwise the package's own problem is the
// answer.
std::optional<TextureImage> TexturePackage::Texture(std::string_view name,
                                                    PictureProblem* why) const {
    PictureProblem problem = problem_;
    std::optional<TextureImage> picture;
    if (problem == PictureProblem::None) {
        problem = PictureProblem::NoSuchTexture;
        // The first export that fits in name and class is taken, so a palette of the same name is
        // passed over. A class defined in the package itself gives an empty class name and does
        // not match.
        const auto found = std::find_if(exports_.begin(), exports_.end(), [&](const Export& e) {
            return SameIgnoringCase(names_[static_cast<std::size_t>(e.nameIndex)], name) &&
                   SameIgnoringCase(ImportedClassOf(e), "Texture");
        });
        if (found != exports_.end()) {
            // Decode replaces NoSuchTexture with its own result, None on success.
            picture = Decode(*found, problem);
        }
    }
    if (why != nullptr) {
        *why = problem;
    }
    return picture;
}

}  // namespace zandor
