// SPDX-License-Identifier: MIT
#include <QFile>

#include "ui/system/path_text.h"

namespace zandor {

namespace {

constexpr char16_t kByteCharacters = 0xDC00;  // U+DC80 to U+DCFF: the bytes 0x80 to 0xFF

// The length of the UTF-8 sequence that starts at `i`, 0 where none does (a stray or overlong
// byte, a surrogate, beyond U+10FFFF).
std::size_t SequenceLength(std::string_view bytes, std::size_t i, char32_t& character) {
    // Plain char may be signed, so bytes from 0x80 up would compare as negative; the cast keeps
    // them in 0 to 255.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        character = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // `minimum` is the smallest character that needs this length. C0 AF would decode to 0x2F,
        // below 0x80, and is refused at the end as overlong.
        length = 2, minimum = 0x80, character = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, character = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, character = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the path is refused here, before the loop could read past
    // it.
    if (i + length > bytes.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        character = (character << 6) | (byte(i + k) & 0x3F);
    }
    // Encoded surrogates must be refused: ED B2 80 would decode to U+DC80, which QStringToPath
    // would turn into the single byte 80 instead of these three.
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < minimum || character > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

QString PathToQString(std::string_view path) {
    QString text;
    text.reserve(static_cast<qsizetype>(path.size()));
    for (std::size_t i = 0; i < path.size();) {
        char32_t character = 0;
        const std::size_t length = SequenceLength(path, i, character);
        if (length == 0) {
            // A stray E9 becomes U+DCE9. Only one byte is passed over, so a valid sequence
            // starting at the next byte is still found.
            text +=
                QChar(static_cast<char16_t>(kByteCharacters | static_cast<unsigned char>(path[i])));
            ++i;
        } else {
            text += QString::fromUcs4(&character, 1);
            i += length;
        }
    }
    return text;
}

std::string QStringToPath(const QString& path) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(path.size()));
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path[i];
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF &&
            (i == 0 || !path[i - 1].isHighSurrogate())) {
            // The low eight bits are the held byte: U+DCE9 gives E9 again.
            bytes += static_cast<char>(c.unicode() & 0xFF);
        } else if (c.isHighSurrogate() && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
            // Both halves of a pair are converted together, since neither has a UTF-8 form alone.
            bytes += QString(path.mid(i, 2)).toStdString();
            ++i;
        } else {
            bytes += QString(c).toStdString();
        }
    }
    return bytes;
}

QString CommandLinePath(const QString& parsed, int argc, char** argv) {
    // Qt read the arguments as text; the one it took for the file is found among the bytes.
    for (int i = argc - 1; i > 0; --i) {
        // The search runs from the last argument and leaves out argv[0], so of two arguments that
        // decode alike the later one is taken.
        if (QFile::decodeName(argv[i]) == parsed) {
            return PathToQString(argv[i]);
        }
    }
    return parsed;
}

}  // namespace zandor
