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

// The bytes of a text whose every character has its byte (NUL excepted); nothing otherwise.
std::optional<std::string> QStringToText8Exactly(const QString& text);

// "Bot #7": the slot's label (roster/fields.h) for the window.
QString SlotText(int slot);

}  // namespace zandor
