/*
 * Converts between Windows-1252 bytes and Unicode, and whole texts to UTF-8. Both directions share
 * one table for bytes 80 to 9F; the other bytes equal their code points.
 */
#include "roster/charset.h"

#include <array>

namespace zandor {

namespace {
// Bytes 80 to 9F; the rest of the table is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes one to three bytes, enough for code points up to FFFF, which covers the table: 20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

int UnicodeToCp1252(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<int>(character);
    }
    // 0081 stands in the table and gives byte 81; 0080 does not and gives -1, as does any
    // character without a byte.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == character) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

std::string Cp1252ToUtf8(std::string_view text8bit) {
    std::string out;
    out.reserve(text8bit.size());
    // Taken as unsigned, since a plain char may be negative above 7F.
    for (unsigned char byte : text8bit) {
        AppendUtf8(out, Cp1252ToUnicode(byte));
    }
    return out;
}

}  // namespace zandor
