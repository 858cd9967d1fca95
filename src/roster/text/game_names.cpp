// SPDX-License-Identifier: MIT
#include "roster/text/game_names.h"

#include "roster/text/charset.h"

namespace zandor {

namespace {
// The upper-case letter for a lower-case one of the scripts players' names are written in
// (as a wide-character upper-casing does); any other character as it is.
char32_t UpperLetter(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    if (c == 0xFF) {
        return 0x178;
    }
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x178 || c == 0x17F) {
            return c;
        }
        // Latin Extended-A pairs its letters, upper case first; two runs start one later.
        const bool shifted = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool lower = shifted ? (c % 2 == 0) : (c % 2 == 1);
        return lower ? c - 1 : c;
    }
    switch (c) {  // Greek letters with marks, and the final sigma
        case 0x3AC:
            return 0x386;
        case 0x3AD:
        case 0x3AE:
        case 0x3AF:
            return c - 0x25;
        case 0x3C2:
            return 0x3A3;
        case 0x3CA:
        case 0x3CB:
            return c - 0x20;
        case 0x3CC:
            return 0x38C;
        case 0x3CD:
        case 0x3CE:
            return c - 0x3F;
        default:
            break;
    }
    if ((c >= 0x3B1 && c <= 0x3C9) || (c >= 0x430 && c <= 0x44F)) {
        return c - 0x20;  // Greek, Cyrillic
    }
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    return c;
}
}  // namespace

std::size_t CharacterCount(std::string_view text) {
    return DecodeUtf8Text(text).size();
}

std::string NameAsGameKeepsIt(std::string_view name) {
    std::u32string characters = DecodeUtf8Text(name);
    if (characters.size() <= kGameNameLength) {
        return std::string(name);
    }
    characters.resize(kGameNameLength);
    return Utf32ToUtf8(characters);
}

std::string NameKeyForGame(std::string_view name) {
    std::u32string characters = DecodeUtf8Text(NameAsGameKeepsIt(name));
    for (char32_t& c : characters) {
        c = UpperLetter(c);
    }
    return Utf32ToUtf8(characters);
}

bool SameNameForGame(std::string_view a, std::string_view b) {
    return NameKeyForGame(a) == NameKeyForGame(b);
}

}  // namespace zandor
