// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace zandor {

// Shows an 8-bit text one character per byte (Windows-1252, see roster/charset.h) and turns
// the characters back into the same bytes. A character without a byte becomes "?".
QString Text8ToQString(std::string_view text8bit);
std::string QStringToText8(const QString& text);

// Whether the 8-bit text can hold the character: it has a byte for it, and it is no NUL, which
// would end the text where the file holds it.
bool Text8CanHold(char32_t character);

// The bytes of a text whose every character has its byte (NUL excepted); nothing otherwise.
std::optional<std::string> QStringToText8Exactly(const QString& text);

}  // namespace zandor
