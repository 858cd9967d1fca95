#include "roster/stock_roster.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "roster/int_text.h"
#include "roster/key_table.h"

namespace zandor {

namespace {

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    while (true) {
        const std::size_t tab = line.find('\t');
        cells.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return cells;
        }
        line.remove_prefix(tab + 1);
    }
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace

BotTable RosterFromTsv(std::string_view tsv) {
    const std::vector<std::string_view> lines = Lines(tsv);
    if (lines.size() != BotCount + 1) {
        throw std::invalid_argument("a roster table has a header and one row per slot");
    }
    std::vector<const KeyRow*> columns;
    for (const std::string_view name : SplitTabs(lines.front())) {
        columns.push_back(RowNamed(name));  // nullptr for "Slot"
    }
    if (columns.size() != kKeyTable.size() + 1 || columns.front() != nullptr) {
        throw std::invalid_argument("a roster table has a slot column and the 14 key names");
    }
    BotTable table{};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = SplitTabs(lines[i]);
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
