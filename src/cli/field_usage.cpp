// SPDX-License-Identifier: MIT
#include "cli/field_usage.h"

#include <array>
#include <string_view>
#include <vector>

#include "roster/fields.h"

namespace zandor {

namespace {

// A kind of field as `set` reads its value, and what the usage says a value of it may be.
struct ValueKind {
    bool (*holds)(const Field& row);
    bool namesKeys;                 // the labels' line also names the fields' keys
    std::string_view afterEntries;  // follows the names of the entries, for a field with a list
    std::vector<std::string_view> lines;
};

const std::array<ValueKind, 5>& ValueKinds() {
    static const std::array<ValueKind, 5> kinds = {{
        {[](const Field& row) { return row.text != nullptr; },
         true,
         "",
         {"text without a line break, stored in the file's 8-bit",
          "characters (Windows-1252); others are refused"}},
        {[](const Field& row) { return row.whole != nullptr; },
         false,
         ", or a whole number (255: no team)",
         {"a whole number"}},
        {[](const Field& row) { return row.byte != nullptr; },
         false,
         ", or 0-255",
         {"0-255 (every value but 0 plays as jumpy)"}},
        {[](const Field& row) { return row.number != nullptr && row.entries.has_value(); },
         false,
         ", or a number",
         {"a number"}},
        {[](const Field& row) { return row.number != nullptr && !row.entries.has_value(); },
         false,
         "",
         {"a number (0.25, -.5, 1.5), stored as a load stores that text;",
          "a decimal comma is refused (the game ends a number there);",
          "every number show prints sets exactly the value shown"}},
    }};
    return kinds;
}

constexpr std::string_view kIndent = "         ";
constexpr std::size_t kLabelWidth = 14;  // a label and its value on one line
const std::string kValueIndent(kIndent.size() + kLabelWidth, ' ');

// "Red, Blue, Green, Gold, None": the names of the row's entries.
std::string EntryNames(const Field& row) {
    std::string names;
    for (const std::string_view name : row.entries->names) {
        names += std::string(names.empty() ? "" : ", ") + std::string(name);
    }
    return names;
}

}  // namespace

std::string FieldValuesUsage() {
    std::string usage;
    for (const ValueKind& kind : ValueKinds()) {
        std::vector<const Field*> rows;
        for (const Field& row : kFields) {
            if (kind.holds(row)) {
                rows.push_back(&row);
            }
        }
        if (rows.empty()) {
            continue;
        }
        std::vector<std::string> lines(kind.lines.begin(), kind.lines.end());
        if (rows.size() == 1 && rows.front()->entries) {
            lines = {EntryNames(*rows.front()) + std::string(kind.afterEntries)};
        }
        std::string labels;
        for (const Field* row : rows) {
            labels += std::string(labels.empty() ? "" : ", ") + row->label;
        }
        usage += kIndent;
        usage += labels;
        if (kind.namesKeys) {
            usage += " (" + std::string(KeyName(*rows[0]));
            if (rows.size() > 1) {
                usage += ", " + std::string(KeyName(*rows[1])) + ", ...";
            }
            usage += ")";
        }
        std::size_t line = 0;
        if (rows.size() == 1 && labels.size() < kLabelWidth && !kind.namesKeys) {
            usage += std::string(kLabelWidth - labels.size(), ' ') + lines[line++];
        }
        usage += '\n';
        for (; line < lines.size(); ++line) {
            usage += kValueIndent + lines[line] + '\n';
        }
    }
    return usage;
}

}  // namespace zandor
