// SPDX-License-Identifier: MIT
#include "ui/roster/panel_places.h"

#include <QCoreApplication>
#include <iterator>

#include "roster/fields.h"

namespace zandor {

namespace {

constexpr PanelPlace kPlaces[] = {
    {"Jumpy", "CheckBox1", nullptr, QT_TRANSLATE_NOOP("zandor::BotPanel", "&Jumpy Bot"), nullptr,
     216, 8},
    {"Face", "Edit1", "Label1", QT_TRANSLATE_NOOP("zandor::BotPanel", "F&ace"), nullptr, 24, 0},
    {"Name", "Edit2", "Label2", QT_TRANSLATE_NOOP("zandor::BotPanel", "&Name"), nullptr, 48, 1},
    {"Team", "ComboBox1", "Label3", QT_TRANSLATE_NOOP("zandor::BotPanel", "&Team"), nullptr, 72, 2},
    {"Class", "Edit3", "Label4", QT_TRANSLATE_NOOP("zandor::BotPanel", "C&lass"), nullptr, 96, 3},
    {"Skin", "Edit4", "Label5", QT_TRANSLATE_NOOP("zandor::BotPanel", "&Skin"), nullptr, 120, 4},
    {"Voice", "Edit5", "Label6", QT_TRANSLATE_NOOP("zandor::BotPanel", "V&oice"), nullptr, 144, 5},
    {"FavWeapon", "Edit6", "Label13", QT_TRANSLATE_NOOP("zandor::BotPanel", "Fav&Weapon"),
     QT_TRANSLATE_NOOP("zandor::BotPanel", "Favourite weapon"), 168, 6},
    {"Skills", "TrackBar1", "Label7", QT_TRANSLATE_NOOP("zandor::BotPanel", "S&kills"), nullptr, 16,
     9},
    {"Accuracy", "TrackBar2", "Label8", QT_TRANSLATE_NOOP("zandor::BotPanel", "Accurac&y"), nullptr,
     64, 10},
    {"Alertness", "TrackBar4", "Label10", QT_TRANSLATE_NOOP("zandor::BotPanel", "Ale&rtness"),
     nullptr, 112, 11},
    {"Camping", "TrackBar5", "Label11", QT_TRANSLATE_NOOP("zandor::BotPanel", "&Camping"), nullptr,
     160, 12},
    {"Strafing", "TrackBar6", "Label12", QT_TRANSLATE_NOOP("zandor::BotPanel", "Strafin&g"),
     nullptr, 208, 13},
    {"CombatStyle", "ComboBox2", "Label9", QT_TRANSLATE_NOOP("zandor::BotPanel", "Co&mbatStyle"),
     QT_TRANSLATE_NOOP("zandor::BotPanel", "Combat style"), 192, 7},
};

constexpr const PanelPlace* FindPlace(std::string_view label) {
    for (const PanelPlace& place : kPlaces) {
        if (place.field == label) {
            return &place;
        }
    }
    return nullptr;
}

// Every field has its place, and every place is a field's: checked as the program is built,
// whatever its build type.
constexpr bool EveryFieldHasOnePlace() {
    for (const Field& row : kFields) {
        if (FindPlace(row.label) == nullptr) {
            return false;
        }
    }
    return std::size(kPlaces) == kFields.size();
}
static_assert(EveryFieldHasOnePlace(), "a field without a place in the panel, or one too many");

}  // namespace

const PanelPlace& PlaceOf(std::size_t field) {
    return *FindPlace(kFields[field].label);
}

QString Translated(const char* text) {
    return QCoreApplication::translate("zandor::BotPanel", text);
}

QString SpokenName(const PanelPlace& place) {
    return place.spokenName != nullptr ? Translated(place.spokenName)
                                       : QString(Translated(place.text)).remove('&');
}

}  // namespace zandor
