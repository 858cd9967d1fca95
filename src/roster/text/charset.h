// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace zandor {

// The fixed one-byte-per-character mapping in which the program shows 8-bit texts:
// Windows-1252, with its five unassigned bytes (81, 8D, 8F, 90, 9D) mapped to the control
// characters of the same number, so that every byte has exactly one character and back.
char32_t Cp1252ToUnicode(unsigned char byte);

// The byte for a character, or -1 when the character has no byte in the mapping.
int UnicodeToCp1252(char32_t character);

std::string Cp1252ToUtf8(std::string_view text8bit);

// A UTF-8 text in the mapping: `text` holds the bytes of the characters that have one, in
// order; `refused` the characters that have none (U+FFFD for bytes that are not UTF-8).
struct Cp1252Text {
    std::string text;
    std::u32string refused;
};
Cp1252Text Utf8ToCp1252(std::string_view utf8);

std::string Utf32ToUtf8(std::u32string_view text);

// Appends the UTF-8 bytes of a code point (a surrogate too: three bytes, as generalised UTF-8
// keeps half of a UTF-16 pair).
void AppendUtf8(std::string& out, char32_t c);

// The character that starts at `pos` of a UTF-8 text and how many bytes it takes; U+FFFD and
// one byte for a malformed, overlong or surrogate sequence.
std::pair<char32_t, std::size_t> DecodeUtf8At(std::string_view text, std::size_t pos);

// The characters of a UTF-8 text; U+FFFD for each byte that is not UTF-8.
std::u32string DecodeUtf8Text(std::string_view utf8);

}  // namespace zandor
