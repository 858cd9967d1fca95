// SPDX-License-Identifier: MIT
#include "roster/text/charset.h"

#include <array>
#include <utility>

namespace zandor {

namespace {
// Bytes 80 to 9F; the rest of the table is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Stands for input that does not decode; it has no byte in the 8-bit mapping, so Utf8ToCp1252 puts
// it among the refused characters.
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

// `pos` must lie inside the text. The returned length is at least 1, even for bad input, which is
// what lets the loops below always advance.
std::pair<char32_t, std::size_t> DecodeUtf8At(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    // The lead byte tells the length. 80 to BF are continuation bytes, and C0 and C1 could only
    // begin overlong forms, so they get 0.
    const std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4
                               : lead >= 0xE0              ? 3
                               : lead >= 0xC2              ? 2
                                                           : 0;
    // Leads from F5 up fall into the three-byte case above and are turned away here. A sequence
    // cut off by the end of the text fails before its missing bytes are read.
    if (length == 0 || lead >= 0xF5 || pos + length > text.size()) {
        return {kReplacement, 1};
    }
    // Keeps the payload bits of the lead: the mask is 1F for two bytes, 0F for three and 07 for
    // four.
    char32_t c = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is given up, so the byte that broke the sequence is decoded afresh and
            // a valid character there is not lost.
            return {kReplacement, 1};
        }
        c = (c << 6) | (next & 0x3F);
    }
    // The smallest code point that needs each length, indexed by length: E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
        return {kReplacement, 1};
    }
    return {c, length};
}

// Splits the code point into groups of six bits from the low end; the lead byte takes what
// remains. U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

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
    // Characters 80 to 9F come here too, not through the direct case: 0x81 is found at index 1 and
    // gives byte 81, while 0x80 is not in the table and gives -1.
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
    for (unsigned char byte : text8bit) {
        AppendUtf8(out, Cp1252ToUnicode(byte));
    }
    return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        AppendUtf8(out, c);
    }
    return out;
}

std::u32string DecodeUtf8Text(std::string_view utf8) {
    std::u32string characters;
    // Enough for any input, as each character uses up at least one byte.
    characters.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto [character, length] = DecodeUtf8At(utf8, pos);
        characters += character;
        pos += length;
    }
    return characters;
}

Cp1252Text Utf8ToCp1252(std::string_view utf8) {
    Cp1252Text result;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto [character, length] = DecodeUtf8At(utf8, pos);
        pos += length;
        // The bytes C3 A9 decode to U+00E9 and add the single byte E9; a character without a byte
        // goes to `refused` and leaves no gap in `text`.
        if (const int byte = UnicodeToCp1252(character); byte >= 0) {
            result.text += static_cast<char>(byte);
        } else {
            result.refused += character;
        }
    }
    return result;
}

}  // namespace zandor
