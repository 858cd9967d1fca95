// SPDX-License-Identifier: MIT
#include "files/ini/ini_document.h"
#include "files/ini/ini_lines.h"
#include "roster/text/ascii_case.h"

namespace zandor {

std::vector<std::optional<std::string>> IniDocument::Values(
    std::string_view sectionName, std::size_t count,
    const std::function<std::string(std::size_t)>& keyOf,
    const std::function<int(std::string_view)>& slotOf) const {
    std::vector<std::optional<std::string>> values(count);
    if (utf16_) {
        return values;
    }
    const std::string folded = Folded(sectionName);
    if (sections_.contains(folded)) {
        // Indexed, perhaps changed: the index knows the values written.
        for (std::size_t slot = 0; slot < count; ++slot) {
            values[slot] = Value(sectionName, keyOf(slot));
        }
        return values;
    }
    ScanHeaders();
    const auto headers = headers_.find(folded);
    if (headers == headers_.end()) {
        return values;
    }
    // As the index reads them: the lines of every header of the name in file order, the last
    // line of a key counting.
    Section section;
    section.headers = headers->second;
    constexpr std::size_t kNone = std::string_view::npos;
    std::vector<Entry> last(count, Entry{kNone, kNone});
    ForEachSectionLine(section, [&](const Line& line, std::string_view content, std::size_t) {
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos) {
            return;
        }
        const int slot = slotOf(content.substr(0, equals));
        if (slot >= 0 && static_cast<std::size_t>(slot) < count) {
            last[static_cast<std::size_t>(slot)] = Entry{line.begin + equals + 1, line.end};
        }
    });
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (last[slot].valueBegin != kNone) {
            values[slot] = ValueAsRead(
                text_.substr(last[slot].valueBegin, last[slot].valueEnd - last[slot].valueBegin));
        }
    }
    return values;
}

}  // namespace zandor
