/*
 * Cuts text into lines at LF, CR LF or a lone CR, as views into the caller's characters; empty
 * lines stay.
 */
#include "roster/text_lines.h"

namespace zandor {

std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        const bool crLf = text.substr(end).starts_with("\r\n");
        // Without a final line end, end + 1 would pass the size.
        text.remove_prefix(std::min(end + (crLf ? 2 : 1), text.size()));
    }
    return lines;
}

}  // namespace zandor
