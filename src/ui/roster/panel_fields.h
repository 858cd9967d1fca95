// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include "roster/bot_data.h"
#include "roster/control_values.h"
#include "roster/fields.h"
#include "ui/roster/panel_places.h"

class QComboBox;
class QLabel;
class QWidget;

namespace zandor {

// The panel's labels, and its fields' values as texts in the player's language.

inline constexpr int kLabelHeight = 13;

// The entries' names in the player's language.
QStringList EntryNames(const EntryList& list);

// How many entries the list has of its own, before one that shows a value no entry stands for.
int OwnEntries(const EntryList& list);

// A label of the panel at its place, as wide as its text.
QLabel* AddLabel(QWidget* panel, const char* name, const QString& text, int left, int top);

// The field's label, which names its control for a screen reader and moves the focus to it
// with its mnemonic.
void AddBuddyLabel(const PanelPlace& place, QWidget* control, int left, int top);

// Selects the entry; for -1 (a value no entry stands for) an entry after the list's own ones
// that shows the value's text.
void SelectEntry(QComboBox* comboBox, int ownEntries, int entry, const QString& valueText);

// The decimal sign of the player's language ("0,9" in German); files keep theirs.
char DecimalSign();

// The value of the field as a text: a whole number as it is, any other with the window's
// decimal sign, as short as it can be while still standing for exactly the stored value.
QString ValueText(const Field& row, const BotData& bot);

// The value the position stands for ("0.47"; the file holds the six-byte real nearest to it,
// which may print with more digits).
QString PositionText(const SliderRange& range, int position);

}  // namespace zandor
