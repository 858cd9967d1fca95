// SPDX-License-Identifier: MIT
#include "roster/text/text_lines.h"

#include <cstring>

namespace zandor {

std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // The first CR or LF: an LF found first, then a CR before it.
        const char* data = text.data();
        const auto* lf = static_cast<const char*>(std::memchr(data, '\n', text.size()));
        const std::size_t lfAt = lf != nullptr ? static_cast<std::size_t>(lf - data) : text.size();
        const auto* cr = static_cast<const char*>(std::memchr(data, '\r', lfAt));
        const std::size_t end = cr != nullptr ? static_cast<std::size_t>(cr - data) : lfAt;
        lines.push_back(text.substr(0, end));
        const bool crLf = cr != nullptr && end + 1 == lfAt;
        text.remove_prefix(std::min(end + (crLf ? 2 : 1), text.size()));
    }
    return lines;
}

}  // namespace zandor
