// SPDX-License-Identifier: MIT
#include "cli/set_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <optional>

#include "files/ini/ini_syntax.h"
#include "files/ini/text_encoding.h"
#include "files/roster_file.h"
#include "roster/control_values.h"
#include "roster/errors.h"
#include "roster/fields.h"
#include "roster/numbers/int_text.h"
#include "roster/numbers/number_text.h"
#include "roster/roster.h"
#include "roster/roster_settings.h"
#include "roster/text/ascii_case.h"

namespace zandor {

namespace {

// A whole number written as [+|-]digits, nothing for any other text; beyond long long's
// range it stands at the nearer end of that range, outside every range asked for here.
std::optional<long long> WholeNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        return text.starts_with('-') ? LLONG_MIN : LLONG_MAX;
    }
    return value;
}

// The same within [minimum, maximum].
std::optional<int> WholeNumber(std::string_view text, int minimum, int maximum) {
    const std::optional<long long> value = WholeNumber(text);
    if (!value || *value < minimum || *value > maximum) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// The index of the name among the entries, letter case ignored.
template <std::size_t N>
std::optional<int> EntryNamed(const std::array<std::string_view, N>& entries,
                              std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (SameIgnoringCase(entries[i], name)) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

[[noreturn]] void Refuse(std::string_view field, std::string_view value, std::string_view reason) {
    throw RequestProblem(std::string(field) + ": '" + std::string(value) + "' " +
                         std::string(reason));
}

// A text as the editor holds it (UTF-8); whether the file can hold its characters is the
// file's to say when it is written.
std::string FileTextOf(std::string_view field, std::string_view value) {
    if (!FitsOneLine(value)) {
        Refuse(field, value, "holds a line break");
    }
    if (!IsValidUtf8(value)) {
        Refuse(field, value, "holds a byte that is not UTF-8");
    }
    return std::string(value);
}

// A byte written as a whole number from 0 to 255, as `show` prints it.
std::uint8_t ByteOf(std::string_view field, std::string_view value, std::string_view names) {
    const std::optional<int> number = WholeNumber(value, 0, 255);
    if (!number) {
        Refuse(field, value, "is not " + std::string(names) + "a whole number from 0 to 255");
    }
    return static_cast<std::uint8_t>(*number);
}

// A whole number of the game's 32 bits, as `show` prints a team.
std::int32_t WholeOf(std::string_view field, std::string_view value, std::string_view names) {
    const std::optional<int> number = WholeNumber(value, INT32_MIN, INT32_MAX);
    if (!number) {
        Refuse(field, value, "is not " + std::string(names) + "a whole number");
    }
    return *number;
}

// A number stored exactly as a load stores the same text. A decimal comma is refused: the
// game would end the number there.
Real6 NumberOf(std::string_view field, std::string_view value) {
    FileNumber read{};
    Real6 stored;
    try {
        read = ReadFileNumber(value);
        stored = FloatToReal6(read.value);
    } catch (const ValueError&) {
        Refuse(field, value, "is not a number");
    }
    if (read.endsAtComma) {
        Refuse(field, value,
               "has a decimal comma, which ends the number for the game (it would play " +
                   FloatToFileText(read.value) + "); write it with a point");
    }
    return stored;
}

// The entry of the row's list named by the value, letter case ignored; nothing for a row
// without a list or a value that names none of its entries.
std::optional<int> EntryOfValue(const Field& row, std::string_view value) {
    if (!row.entries) {
        return std::nullopt;
    }
    const std::span<const std::string_view> names = row.entries->names;
    const auto found = std::find_if(names.begin(), names.end(), [&](std::string_view name) {
        return SameIgnoringCase(name, value);
    });
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - names.begin());
}

// "Red, Blue, Green, Gold, None or ": the row's entries, as a refusal names them.
std::string EntriesOr(const Field& row) {
    std::string names;
    if (row.entries) {
        for (const std::string_view name : row.entries->names) {
            names += std::string(names.empty() ? "" : ", ") + std::string(name);
        }
        names += " or ";
    }
    return names;
}

// Stores the value into the row's field of the bot, or refuses it: an entry's name stores
// the value the entry stands for, else the value is read by the field's kind.
void StoreValue(std::string_view field, const Field& row, std::string_view value, BotData& bot) {
    if (row.text != nullptr) {
        bot.*row.text = FileTextOf(field, value);
    } else if (const std::optional<int> entry = EntryOfValue(row, value)) {
        row.entries->store(*entry, bot);
    } else if (row.whole != nullptr) {
        bot.*row.whole = WholeOf(field, value, EntriesOr(row));
    } else if (row.byte != nullptr) {
        bot.*row.byte = ByteOf(field, value, EntriesOr(row));
    } else {
        bot.*row.number = NumberOf(field, value);
    }
}

const Field& FieldNamedByUser(std::string_view name) {
    const Field* field = FieldLabelled(name);
    if (field == nullptr) {
        field = FieldNamed(name);
    }
    if (field == nullptr) {
        std::string labels;
        for (const Field& known : kFields) {
            labels += std::string(labels.empty() ? "" : ", ") + known.label;
        }
        throw RequestProblem(std::string(name) + ": unknown field (" + labels +
                             ", or a key name such as BotNames)");
    }
    return *field;
}

// The level named (Novice ... Godlike, letter case ignored) or a byte.
std::uint8_t DifficultyOf(std::string_view field, std::string_view value) {
    if (const std::optional<int> level = EntryNamed(kSkillLevelNames, value)) {
        return static_cast<std::uint8_t>(*level);
    }
    return ByteOf(field, value, "Novice, Average, ..., Godlike or ");
}

bool BooleanOf(std::string_view field, std::string_view value) {
    const std::optional<bool> read = ReadSettingBoolean(value);
    if (!read) {
        Refuse(field, value, "is not true, false, 1 or 0");
    }
    return *read;
}

// The setting a name given to `set ... roster` means: its name or its key, letter case ignored.
std::optional<RosterSetting> SettingNamed(std::string_view name) {
    if (SameIgnoringCase(name, kDifficultyKey)) {
        return RosterSetting::Difficulty;
    }
    if (SameIgnoringCase(name, "AdjustSkill") || SameIgnoringCase(name, kAdjustSkillKey)) {
        return RosterSetting::AdjustSkill;
    }
    if (SameIgnoringCase(name, "RandomOrder") || SameIgnoringCase(name, kRandomOrderKey)) {
        return RosterSetting::RandomOrder;
    }
    return std::nullopt;
}

// A file the request may write: there already (a mistyped path must not become a new file),
// read whole, and a bot file holding its bot section.
void RequireFileToChange(const ProfileFile& file) {
    if (!file.Exists()) {
        throw RequestProblem(file.Path() + ": no such file");
    }
    file.RequireReadable();
    if (SectionNeedOf(file.Path()) == SectionNeed::Required) {
        file.RequireSection(kBotSectionName);
    }
}

std::pair<std::string_view, std::string_view> Assignment(std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        throw UsageProblem("'" + std::string(assignment) + "' is not FIELD=VALUE");
    }
    return {assignment.substr(0, equals), assignment.substr(equals + 1)};
}

void SetRosterSettings(const std::string& path, const std::vector<std::string_view>& assignments) {
    RosterSettings settings;
    std::vector<RosterSetting> named;
    for (const std::string_view assignment : assignments) {
        const auto [field, value] = Assignment(assignment);
        const std::optional<RosterSetting> which = SettingNamed(field);
        if (!which) {
            throw RequestProblem(std::string(field) +
                                 ": unknown setting (Difficulty, AdjustSkill, RandomOrder)");
        }
        if (std::find(named.begin(), named.end(), *which) != named.end()) {
            throw RequestProblem(std::string(field) + ": given more than once");
        }
        switch (*which) {
            case RosterSetting::Difficulty:
                settings.Difficulty = DifficultyOf(field, value);
                break;
            case RosterSetting::AdjustSkill:
                settings.AdjustSkill = BooleanOf(field, value);
                break;
            case RosterSetting::RandomOrder:
                settings.RandomOrder = BooleanOf(field, value);
                break;
        }
        named.push_back(*which);
    }
    ProfileFile file(path);
    RequireFileToChange(file);
    for (const RosterSetting which : named) {
        WriteRosterSetting(file, which, settings, kBotSectionName);
    }
    file.Commit();
}

}  // namespace

void SetFields(const std::string& path, std::string_view slotText,
               const std::vector<std::string_view>& assignments) {
    if (assignments.empty()) {
        throw UsageProblem("set needs at least one FIELD=VALUE");
    }
    if (SameIgnoringCase(slotText, "roster")) {
        if (SectionNeedOf(path) == SectionNeed::Required) {
            throw RequestProblem(path +
                                 ": a bot file (.kbo) carries bots only; the roster's settings "
                                 "belong to a User.ini");
        }
        SetRosterSettings(path, assignments);
        return;
    }
    if (!WholeNumber(slotText)) {
        throw UsageProblem("SLOT '" + std::string(slotText) + "' is not a number (or 'roster')");
    }
    const std::optional<int> slot = WholeNumber(slotText, 0, BotCount - 1);
    if (!slot) {
        throw RequestProblem("SLOT " + std::string(slotText) + " is not a slot from 0 to 31");
    }

    // Every field is checked before the file is touched.
    BotData bot;
    std::vector<const Field*> rows;
    for (const std::string_view assignment : assignments) {
        const auto [field, value] = Assignment(assignment);
        const Field* row = &FieldNamedByUser(field);
        if (std::find(rows.begin(), rows.end(), row) != rows.end()) {
            throw RequestProblem(std::string(field) + ": given more than once");
        }
        StoreValue(field, *row, value, bot);
        rows.push_back(row);
    }

    // Only the named entries are written, and only where the game would read them
    // differently; every other byte of the file stays as it is. A mistyped path must not
    // become a new file.
    ProfileFile file(path);
    RequireFileToChange(file);
    Roster roster = GameRoster();
    for (const Field* row : rows) {
        WriteRosterEntry(file, *row, *slot, bot, roster);
    }
    file.Commit();
}

}  // namespace zandor
