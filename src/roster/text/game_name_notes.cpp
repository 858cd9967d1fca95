// SPDX-License-Identifier: MIT
#include "roster/text/game_name_notes.h"

#include <unordered_map>

#include "roster/text/game_names.h"

namespace zandor {

std::vector<GameNameNote> GameNameNotes(const std::vector<std::string>& names) {
    std::vector<GameNameNote> notes(names.size());
    // Each name's key, and the slots holding it in order: a slot is noted with the first
    // other slot of its key (the earlier one where there is one).
    std::unordered_map<std::string, std::vector<int>> slotsOfKey;
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        GameNameNote& note = notes[slot];
        const std::string& name = names[slot];
        note.empty = name.empty();
        note.kept = NameAsGameKeepsIt(name);
        note.cut = note.kept.size() != name.size();
        if (!note.empty) {
            slotsOfKey[NameKeyForGame(name)].push_back(static_cast<int>(slot));
        }
    }
    for (const auto& [key, slots] : slotsOfKey) {
        for (std::size_t i = 0; i < slots.size() && slots.size() > 1; ++i) {
            notes[static_cast<std::size_t>(slots[i])].sameAsSlot = slots[i == 0 ? 1 : 0];
        }
    }
    return notes;
}

std::vector<std::string> NamesOf(const BotTable& bots) {
    std::vector<std::string> names;
    names.reserve(bots.size());
    for (const BotData& bot : bots) {
        names.push_back(bot.Name);
    }
    return names;
}

}  // namespace zandor
