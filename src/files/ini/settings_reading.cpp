// SPDX-License-Identifier: MIT
#include "files/ini/settings_reading.h"

#include <algorithm>
#include <optional>
#include <string>

#include "roster/numbers/atoi_text.h"
#include "roster/numbers/int_text.h"

namespace zandor {

namespace {

// Finds where a section's roster settings play otherwise than they are written, and words each
// case as a ReadingNote. SettingsNotes goes through the three keys; one key can give two notes,
// one for its repetition and one for its value. Notes arise in the order of the keys, so sorting
// comes last, and being stable it keeps the notes of one line in the order they were added.
void SortByLine(std::vector<ReadingNote>& notes) {
    std::stable_sort(notes.begin(), notes.end(),
                     [](const ReadingNote& a, const ReadingNote& b) { return a.line < b.line; });
}

std::string BooleanText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::uint8_t DifficultyAsGameReads(std::string_view text, bool* readsOtherwise) {
    const AtoiReading reading = ReadLikeAtoi(text);
    const auto byte = static_cast<std::uint8_t>(reading.value);  // the low 8 bits
    // "300" gives 300 against the byte 44, and "-1" gives -1 against 255, so the comparison
    // catches both. "5abc" gives 5 on both sides and is caught only by `plain`.
    if (readsOtherwise != nullptr) {
        *readsOtherwise = !reading.plain || reading.value != byte;
    }
    return byte;
}

std::vector<ReadingNote> SettingsNotes(const IniDocument& file, std::string_view section) {
    // Default settings stand for the game's own values, which `played` falls back on.
    const RosterSettings game;
    std::vector<ReadingNote> notes;
    const auto played = [&](const char* key, const std::string& text) {
        if (std::string_view(key) == kDifficultyKey) {
            return IntToText(DifficultyAsGameReads(text));
        }
        // Every key but these two is taken for RandomOrder, so a further boolean in the loop below
        // needs its own case here.
        const bool gameValue =
            std::string_view(key) == kAdjustSkillKey ? game.AdjustSkill : game.RandomOrder;
        return BooleanText(ReadSettingBoolean(text).value_or(gameValue));
    };
    for (const char* key : {kDifficultyKey, kAdjustSkillKey, kRandomOrderKey}) {
        const std::optional<std::string> text = file.Value(section, key);
        if (!text) {
            continue;
        }
        // Lines count from 1, so an entry without a line would sort first.
        const std::size_t line = file.LineOf(section, key).value_or(0);
        if (file.EntryCount(section, key) > 1) {
            std::vector<std::size_t> lines = file.LinesOf(section, key);
            lines.pop_back();
            // The line the game reads; a note below says how, where it reads otherwise.
            notes.emplace_back(ReadingNote::Shape::RepeatedEntry, line, key, *text, *text,
                               std::move(lines));
        }
        if (std::string_view(key) == kDifficultyKey) {
            bool readsOtherwise = false;
            DifficultyAsGameReads(*text, &readsOtherwise);
            if (readsOtherwise) {
                notes.emplace_back(ReadingNote::Shape::DifficultyReadsOtherwise, line, key, *text,
                                   played(key, *text));
            }
        } else if (!ReadSettingBoolean(*text)) {
            notes.emplace_back(ReadingNote::Shape::SettingNotRead, line, key, *text,
                               played(key, *text));
        }
    }
    SortByLine(notes);
    return notes;
}

void AddSettingsNotes(const ProfileFile& file, std::string_view section,
                      std::vector<ReadingNote>& notes) {
    if (!file.Exists()) {
        return;
    }
    const std::vector<ReadingNote> settings = SettingsNotes(file.Document(), section);
    notes.insert(notes.end(), settings.begin(), settings.end());
    // The notes passed in may lie on later lines than those just added, so the whole list is
    // sorted again.
    SortByLine(notes);
}

}  // namespace zandor
