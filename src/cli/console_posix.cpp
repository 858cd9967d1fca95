// SPDX-License-Identifier: MIT
#include "cli/console.h"

namespace zandor {

void WriteText(std::FILE* stream, std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

}  // namespace zandor
