// SPDX-License-Identifier: MIT
#include "ui/roster/panel_fields.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <string>

#include "roster/numbers/number_text.h"

namespace zandor {

// The entries' names in the player's language.
QStringList EntryNames(const EntryList& list) {
    QStringList names;
    for (const std::string_view name : list.names) {
        names << Translated(std::string(name).c_str());
    }
    return names;
}

int OwnEntries(const EntryList& list) {
    return static_cast<int>(list.names.size());
}

QLabel* AddLabel(QWidget* panel, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(name);
    label->move(left, top);
    label->setFixedHeight(kLabelHeight);
    label->adjustSize();
    label->setProperty("widthOfText", true);
    return label;
}

// The field's label, which names its control for a screen reader and moves the focus to it
// with its mnemonic.
void AddBuddyLabel(const PanelPlace& place, QWidget* control, int left, int top) {
    QLabel* label =
        AddLabel(control->parentWidget(), place.labelName, Translated(place.text), left, top);
    label->setBuddy(control);
    control->setAccessibleName(SpokenName(place));
}

// Selects the entry; for -1 (a value no entry stands for) an entry after the list's own ones
// that shows the value's text.
void SelectEntry(QComboBox* comboBox, int ownEntries, int entry, const QString& valueText) {
    const QSignalBlocker quiet(comboBox);
    while (comboBox->count() > ownEntries) {
        comboBox->removeItem(comboBox->count() - 1);
    }
    if (entry < 0) {
        comboBox->addItem(valueText);
        entry = ownEntries;
    }
    comboBox->setCurrentIndex(entry);
}

// The decimal sign of the player's language ("0,9" in German); files keep theirs.
char DecimalSign() {
    return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : kFileSeparator;
}

// The value of the field as a text: a whole number as it is, any other with the window's
// decimal sign, as short as it can be while still standing for exactly the stored value.
QString ValueText(const Field& row, const BotData& bot) {
    return QString::fromStdString(row.number != nullptr
                                      ? ShortestDecimalText(bot.*row.number, DecimalSign())
                                      : FileText(row, bot));
}

// The value the position stands for ("0.47"; the file holds the six-byte real nearest to it,
// which may print with more digits).
QString PositionText(const SliderRange& range, int position) {
    return QString::fromStdString(
        FloatToDecimalText(static_cast<WideFloat>(position) / range.stepsPerUnit, DecimalSign()));
}

}  // namespace zandor
