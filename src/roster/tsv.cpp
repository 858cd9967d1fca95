// SPDX-License-Identifier: MIT
#include "roster/tsv.h"

#include "roster/text_lines.h"

namespace zandor {

// Splits table text into lines and fields as views into the caller's text, which must outlive
// them.
std::vector<std::string_view> TsvLines(std::string_view text) {
    std::vector<std::string_view> lines = TextLines(text);
    std::erase_if(lines, [](std::string_view line) { return line.empty(); });
    return lines;
}

std::vector<std::string_view> TsvFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;) {
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    // The rest after the last tab is a field even when empty: "a", tab gives "a" and "".
    fields.push_back(line);
    return fields;
}

}  // namespace zandor
