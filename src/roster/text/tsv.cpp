// SPDX-License-Identifier: MIT
#include "roster/text/tsv.h"

#include "roster/text/text_lines.h"

namespace zandor {

// Splits tab-separated text into lines and fields, and escapes values so that they can stand in
// one field. The splitting functions return views into the caller's text, which must outlive them,
// and leave escapes as they are; TsvUnescaped is a separate step for each field.
std::vector<std::string_view> TsvLines(std::string_view text) {
    std::vector<std::string_view> lines = TextLines(text);
    std::erase_if(lines, [](std::string_view line) { return line.empty(); });
    return lines;
}

std::vector<std::string_view> TsvFields(std::string_view line) {
    std::vector<std::string_view> fields;
    // Each tab ends a field, even an empty one, so a row with two tabs has three fields and an
    // empty line has one.
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;) {
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    fields.push_back(line);
    return fields;
}

std::string TsvEscaped(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (const char c : value) {
        switch (c) {
            case '\\':
                // The backslash is doubled so that a value's own backslash followed by "t" does
                // not read back as a tab.
                text += "\\\\";
                break;
            case '\t':
                text += "\\t";
                break;
            case '\n':
                text += "\\n";
                break;
            case '\r':
                text += "\\r";
                break;
            default:
                text += c;
        }
    }
    return text;
}

std::optional<std::string> TsvUnescaped(std::string_view text) {
    std::string value;
    value.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            value += text[i];
            continue;
        }
        // Steps on to the character after the backslash; a backslash that ends the text has none,
        // and the whole text is rejected, as it is for an unknown escape.
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
            case '\\':
                value += '\\';
                break;
            case 't':
                value += '\t';
                break;
            case 'n':
                value += '\n';
                break;
            case 'r':
                value += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return value;
}

}  // namespace zandor
