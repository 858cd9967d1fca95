#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zandor {

// Shows an 8-bit text one character per byte (Windows-1252, see roster/charset.h) and turns
// the characters back into the same bytes. A character without a byte becomes "?".
QString Text8ToQString(std::string_view text8bit);
std::string QStringToText8(const QString& text);

}  // namespace zandor
