// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace zandor {

// How a configuration file's text is written. The game reads a file that begins with the
// UTF-16LE byte-order mark as UTF-16LE, any other as UTF-8 where its bytes are UTF-8, and
// as Windows-1252 (the original release's reading) where they are not.
enum class TextEncoding {
    Ascii,        // no byte above 7F: every reading of it is the same
    Utf8,         // valid UTF-8 with other characters than ASCII (a byte-order mark or not)
    Windows1252,  // bytes above 7F that are no UTF-8
    Utf16Le,      // the UTF-16LE byte-order mark, then 16-bit units
    Utf16Be,      // the UTF-16BE byte-order mark, which the game does not read
};

TextEncoding DetectTextEncoding(std::string_view bytes);

// Whether every byte is ASCII and none is NUL, as most files are: such a file reads the same in
// every encoding and the game reads it to its end. One pass over the bytes tells both.
bool IsAsciiWithoutNul(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

// UTF-16LE units (an even number of bytes) as UTF-8 and back, exactly: a unit of a surrogate
// pair that stands alone is kept as the three bytes UTF-8 would give it (generalised UTF-8),
// so that any file comes back unit for unit.
std::string Utf16LeToUtf8(std::string_view units);
std::string Utf8ToUtf16Le(std::string_view utf8);

// The encoding that a text with other characters than ASCII takes in a file that is plain
// ASCII in `folder`: the game installed there writes and reads its files as UTF-8 when its
// own text files (Core.int, …) begin with the UTF-8 mark (release 469 and later) and as
// Windows-1252 when they do not; UTF-8 where no game is found.
TextEncoding NewTextEncodingIn(const std::string& folder);

}  // namespace zandor
