#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "roster/botdata.h"
#include "roster/control_values.h"

namespace zandor {

// Panel1: shows one bot in a column of text boxes, two drop-down lists, a check box and five
// sliders. Edits stay in the controls until StoreBot copies them into a bot; any change the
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

    bool IsMarked() const { return Button1->font().bold(); }
    void SetMark(bool pending);

    // The widgets that take focus, in the order the keyboard walks them.
    QList<QWidget*> FocusChain() const;

    QLabel* Label0;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QComboBox* ComboBox1;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QComboBox* ComboBox2;
    QCheckBox* CheckBox1;
    QSlider* TrackBar1;
    QSlider* TrackBar2;
    QSlider* TrackBar4;
    QSlider* TrackBar5;
    QSlider* TrackBar6;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    void Change() { SetMark(true); }
    void CheckBox1Click() { SetMark(true); }

    QLineEdit* AddEdit(const char* name, const char* label, const char* labelName, int top);
    QComboBox* AddComboBox(const char* name, const char* label, const char* labelName, int top,
                           const QStringList& entries, const QString& initialText);
    QSlider* AddSlider(const char* name, const char* label, const char* labelName, int top,
                       SliderRange range, int tickInterval);
    QLabel* AddLabel(const char* name, const char* text, int left, int top);
};

}  // namespace zandor
