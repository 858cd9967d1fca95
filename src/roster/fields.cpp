#include "roster/fields.h"

#include <algorithm>

#include "roster/ascii_case.h"
#include "roster/int_text.h"
#include "roster/number_text.h"

// Marks a label for Qt's translation tools (lupdate), which read this file; the window shows
// each label translated in its panel's context.
#define QT_TRANSLATE_NOOP(context, text) text

namespace zandor {

const std::array<Field, 14> kFields = {{
    {QT_TRANSLATE_NOOP("zandor::BotPanel", "Face"), "BotFaces[", &botdata::Face, nullptr, nullptr,
     ChoiceKind::Face},
    {QT_TRANSLATE_NOOP("zandor::BotPanel", "Name"), "BotNames[", &botdata::Name},
    {QT_TRANSLATE_NOOP("zandor::BotPanel", "Team"), "BotTeams[", nullptr, &botdata::Team},
    {QT_TRANSLATE_NOOP("zandor::BotPanel", "Class"), "BotClasses[", &botdata::BotClass, nullptr,
     nullptr, ChoiceKind::Class},
    {QT_TRANSLATE_NOOP("zandor::BotPanel", "Skin"), "BotSkins[", &botdata::Skin, nullptr, nullptr,
     ChoiceKind::Skin},
    {QT_TRANSLATE_NOOP("zandor::BotPanel", "Voice"), "VoiceType[", &botdata::Voice, nullptr,
     nullptr, ChoiceKind::Voice},
    {QT_TRANSLATE_NOOP("zandor::BotPanel", "Skills"), "BotSkills[", nullptr, nullptr,
     &botdata::Skill, std::nullopt, kSkillRange},
    {QT_TRANSLATE_NOOP("zandor::BotPanel", "Accuracy"), "BotAccuracy[", nullptr, nullptr,
     &botdata::Accuracy, std::nullopt, kHundredthsRange},
    {QT_TRANSLATE_NOOP("zandor::BotPanel", "CombatStyle"), "CombatStyle[", nullptr, nullptr,
     &botdata::CombatStyle},
    {QT_TRANSLATE_NOOP("zandor::BotPanel", "Alertness"), "Alertness[", nullptr, nullptr,
     &botdata::Alertness, std::nullopt, kHundredthsRange},
    {QT_TRANSLATE_NOOP("zandor::BotPanel", "Camping"), "Camping[", nullptr, nullptr,
     &botdata::Camping, std::nullopt, kCampingRange},
    {QT_TRANSLATE_NOOP("zandor::BotPanel", "Strafing"), "StrafingAbility[", nullptr, nullptr,
     &botdata::Strafing, std::nullopt, kHundredthsRange},
    {QT_TRANSLATE_NOOP("zandor::BotPanel", "FavWeapon"), "FavoriteWeapon[", &botdata::FavWeapon,
     nullptr, nullptr, ChoiceKind::Weapon},
    // The window shows no label but a check box, "Jumpy Bot".
    {"Jumpy", "BotJumpy[", nullptr, &botdata::Jumpy},
}};

std::string SlotLabel(int slot) {
    return "Bot #" + IntToText(slot);
}

const Field* FieldLabelled(std::string_view label) {
    const auto found = std::find_if(kFields.begin(), kFields.end(), [&](const Field& field) {
        return SameIgnoringCase(field.label, label);
    });
    return found == kFields.end() ? nullptr : &*found;
}

std::string_view KeyName(const Field& row) {
    std::string_view prefix = row.prefix;
    prefix.remove_suffix(1);  // the "["
    return prefix;
}

const Field* FieldNamed(std::string_view keyName) {
    const auto found = std::find_if(kFields.begin(), kFields.end(), [&](const Field& row) {
        return SameIgnoringCase(KeyName(row), keyName);
    });
    return found == kFields.end() ? nullptr : &*found;
}

namespace {

template <typename Member>
std::size_t IndexOf(Member Field::*kind, Member field) {
    const auto found = std::find_if(kFields.begin(), kFields.end(),
                                    [&](const Field& row) { return row.*kind == field; });
    return static_cast<std::size_t>(found - kFields.begin());
}

}  // namespace

std::size_t FieldIndex(std::string botdata::*field) {
    return IndexOf(&Field::text, field);
}
std::size_t FieldIndex(std::uint8_t botdata::*field) {
    return IndexOf(&Field::byte, field);
}
std::size_t FieldIndex(Real6 botdata::*field) {
    return IndexOf(&Field::number, field);
}

bool SameField(const Field& row, const botdata& a, const botdata& b) {
    if (row.text != nullptr) {
        return a.*row.text == b.*row.text;
    }
    if (row.byte != nullptr) {
        return a.*row.byte == b.*row.byte;
    }
    return Real6ToFloat(a.*row.number) == Real6ToFloat(b.*row.number);
}

void CopyField(const Field& row, const botdata& from, botdata& to) {
    if (row.text != nullptr) {
        to.*row.text = from.*row.text;
    } else if (row.byte != nullptr) {
        to.*row.byte = from.*row.byte;
    } else {
        to.*row.number = from.*row.number;
    }
}

std::string EntryKey(const Field& row, int slot) {
    return row.prefix + IntToText(slot) + "]";
}

std::string FileText(const Field& row, const botdata& bot) {
    if (row.text != nullptr) {
        return bot.*row.text;
    }
    if (row.byte != nullptr) {
        return IntToText(bot.*row.byte);
    }
    return NumberToFileText(Real6ToFloat(bot.*row.number));
}

void StoreFileText(const Field& row, std::string text, botdata& bot) {
    if (row.text != nullptr) {
        bot.*row.text = std::move(text);
    } else if (row.byte != nullptr) {
        bot.*row.byte = static_cast<std::uint8_t>(TextToInt(text));  // the low 8 bits
    } else {
        bot.*row.number = FloatToReal6(FileTextToNumber(text));
    }
}

}  // namespace zandor
