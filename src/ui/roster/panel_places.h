// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

namespace zandor {

// Where a field's control sits: text boxes, lists and the check box in the left column,
// sliders in the right one, each in its row of that column; positions and the Tab order follow
// from the rows (PlaceTop, TabPosition). The object names are how tools that drive the window
// (and the tests) find a control and its label. Each text carries its mnemonic (Alt and the
// underlined letter), unique within the window, the menus' included.
struct PanelPlace {
    std::string_view field;  // the field's label in kFields
    const char* controlName;
    const char* labelName;  // nullptr for a check box, which carries its own text
    const char* text;
    const char* spokenName;  // what a screen reader calls the control, where not its text
    int row;                 // from 0, top to bottom, in its column
};

// The place of the field kFields[field]; every field has one, as the build checks.
const PanelPlace& PlaceOf(std::size_t field);

// The top of the field's control: the left column's rows 24 pixels apart from 24 down, the
// sliders' 48 apart from 16 down (at the panel's design size).
int PlaceTop(std::size_t field);

// Where the field's control comes in the Tab order: the left column top to bottom, then the
// sliders' column.
int TabPosition(std::size_t field);

// A text of the panel in the player's language.
QString Translated(const char* text);

// The control's name for a screen reader: its label's text without the mnemonic's "&".
QString SpokenName(const PanelPlace& place);

}  // namespace zandor
