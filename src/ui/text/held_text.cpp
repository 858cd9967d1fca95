// SPDX-License-Identifier: MIT
#include "ui/text/held_text.h"

#include "roster/text/charset.h"

namespace zandor {

// Converts roster text between UTF-8 and QString, and tests a text against a file's encoding one
// code point at a time.
QString ShownText(std::string_view held) {
    return QString::fromUtf8(held.data(), static_cast<qsizetype>(held.size()));
}

std::string HeldText(const QString& text) {
    return text.toStdString();
}

bool EncodingHolds(TextEncoding encoding, char32_t character) {
    if (character == 0 || (character >= 0xD800 && character < 0xE000) || character > 0x10FFFF) {
        return false;
    }
    return encoding != TextEncoding::Windows1252 || UnicodeToCp1252(character) >= 0;
}

bool EncodingHoldsText(TextEncoding encoding, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        // A lone half keeps its own code, such as 0xD800, which EncodingHolds refuses for every
        // encoding.
        const char32_t character =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (!EncodingHolds(encoding, character)) {
            return false;
        }
        // A pair fills two units; its second half, read alone, would be refused.
        i += pair ? 1 : 0;
    }
    return true;
}

}  // namespace zandor
