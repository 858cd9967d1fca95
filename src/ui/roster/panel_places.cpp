// SPDX-License-Identifier: MIT
#include "ui/roster/panel_places.h"

#include <QCoreApplication>
#include <iterator>

#include "roster/fields.h"

namespace zandor {

namespace {

// Places the bot panel's controls in two columns and supplies their names and captions. A field's
// index in kFields leads to its label, and the label to the table entry with the same text, so the
// table's order is free. The entry's row then gives both the pixel top and the Tab position.
// Build-time checks tie the table to kFields, so the lookups need no failure path. Captions are
// only marked for translation here and are translated when asked for.
constexpr PanelPlace kPlaces[] = {
    {"Jumpy", "CheckBox1", nullptr, QT_TRANSLATE_NOOP("zandor::BotPanel", "&Jumpy Bot"), nullptr,
     8},
    {"Face", "Edit1", "Label1", QT_TRANSLATE_NOOP("zandor::BotPanel", "F&ace"), nullptr, 0},
    {"Name", "Edit2", "Label2", QT_TRANSLATE_NOOP("zandor::BotPanel", "&Name"), nullptr, 1},
    {"Team", "ComboBox1", "Label3", QT_TRANSLATE_NOOP("zandor::BotPanel", "&Team"), nullptr, 2},
    {"Class", "Edit3", "Label4", QT_TRANSLATE_NOOP("zandor::BotPanel", "C&lass"), nullptr, 3},
    {"Skin", "Edit4", "Label5", QT_TRANSLATE_NOOP("zandor::BotPanel", "&Skin"), nullptr, 4},
    {"Voice", "Edit5", "Label6", QT_TRANSLATE_NOOP("zandor::BotPanel", "V&oice"), nullptr, 5},
    {"FavWeapon", "Edit6", "Label13", QT_TRANSLATE_NOOP("zandor::BotPanel", "Fav&Weapon"),
     QT_TRANSLATE_NOOP("zandor::BotPanel", "Favourite weapon"), 6},
    {"Skills", "TrackBar1", "Label7", QT_TRANSLATE_NOOP("zandor::BotPanel", "S&kills"), nullptr, 0},
    {"Accuracy", "TrackBar2", "Label8", QT_TRANSLATE_NOOP("zandor::BotPanel", "Accurac&y"), nullptr,
     1},
    {"Alertness", "TrackBar4", "Label10", QT_TRANSLATE_NOOP("zandor::BotPanel", "Ale&rtness"),
     nullptr, 2},
    {"Camping", "TrackBar5", "Label11", QT_TRANSLATE_NOOP("zandor::BotPanel", "&Camping"), nullptr,
     3},
    {"Strafing", "TrackBar6", "Label12", QT_TRANSLATE_NOOP("zandor::BotPanel", "Strafin&g"),
     nullptr, 4},
    {"CombatStyle", "ComboBox2", "Label9", QT_TRANSLATE_NOOP("zandor::BotPanel", "Co&mbatStyle"),
     QT_TRANSLATE_NOOP("zandor::BotPanel", "Combat style"), 7},
};

constexpr const PanelPlace* FindPlace(std::string_view label) {
    for (const PanelPlace& place : kPlaces) {
        if (place.field == label) {
            return &place;
        }
    }
    return nullptr;
}

constexpr int kFirstLeftTop = 24;
constexpr int kLeftRowStep = 24;
constexpr int kFirstSliderTop = 16;
// The step also leaves room for the "plays as" label: it ends 50 pixels below the Skills row's
// top, before the next row's label at 56.
constexpr int kSliderRowStep = 48;

constexpr bool InSliderColumn(const Field& row) {
    return row.slider.has_value();
}

// The rows of the left column, before the sliders' in the Tab order.
constexpr int LeftRows() {
    int rows = 0;
    for (const Field& row : kFields) {
        rows += InSliderColumn(row) ? 0 : 1;
    }
    return rows;
}

// Every field has its place, and every place is a field's; in each column the rows are 0, 1,
// ... each once. Checked as the program is built, whatever its build type.
constexpr bool EveryFieldHasOnePlace() {
    for (const Field& row : kFields) {
        if (FindPlace(row.label) == nullptr) {
            return false;
        }
    }
    return std::size(kPlaces) == kFields.size();
}
// Counts the fields of one column, then looks for each row from 0 up to that count. A row taken
// twice is found 2 times, and a gap or a row beyond the count leaves some wanted row with 0.
constexpr bool RowsFillTheirColumns() {
    for (const bool sliders : {false, true}) {
        int count = 0;
        for (const Field& row : kFields) {
            count += InSliderColumn(row) == sliders ? 1 : 0;
        }
        for (int wanted = 0; wanted < count; ++wanted) {
            int found = 0;
            for (const Field& row : kFields) {
                const PanelPlace* place = FindPlace(row.label);
                // The null test keeps a field without a place from being dereferenced, as this
                // check is evaluated independently of the other.
                found += place != nullptr && InSliderColumn(row) == sliders && place->row == wanted;
            }
            if (found != 1) {
                return false;
            }
        }
    }
    return true;
}
static_assert(EveryFieldHasOnePlace(), "a field without a place in the panel, or one too many");
static_assert(RowsFillTheirColumns(), "a row of the panel taken twice or left empty");

}  // namespace

const PanelPlace& PlaceOf(std::size_t field) {
    // Dereferenced without a test because the build fails if a field has no place.
    return *FindPlace(kFields[field].label);
}

int PlaceTop(std::size_t field) {
    const int row = PlaceOf(field).row;
    return InSliderColumn(kFields[field]) ? kFirstSliderTop + row * kSliderRowStep
                                          : kFirstLeftTop + row * kLeftRowStep;
}

// Slider rows follow the whole left column: with 9 left rows, slider row 2 gets 9 + 2 = 11.
// FocusChain uses the result as an index, so positions must be unique and without gaps.
int TabPosition(std::size_t field) {
    const int row = PlaceOf(field).row;
    return InSliderColumn(kFields[field]) ? LeftRows() + row : row;
}

// The context must match the one in the table's QT_TRANSLATE_NOOP marks, or the translation is not
// found.
QString Translated(const char* text) {
    return QCoreApplication::translate("zandor::BotPanel", text);
}

// Without a name of its own, the caption loses its mnemonic sign: "F&ace" is spoken as "Face".
QString SpokenName(const PanelPlace& place) {
    return place.spokenName != nullptr ? Translated(place.spokenName)
                                       : QString(Translated(place.text)).remove('&');
}

}  // namespace zandor
