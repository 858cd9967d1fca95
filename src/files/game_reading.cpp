/*
 * Scans INI text and reports three things about sections of the wanted name: headers not written
 * exactly as "[name]", known bot keys with blanks around them, and known bot keys given more than
 * once. Header lines switch the scan on and off, and a set of folded keys built from kFields and
 * the bot slots filters the entries. Findings come out in line order, with lines counted from 1.
 */
#include "files/game_reading.h"

#include <unordered_map>
#include <unordered_set>

#include "files/ini_syntax.h"
#include "roster/ascii_case.h"
#include "roster/botdata.h"
#include "roster/fields.h"
#include "roster/text_lines.h"

namespace zandor {

namespace {

std::unordered_set<std::string> FoldedBotKeys() {
    std::unordered_set<std::string> keys;
    for (const Field& row : kFields) {
        for (int slot = 0; slot < BotCount; ++slot) {
            keys.insert(Folded(EntryKey(row, slot)));
        }
    }
    return keys;
}

}  // namespace

std::vector<ReadingDifference> GameReadingDifferences(std::string_view bytes,
                                                      std::string_view section) {
    // Built on the first call and kept for later ones.
    static const std::unordered_set<std::string> botKeys = FoldedBotKeys();
    std::vector<ReadingDifference> differences;
    // Not cleared at a header, so a key repeated in a second section of the same name counts too.
    std::unordered_map<std::string, int> firstLineOf;  // by folded key
    bool inBotSection = false;
    int number = 0;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);  // a UTF-8 byte-order mark, which the INI reader passes over
    }
    for (const std::string_view line : TextLines(bytes)) {
        ++number;
        if (const std::optional<std::string_view> name = SectionHeaderName(line)) {
            inBotSection = SameIgnoringCase(*name, section);
            // The header is rebuilt from the name as the line spells it, so a difference in letter
            // case alone is not reported.
            if (inBotSection && line != "[" + std::string(*name) + "]") {
                differences.push_back({ReadingDifference::Kind::BlanksInHeader, number, {}, 0});
            }
            continue;
        }
        const std::string_view trimmed = Trim(line, kIniBlanks);
        const std::size_t equals = line.find('=');
        if (!inBotSection || trimmed.starts_with(';') || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view rawKey = line.substr(0, equals);
        const std::string_view key = Trim(rawKey, kIniBlanks);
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
