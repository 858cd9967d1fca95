#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "roster/botdata.h"
#include "roster/choices.h"
#include "roster/control_values.h"
#include "ui/choice_completer.h"

namespace zandor {

// The editor panel: shows one bot in a column of text boxes, two drop-down lists, a check box and
// five sliders. Edits stay in the controls until StoreBot copies them into a bot; any change the
// user makes sets the pending mark (the bold caption of "Accept changes").
class BotPanel : public QFrame {
    Q_OBJECT

public:
    explicit BotPanel(QWidget* parent = nullptr);

    // Sets the controls from the bot, in a fixed order. A value whose integer form does not
    // fit throws FloatOperationError and leaves the later controls as they were.
    void ShowBot(const botdata& bot, int slot);

    // Overwrites all fourteen fields of the bot from the controls.
    void StoreBot(botdata& bot) const;

    bool IsMarked() const { return acceptButton->font().bold(); }
    void SetMark(bool pending);

    // The game's choices that the text boxes offer while the user types; the stock choices
    // until this is called. The list must outlive the panel or the next call.
    void SetChoices(const ChoiceList* choices);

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

signals:
    void markChanged(bool pending);

private:
    QList<ChoiceCompleter*> completers_;

    void onEdited() { SetMark(true); }
    void onJumpyClicked() { SetMark(true); }

    QLineEdit* AddEdit(const char* name, const char* label, const char* labelName, int top);
    QComboBox* AddComboBox(const char* name, const char* label, const char* labelName, int top,
                           const QStringList& entries, int initialEntry);
    QSlider* AddSlider(const char* name, const char* label, const char* labelName, int top,
                       SliderRange range, int tickInterval, QLabel*& valueLabel, int stepsPerUnit);
    QLabel* AddLabel(const char* name, const char* text, int left, int top);
};

}  // namespace zandor
