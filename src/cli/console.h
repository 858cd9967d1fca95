// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string_view>

namespace zandor {

// Writes UTF-8 text to stdout or stderr: to a Windows console as UTF-16, which it shows
// whatever its code page, and anywhere else (a file, a pipe, a terminal) as the UTF-8 bytes.
void WriteText(std::FILE* stream, std::string_view utf8);

}  // namespace zandor
