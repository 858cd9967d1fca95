#include "files/game_reading.h"

#include <unordered_map>
#include <unordered_set>

#include "files/trim.h"
#include "roster/ascii_case.h"
#include "roster/botdata.h"
#include "roster/key_table.h"

namespace zandor {

namespace {

// The blanks the INI reader drops around names and values.
constexpr std::string_view kBlanks = " \t\v\f\x1A";

std::unordered_set<std::string> FoldedBotKeys() {
    std::unordered_set<std::string> keys;
    for (const KeyRow& row : kKeyTable) {
        for (int slot = 0; slot < BotCount; ++slot) {
            keys.insert(Folded(EntryKey(row, slot)));
        }
    }
    return keys;
}

}  // namespace

std::vector<ReadingDifference> GameReadingDifferences(std::string_view bytes,
                                                      std::string_view section) {
    static const std::unordered_set<std::string> botKeys = FoldedBotKeys();
    std::vector<ReadingDifference> differences;
    std::unordered_map<std::string, int> firstLineOf;  // by folded key
    bool inBotSection = false;
    int number = 0;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);  // a UTF-8 byte-order mark, which the INI reader passes over
    }
    for (std::size_t pos = 0; pos < bytes.size();) {
        // A line ends at CR LF, LF or a lone CR.
        const std::size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
        const std::string_view line = bytes.substr(pos, end - pos);
        pos =
            end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
        ++number;

        const std::string_view trimmed = Trim(line, kBlanks);
        if (trimmed.starts_with('[')) {
            std::string_view name = trimmed.substr(1);
            name = name.substr(0, name.rfind(']'));
            inBotSection = SameIgnoringCase(Trim(name, kBlanks), section);
            if (inBotSection && line != "[" + std::string(Trim(name, kBlanks)) + "]") {
                differences.push_back({ReadingDifference::Kind::BlanksInHeader, number, {}, 0});
            }
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inBotSection || trimmed.starts_with(';') || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view rawKey = line.substr(0, equals);
        const std::string_view key = Trim(rawKey, kBlanks);
        std::string folded = Folded(key);
        if (!botKeys.contains(folded)) {
            continue;
        }
        if (rawKey != key) {
            differences.push_back(
                {ReadingDifference::Kind::BlanksAroundKey, number, std::string(key), 0});
        }
        if (const auto [first, added] = firstLineOf.try_emplace(std::move(folded), number);
            !added) {
            differences.push_back(
                {ReadingDifference::Kind::RepeatedEntry, number, std::string(key), first->second});
        }
    }
    return differences;
}

}  // namespace zandor
