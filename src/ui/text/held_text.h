// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "files/ini/text_encoding.h"

namespace zandor {

// The roster holds its texts as UTF-8, whatever the encoding of the file they came from;
// these show them and take them back.
QString ShownText(std::string_view held);
std::string HeldText(const QString& text);

// Whether a file written in the encoding can hold the character in a bot's text: a NUL never
// (it would end the value where the file holds it), nor half of a surrogate pair; Windows-1252
// only its own characters.
bool EncodingHolds(TextEncoding encoding, char32_t character);

// Whether it holds every character of the text.
bool EncodingHoldsText(TextEncoding encoding, const QString& text);

}  // namespace zandor
