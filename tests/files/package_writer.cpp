// SPDX-License-Identifier: MIT
#include "package_writer.h"

#include <algorithm>
#include <map>

namespace zandor::testing_support {

namespace {

// Builds a package as one string: a 64-byte header, the objects' data, then the name, import and
// export tables. The small writers append little-endian numbers and compact indexes to the string
// they are given, and Names hands out an index when a name is first used. WritePackage makes the
// object bodies first and notes their places, then the tables, and the header last, when the sizes
// are known. Any name the tables use must therefore be registered before the name table is
// written.
void U8(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
}

void U16(std::string& out, std::uint32_t value) {
    U8(out, value);
    U8(out, value >> 8);
}

void U32(std::string& out, std::uint32_t value) {
    U16(out, value);
    U16(out, value >> 16);
}

// The first byte holds the sign in its top bit, a flag for more bytes in the next bit and the low
// 6 bits of the magnitude; the bytes after it hold 7 bits each. So -2 is the single byte 0x82, and
// 100 is 0x64 0x01: 100 & 63 is 36, the flag adds 64, and 100 >> 6 leaves 1.
void Compact(std::string& out, std::int32_t value) {
    std::uint32_t magnitude =
        value < 0 ? static_cast<std::uint32_t>(-value) : static_cast<std::uint32_t>(value);
    std::uint32_t first = (value < 0 ? 0x80u : 0u) | (magnitude & 0x3Fu);
    magnitude >>= 6;
    if (magnitude != 0) {
        first |= 0x40u;
    }
    U8(out, first);
    for (int i = 0; magnitude != 0 && i < 3; ++i) {
        const std::uint32_t bits = magnitude & 0x7Fu;
        magnitude >>= 7;
        U8(out, bits | (magnitude != 0 ? 0x80u : 0u));
    }
    // By now 6 + 3 * 7 = 27 bits are out, so what is left of 32 bits fits one last byte that needs
    // no flag.
    if (magnitude != 0) {
        U8(out, magnitude);
    }
}

// The map finds a name and the list keeps the order. They grow together, so the index in the map
// is the name's place in the list, and thus in the name table.
class Names {
public:
    std::int32_t operator[](const std::string& name) {
        const auto [it, added] = index_.try_emplace(name, static_cast<std::int32_t>(list_.size()));
        if (added) {
            list_.push_back(name);
        }
        return it->second;
    }
    const std::vector<std::string>& List() const { return list_; }

private:
    std::map<std::string, std::int32_t> index_;
    std::vector<std::string> list_;
};

}  // namespace

std::string WritePackage(const std::vector<PackageObject>& objects, PackageFaults faults) {
    using ObjectType = PackageObject::ObjectType;
    Names names;
    // The import table looks up Core, Engine, Class and others only after the name table is
    // written. Were they not registered here, the header would count names that the table lacks.
    for (const char* fixed : {"None", "Core", "Engine", "Class", "Package", "Texture", "Palette",
                              "Format", "bMasked", "USize", "VSize", "MipZero", "Color", "Rand"}) {
        names[fixed];
    }
    // Imports: the package Engine, then the classes Texture, Palette and Package.
    const std::int32_t textureClass = -2, paletteClass = -3, groupClass = -4;
    // References count from 1 upwards for exports and from -1 downwards for imports, and 0 means
    // none: the first object is 1, the second import -2. Of several objects with one name the
    // first is taken; a name that no object bears gives 0.
    const auto exportRef = [&](const std::string& name) -> std::int32_t {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i].name == name) {
                return static_cast<std::int32_t>(i + 1);
            }
        }
        return 0;
    };

    // 12 bytes up to and including the package flags, 24 for three pairs of count and offset, 16
    // for the GUID and 12 for the generation. The objects' offsets build on this sum before the
    // header exists.
    constexpr std::size_t kHeaderSize = 64;
    std::string data;
    std::vector<std::pair<std::size_t, std::size_t>> placed;  // offset and size of each object
    for (const PackageObject& object : objects) {
        const std::size_t start = kHeaderSize + data.size();
        std::string body;
        if (object.kind == ObjectType::Texture) {
            if (object.format) {
                Compact(body, names["Format"]);
                U8(body, 0x01);  // a byte property, 1 byte
                U8(body, static_cast<std::uint32_t>(*object.format));
            }
            // A struct (named before its size) and an element of an array (index after the
            // info byte): the reader passes over both.
            Compact(body, names["MipZero"]);
            U8(body, 0x2A);  // a struct, 4 bytes
            Compact(body, names["Color"]);
            U32(body, 0x11223344);
            Compact(body, names["Rand"]);
            U8(body, 0xA2);  // an int, 4 bytes, an element of an array
            U8(body, 1);     // its index
            U32(body, 7);
            Compact(body, names["USize"]);
            U8(body, 0x22);
            U32(body, static_cast<std::uint32_t>(object.width));
            Compact(body, names["VSize"]);
            U8(body, 0x22);
            U32(body, static_cast<std::uint32_t>(object.height));
            if (!object.palette.empty()) {
                // The reference is written apart first, because its size goes in front of it and a
                // compact index varies in length.
                std::string ref;
                Compact(ref, object.palette == "=self"     ? exportRef(object.name)
                             : object.palette == "=import" ? textureClass
                                                           : exportRef(object.palette));
                Compact(body, names["Palette"]);
                U8(body, 0x55);  // an object, its size in the next byte
                U8(body, static_cast<std::uint32_t>(ref.size()));
                body += ref;
            }
            Compact(body, names["bMasked"]);
            U8(body, object.masked ? 0x83 : 0x03);  // a bool: its value in the info byte
            Compact(body, names["None"]);
            Compact(body, object.emptyFirstMip ? 2 : 1);
            if (object.emptyFirstMip) {
                U32(body, 0);
                Compact(body, 0);
                U32(body, 0);
                U32(body, 0);
                U16(body, 0);
            }
            U32(body, static_cast<std::uint32_t>(start + body.size() + 5 + object.pixels.size()));
            Compact(body, static_cast<std::int32_t>(object.pixels.size()));
            body += object.pixels;
            U32(body, static_cast<std::uint32_t>(object.width));
            U32(body, static_cast<std::uint32_t>(object.height));
            U16(body, 0);
        } else if (object.kind == ObjectType::Palette) {
            Compact(body, names["None"]);
            Compact(body, static_cast<std::int32_t>(object.colours.size()));
            // The top byte goes first: 0x11223344 gives 11 22 33 44, where U32 would write the
            // four bytes the other way round.
            for (const std::uint32_t colour : object.colours) {
                U8(body, colour >> 24);
                U8(body, colour >> 16);
                U8(body, colour >> 8);
                U8(body, colour);
            }
        } else {
            Compact(body, names["None"]);
        }
        // Registered now, so that the lookup for the export table, which comes after the name
        // table, finds the name and adds nothing.
        names[object.name];
        if (!object.group.empty()) {
            names[object.group];
        }
        placed.emplace_back(start, body.size());
        data += body;
    }

    std::string nameTable;
    const std::vector<std::string>& list = names.List();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // With this fault a last name of 3 letters gets the length 3 instead of 4 and no NUL, so
        // its flags follow the letters directly.
        const bool cut = faults.nameWithoutNul && i + 1 == list.size();
        Compact(nameTable, static_cast<std::int32_t>(list[i].size() + (cut ? 0 : 1)));
        nameTable += list[i];
        if (!cut) {
            nameTable += '\0';
        }
        U32(nameTable, 0x00070010);
    }
    std::string importTable;
    const auto addImport = [&](const char* classPackage, const char* className,
                               std::int32_t package, const char* object) {
        Compact(importTable, names[classPackage]);
        Compact(importTable, names[className]);
        U32(importTable, static_cast<std::uint32_t>(package));
        Compact(importTable, names[object]);
    };
    // The order is bound to the class references above: these four are -1 to -4, and -1 is also
    // the package in which the three classes lie.
    addImport("Core", "Package", 0, "Engine");
    addImport("Core", "Class", -1, "Texture");
    addImport("Core", "Class", -1, "Palette");
    addImport("Core", "Class", -1, "Package");
    std::string exportTable;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const PackageObject& object = objects[i];
        const std::int32_t classRef = object.kind == ObjectType::Texture   ? textureClass
                                      : object.kind == ObjectType::Palette ? paletteClass
                                                                           : groupClass;
        // Compact writes five bytes at most; here the fifth still has its top bit set and a sixth
        // follows.
        if (faults.sixByteCompact && i == 0) {
            exportTable += std::string("\xC2\x80\x80\x80\x80\x01", 6);
        } else {
            Compact(exportTable, classRef);
        }
        Compact(exportTable, 0);  // super
        U32(exportTable, static_cast<std::uint32_t>(exportRef(object.group)));
        Compact(exportTable, names[object.name]);
        U32(exportTable, 0x00070004);  // object flags
        Compact(exportTable, static_cast<std::int32_t>(placed[i].second));
        if (placed[i].second > 0) {
            Compact(exportTable, static_cast<std::int32_t>(placed[i].first));
        }
    }

    std::string out;
    U32(out, 0x9E2A83C1);
    U16(out, 69);
    U16(out, 0);
    U32(out, 1);  // package flags
    const std::size_t namesAt = kHeaderSize + data.size();
    const std::size_t importsAt = namesAt + nameTable.size();
    const std::size_t exportsAt = importsAt + importTable.size();
    U32(out, static_cast<std::uint32_t>(list.size()));
    U32(out, static_cast<std::uint32_t>(namesAt));
    U32(out, static_cast<std::uint32_t>(objects.size()));
    U32(out, static_cast<std::uint32_t>(exportsAt));
    U32(out, 4);
    U32(out, static_cast<std::uint32_t>(importsAt));
    out += std::string(16, '\x5A');  // the package's GUID
    U32(out, 1);                     // one generation: its export and name counts
    U32(out, static_cast<std::uint32_t>(objects.size()));
    U32(out, static_cast<std::uint32_t>(list.size()));
    // The parts must be joined in the order in which namesAt, importsAt and exportsAt were added
    // up.
    return out + data + nameTable + importTable + exportTable;
}

}  // namespace zandor::testing_support
