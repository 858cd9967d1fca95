// SPDX-License-Identifier: MIT
#include "files/game/game_reading.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "roster/fields.h"
#include "roster/text/ascii_case.h"

namespace zandor {

namespace {

// Finds the places where a file's bot section reads differently from how it looks, and turns them
// into notes for the player. StructureNotes asks the parsed document about headers, repeated
// entries and loose keys, and takes what the game plays from the bots already loaded, so the load
// must come before it. MarkedHeaderLine goes through the original text itself, and BotEntryOf
// sorts bot keys from other loose keys.
struct BotEntry {
    const Field* row;
    int slot;
};

// The row and slot of a bot key ("BotNames[12]", letter case ignored); nothing for another key.
std::optional<BotEntry> BotEntryOf(std::string_view key) {
    const std::size_t open = key.find('[');
    if (open == std::string_view::npos || !key.ends_with(']')) {
        return std::nullopt;
    }
    const Field* row = FieldNamed(key.substr(0, open));
    // For "BotNames[12]" the bracket is at 8 and the size is 12, so two characters from 9 on are
    // taken: "12".
    const std::string_view digits = key.substr(open + 1, key.size() - open - 2);
    int slot = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
    // The row is tested first because EntryKey needs one. Comparing sizes catches spare zeros:
    // "BotNames[02]" reads as slot 2, but its key "BotNames[2]" is one character shorter.
    if (row == nullptr || error != std::errc() || end != digits.data() + digits.size() ||
        slot < 0 || slot >= BotCount || EntryKey(*row, slot).size() != key.size()) {
        return std::nullopt;  // "BotNames[02]" is another key for the game
    }
    return BotEntry{row, slot};
}

}  // namespace

std::optional<std::size_t> MarkedHeaderLine(const IniDocument& file, std::string_view section) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    const std::string_view text = file.Original();
    std::size_t lineNumber = 1;
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
        std::string_view line = text.substr(begin, end - begin);
        if (line.starts_with(kMark)) {
            line.remove_prefix(kMark.size());
            // The size must match exactly, so a header with a blank after its "]" is not found
            // here.
            if (line.size() == section.size() + 2 && line.front() == '[' && line.back() == ']' &&
                SameIgnoringCase(line.substr(1, section.size()), section)) {
                return lineNumber;
            }
        }
        if (end == text.size()) {
            break;
        }
        // "\r\n" counts as one line end, and a lone "\r" or "\n" as one too, which keeps the line
        // numbers right for each style.
        begin = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++lineNumber;
    }
    return std::nullopt;
}

std::vector<ReadingNote> StructureNotes(const IniDocument& file, std::string_view section,
                                        const BotTable& bots) {
    std::vector<ReadingNote> notes;
    if (!file.HasSection(section)) {
        notes.emplace_back(ReadingNote::Shape::NoBotSection);
        if (const std::optional<std::size_t> marked = MarkedHeaderLine(file, section)) {
            notes.emplace_back(ReadingNote::Shape::MarkBeforeHeader, *marked);
        }
    }
    const std::vector<std::size_t> headers = file.HeaderLines(section);
    // Starts at 1: the first header opens the section, and the later ones are the repeats.
    for (std::size_t i = 1; i < headers.size(); ++i) {
        notes.emplace_back(ReadingNote::Shape::RepeatedSection, headers[i]);
    }
    for (const std::size_t line : file.LooseHeaderLines(section)) {
        notes.emplace_back(ReadingNote::Shape::LooseHeader, line);
    }
    for (const Field& row : kFields) {
        for (int slot = 0; slot < BotCount; ++slot) {
            const std::string key = EntryKey(row, slot);
            if (file.EntryCount(section, key) > 1) {
                std::vector<std::size_t> lines = file.LinesOf(section, key);
                const std::size_t last = lines.back();
                lines.pop_back();
                notes.emplace_back(ReadingNote::Shape::RepeatedEntry, last, key,
                                   file.Value(section, key).value_or(""), FileText(row, bots[slot]),
                                   std::move(lines));
            }
        }
    }
    for (const IniDocument::LooseKey& loose : file.LooseKeys(section)) {
        if (const std::optional<BotEntry> entry = BotEntryOf(loose.key)) {
            notes.emplace_back(ReadingNote::Shape::LooseKey, loose.line,
                               EntryKey(*entry->row, entry->slot), "",
                               FileText(*entry->row, bots[entry->slot]));
        }
    }
    if (const std::optional<std::size_t> nul = file.NulLine()) {
        notes.emplace_back(ReadingNote::Shape::TextEndsAtNul, *nul);
    }
    std::stable_sort(notes.begin(), notes.end(),
                     [](const ReadingNote& a, const ReadingNote& b) { return a.line < b.line; });
    return notes;
}

}  // namespace zandor
