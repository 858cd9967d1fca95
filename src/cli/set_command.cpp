#include "cli/set_command.h"

#include <algorithm>
#include <array>
#include <optional>

#include "files/key_table.h"
#include "files/profile_file.h"
#include "roster/ascii_case.h"
#include "roster/control_values.h"
#include "roster/int_text.h"
#include "roster/roster.h"

namespace zandor {

namespace {

enum class Kind { Text, Team, CombatStyle, Jumpy, Skill, Hundredths, Camping };

// The panel's labels and the file row each one's control stores into.
struct Field {
    std::string_view label;
    std::string_view rowPrefix;
    Kind kind;
};

constexpr std::array<Field, 14> kFields = {{
    {"Face", "BotFaces[", Kind::Text},
    {"Name", "BotNames[", Kind::Text},
    {"Team", "BotTeams[", Kind::Team},
    {"Class", "BotClasses[", Kind::Text},
    {"Skin", "BotSkins[", Kind::Text},
    {"Voice", "VoiceType[", Kind::Text},
    {"FavWeapon", "FavoriteWeapon[", Kind::Text},
    {"CombatStyle", "CombatStyle[", Kind::CombatStyle},
    {"Jumpy", "BotJumpy[", Kind::Jumpy},
    {"Skills", "BotSkills[", Kind::Skill},
    {"Accuracy", "BotAccuracy[", Kind::Hundredths},
    {"Alertness", "Alertness[", Kind::Hundredths},
    {"Camping", "Camping[", Kind::Camping},
    {"Strafing", "StrafingAbility[", Kind::Hundredths},
}};

const KeyRow& RowOf(const Field& field) {
    return *std::find_if(kKeyTable.begin(), kKeyTable.end(),
                         [&](const KeyRow& row) { return row.prefix == field.rowPrefix; });
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// [+|-]digits
bool IsWholeNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    return IsDigits(text);
}

// A whole number written as [+|-]digits, within [minimum, maximum].
std::optional<int> WholeNumber(std::string_view text, int minimum, int maximum) {
    if (!IsWholeNumber(text)) {
        return std::nullopt;
    }
    const bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-') {
        text.remove_prefix(1);
    }
    long long value = 0;
    for (const char c : text) {
        value = std::min(value * 10 + (c - '0'), 1LL << 40);  // far beyond any range here
    }
    value = negative ? -value : value;
    if (value < minimum || value > maximum) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// A decimal number that is a whole number of hundredths ("0.25", "-0,5", "1", ".5"), as a
// count of hundredths within the range.
std::optional<int> Hundredths(std::string_view text, SliderRange range) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    const std::size_t separator = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, separator);
    std::string_view fraction;
    if (separator != std::string_view::npos) {
        fraction = text.substr(separator + 1);
        if (!IsDigits(fraction)) {
            return std::nullopt;
        }
    }
    if ((whole.empty() && fraction.empty()) || (!whole.empty() && !IsDigits(whole))) {
        return std::nullopt;
    }
    // Digits past the hundredths must be zeros.
    while (fraction.size() > 2 && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    if (fraction.size() > 2) {
        return std::nullopt;
    }
    const std::optional<int> units = whole.empty() ? 0 : WholeNumber(whole, 0, 1);
    if (!units) {
        return std::nullopt;
    }
    int cents = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        cents = cents * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    }
    const int magnitude = *units * 100 + cents;
    const int position = negative ? -magnitude : magnitude;
    if (position < range.minimum || position > range.maximum) {
        return std::nullopt;
    }
    return position;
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

[[noreturn]] void Refuse(const Field& field, std::string_view value, std::string_view reason) {
    throw RequestProblem(std::string(field.label) + ": '" + std::string(value) + "' " +
                         std::string(reason));
}

// Stores the value into the bot exactly as the editor's control would, or refuses it.
void StoreValue(const Field& field, std::string_view value, botdata& bot) {
    const KeyRow& row = RowOf(field);
    switch (field.kind) {
        case Kind::Text:
            if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
                Refuse(field, value, "holds a line break");
            }
            bot.*row.text = std::string(value);
            return;
        case Kind::Team: {
            std::optional<int> entry = EntryNamed(kTeamEntries, value);
            if (!entry) {
                if (const auto number = WholeNumber(value, 0, kNoTeam);
                    number && (*number <= 3 || *number == kNoTeam)) {
                    entry = *number <= 3 ? *number : kNoTeamEntry;
                }
            }
            if (!entry) {
                Refuse(field, value, "is not Red, Blue, Green, Gold, None, 0-3 or 255");
            }
            bot.Team = TeamOfEntry(*entry);
            return;
        }
        case Kind::CombatStyle: {
            const std::optional<int> entry = EntryNamed(kCombatStyleEntries, value);
            if (!entry) {
                Refuse(field, value, "is not Normal, Aggressive, Berserk, Cautious or Avoidant");
            }
            bot.CombatStyle = CombatStyleOfEntry(*entry);
            return;
        }
        case Kind::Jumpy: {
            if (value != "0" && value != "1") {
                Refuse(field, value, "is not 0 or 1");
            }
            bot.Jumpy = value == "1" ? 1 : 0;
            return;
        }
        case Kind::Skill: {
            const std::optional<int> skill =
                WholeNumber(value, kSkillRange.minimum, kSkillRange.maximum);
            if (!skill) {
                Refuse(field, value, "is not a whole number from -3 to 3");
            }
            bot.Skill = SkillOfPosition(*skill);
            return;
        }
        case Kind::Hundredths:
        case Kind::Camping: {
            const SliderRange range =
                field.kind == Kind::Camping ? kCampingRange : kHundredthsRange;
            const std::optional<int> position = Hundredths(value, range);
            if (!position) {
                Refuse(field, value,
                       field.kind == Kind::Camping ? "is not a number of hundredths from 0 to 1"
                                                   : "is not a number of hundredths from -1 to 1");
            }
            bot.*row.number = HundredthsOfPosition(*position);
            return;
        }
    }
}

const Field& FieldNamed(std::string_view name) {
    const auto field = std::find_if(kFields.begin(), kFields.end(), [&](const Field& candidate) {
        return SameIgnoringCase(candidate.label, name);
    });
    if (field == kFields.end()) {
        throw RequestProblem(
            std::string(name) +
            ": unknown field (Face, Name, Team, Class, Skin, Voice, FavWeapon, CombatStyle, "
            "Jumpy, Skills, Accuracy, Alertness, Camping or Strafing)");
    }
    return *field;
}

}  // namespace

void SetFields(const std::string& path, std::string_view slotText,
               const std::vector<std::string_view>& assignments) {
    if (!IsWholeNumber(slotText)) {
        throw UsageProblem("SLOT '" + std::string(slotText) + "' is not a number");
    }
    if (assignments.empty()) {
        throw UsageProblem("set needs at least one FIELD=VALUE");
    }
    const std::optional<int> slot = WholeNumber(slotText, 0, BotCount - 1);
    if (!slot) {
        throw RequestProblem("SLOT " + std::string(slotText) + " is not a slot from 0 to 31");
    }

    // Every field is checked before the file is touched.
    botdata bot;
    std::vector<const KeyRow*> rows;
    for (const std::string_view assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            throw UsageProblem("'" + std::string(assignment) + "' is not FIELD=VALUE");
        }
        const Field& field = FieldNamed(assignment.substr(0, equals));
        const KeyRow* row = &RowOf(field);
        if (std::find(rows.begin(), rows.end(), row) != rows.end()) {
            throw RequestProblem(std::string(field.label) + ": given more than once");
        }
        StoreValue(field, assignment.substr(equals + 1), bot);
        rows.push_back(row);
    }

    // Only the named entries are written; every other byte of the file stays as it is. A
    // mistyped path must not become a new file.
    ProfileFile file(path);
    if (file.State() == FileState::Missing) {
        throw RequestProblem(path + ": no such file");
    }
    for (const KeyRow* row : rows) {
        file.WriteEntry(kBotSectionName, EntryKey(*row, *slot), FileText(*row, bot));
    }
    file.Commit();
}

}  // namespace zandor
