// SPDX-License-Identifier: MIT
#include "roster/stock_roster.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "roster/fields.h"
#include "roster/numbers/int_text.h"
#include "roster/text/tsv.h"

namespace zandor {

// Turns a tab-separated text into a bot table: the header cells are resolved to fields once, then
// each row's cells are stored through the field of their column. The table is local until the end,
// so an exception never leaves the caller with a half-filled one.
BotTable RosterFromTsv(std::string_view tsv) {
    const std::vector<std::string_view> lines = TsvLines(tsv);
    if (lines.size() != BotCount + 1) {
        throw std::invalid_argument("a roster table has a header and one row per slot");
    }
    std::vector<const Field*> columns;
    for (const std::string_view name : TsvFields(lines.front())) {
        columns.push_back(FieldNamed(name));  // nullptr for "Slot"
    }
    if (columns.size() != kFields.size() + 1 || columns.front() != nullptr) {
        throw std::invalid_argument("a roster table has a slot column and the 14 key names");
    }
    BotTable table{};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = TsvFields(lines[i]);
        if (cells.size() != columns.size() || TextToInt(cells.front()) != static_cast<int>(i) - 1) {
            throw std::invalid_argument("a roster table has its slots in order, each row whole");
        }
        for (std::size_t column = 1; column < cells.size(); ++column) {
            StoreFileText(*columns[column], std::string(cells[column]), table[i - 1]);
        }
    }
    return table;
}

}  // namespace zandor
