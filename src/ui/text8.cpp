// SPDX-License-Identifier: MIT
#include "ui/text8.h"

#include <QList>

#include "roster/charset.h"

namespace zandor {

// Converts text between bytes and QString one character at a time through the two Cp1252 lookups,
// where a negative result means that the character has no byte. QStringToText8 goes on with a "?"
// in its place, while QStringToText8Exactly gives up at the first character that Text8CanHold
// refuses.
QString Text8ToQString(std::string_view text8bit) {
    QString text;
    text.reserve(static_cast<qsizetype>(text8bit.size()));
    // Read as unsigned, byte 0xE9 is 233; as a signed char it would be negative.
    for (unsigned char byte : text8bit) {
        text += QChar(static_cast<char16_t>(Cp1252ToUnicode(byte)));
    }
    return text;
}

std::string QStringToText8(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // A surrogate pair becomes one character here, so an emoji gives one "?", not two.
    for (const char32_t character : text.toUcs4()) {
        const int byte = UnicodeToCp1252(character);
        bytes += static_cast<char>(byte < 0 ? '?' : byte);
    }
    return bytes;
}

bool Text8CanHold(char32_t character) {
    return character != 0 && UnicodeToCp1252(character) >= 0;
}

std::optional<std::string> QStringToText8Exactly(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t character : text.toUcs4()) {
        if (!Text8CanHold(character)) {
            return std::nullopt;
        }
        bytes += static_cast<char>(UnicodeToCp1252(character));
    }
    // An empty text yields an empty string, which differs from nullopt.
    return bytes;
}

}  // namespace zandor
