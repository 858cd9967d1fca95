// SPDX-License-Identifier: MIT
#include "files/game/package_properties.h"

#include "roster/text/ascii_case.h"

namespace zandor {

namespace {

// The type of a tagged property, the low four bits of its info byte (the types read here).
enum class PropertyType { Byte = 1, Int = 2, Bool = 3, Float = 4, Object = 5, Struct = 10 };

// How the size of a property's value is given, bits 4 to 6 of its info byte: fixed, or in
// a byte, word or double word after the info.
enum class SizeCode { One, Two, Four, Twelve, Sixteen, InByte, InWord, InDoubleWord };

std::size_t ValueSize(SizeCode code, PackageReader& reader) {
    switch (code) {
        case SizeCode::One:
            return 1;
        case SizeCode::Two:
            return 2;
        case SizeCode::Four:
            return 4;
        case SizeCode::Twelve:
            return 12;
        case SizeCode::Sixteen:
            return 16;
        case SizeCode::InByte:
            return reader.U8();
        case SizeCode::InWord:
            return reader.U16();
        case SizeCode::InDoubleWord:
            break;
    }
    return reader.U32();
}

}  // namespace

bool ReadProperties(PackageReader& reader, const std::vector<std::string>& names,
                    TextureProperties& found) {
    const auto nameOf = [&](std::int32_t index) -> const std::string* {
        return index >= 0 && static_cast<std::size_t>(index) < names.size()
                   ? &names[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    while (reader.Ok()) {
        const std::string* name = nameOf(reader.Compact());
        if (name == nullptr || !reader.Ok()) {
            return false;
        }
        if (SameIgnoringCase(*name, "None")) {
            return true;
        }
        const std::uint8_t info = reader.U8();
        const auto type = static_cast<PropertyType>(info & 0x0F);
        // For a boolean its value; for any other type: an element of an array.
        const bool arrayOrTrue = (info & 0x80) != 0;
        if (type == PropertyType::Struct && nameOf(reader.Compact()) == nullptr) {  // its kind
            return false;
        }
        const std::size_t size = ValueSize(static_cast<SizeCode>((info >> 4) & 7), reader);
        if (arrayOrTrue &&
            type != PropertyType::Bool) {  // an element of an array: its index comes first
            const std::uint8_t first = reader.U8();
            if ((first & 0x80) != 0) {
                reader.Bytes((first & 0xC0) == 0x80 ? 1 : 3);
            }
        }
        const std::string_view value = reader.Bytes(type == PropertyType::Bool ? 0 : size);
        if (!reader.Ok()) {
            return false;
        }
        if (type == PropertyType::Byte && !value.empty() && SameIgnoringCase(*name, "Format")) {
            found.format = static_cast<unsigned char>(value[0]);
        } else if (type == PropertyType::Object && SameIgnoringCase(*name, "Palette")) {
            PackageReader ref(value, 0, value.size());
            const std::int32_t palette = ref.Compact();
            if (ref.Ok()) {
                found.palette = palette;
            }
        } else if (type == PropertyType::Bool && SameIgnoringCase(*name, "bMasked")) {
            found.masked = arrayOrTrue;
        }
    }
    return false;
}

}  // namespace zandor
