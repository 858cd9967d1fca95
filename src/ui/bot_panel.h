// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <bitset>

#include "roster/botdata.h"
#include "roster/choices.h"
#include "roster/control_values.h"
#include "roster/fields.h"
#include "ui/choice_completer.h"
#include "ui/portraits.h"

namespace zandor {

// The editor panel: shows one bot in a column of text boxes, two drop-down lists, a check box and
// five sliders. Edits stay in the controls until StoreBot copies them into a bot; any change the
// user makes sets the pending mark (the bold caption of "Accept changes"). Only the fields whose
// control was changed since the bot was shown are stored: a value that no control can show
// exactly (a skill of 1.5, team 5) stays as it is until the player changes its control.
class BotPanel : public QFrame {
    Q_OBJECT

public:
    explicit BotPanel(QWidget* parent = nullptr);

    // Sets the controls from the bot, in a fixed order. A value whose integer form does not
    // fit throws FloatOperationError and leaves the later controls as they were. A slider's
    // value label shows the stored value where the slider cannot; a team or combat style that
    // is no entry of its list shows as its number.
    void ShowBot(const botdata& bot, int slot);

    // The slot last shown, -1 before any.
    int ShownSlot() const { return shownSlot_; }

    // Overwrites the fields whose control the user changed since the bot was shown.
    void StoreBot(botdata& bot) const;

    bool IsMarked() const { return acceptButton->font().bold(); }
    void SetMark(bool pending);

    // The game's choices that the text boxes offer while the user types; the stock choices
    // until this is called. The list must outlive the panel or the next call.
    void SetChoices(const ChoiceList* choices);

    // The game's portraits that the panel shows beside the Face box and in the Face box's
    // list; none until this is called. They must outlive the panel or the next call.
    void SetPortraits(const Portraits* portraits);

    // The widgets that take focus, in the order the keyboard walks them.
    QList<QWidget*> FocusChain() const;

    QLabel* titleLabel;
    QLineEdit* faceEdit;
    QLineEdit* nameEdit;
    QComboBox* teamList;
    QLineEdit* classEdit;
    QLineEdit* skinEdit;
    QLineEdit* voiceEdit;
    QLineEdit* weaponEdit;
    QComboBox* combatStyleList;
    QCheckBox* jumpyBox;
    QSlider* skillSlider;
    QSlider* accuracySlider;
    QSlider* alertnessSlider;
    QSlider* campingSlider;
    QSlider* strafingSlider;
    QPushButton* acceptButton;
    QPushButton* resetButton;
    // Beside each slider, the value it stands for.
    QLabel* skillValue;
    QLabel* accuracyValue;
    QLabel* alertnessValue;
    QLabel* campingValue;
    QLabel* strafingValue;
    // Beside the Face box, the bot's portrait; empty where the game shows none.
    QLabel* portrait;

signals:
    void markChanged(bool pending);

private:
    // A slider, the label of its value and the field it stands for.
    struct SliderField {
        QSlider* slider;
        QLabel* value;
        Real6 botdata::*field;
        int stepsPerUnit;  // 1 for whole numbers, 100 for hundredths
    };

    void ShowPortrait();

    QList<ChoiceCompleter*> completers_;
    const Portraits* portraits_ = nullptr;
    QList<SliderField> sliders_;
    // Which of the bot's fields (in kFields' order) the user changed since ShowBot.
    std::bitset<kFields.size()> edited_;
    int shownSlot_ = -1;

    void Edited(std::size_t field);
    void ShowSliderValue(const SliderField& slider, Real6 stored);

    // A control of a field, with the field's label.
    QLineEdit* AddEdit(const char* name, std::string botdata::*field, const char* labelName,
                       int top);
    QComboBox* AddComboBox(const char* name, std::size_t field, const char* labelName, int top,
                           const QStringList& entries, int initialEntry);
    QSlider* AddSlider(const char* name, Real6 botdata::*field, const char* labelName, int top,
                       int tickInterval, QLabel*& valueLabel, int stepsPerUnit);
    QLabel* AddLabel(const char* name, const QString& text, int left, int top);
};

}  // namespace zandor
