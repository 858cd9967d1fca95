#include "ui/bot_panel.h"

#include <algorithm>

#include "roster/control_values.h"
#include "roster/int_text.h"
#include "ui/single_line_edit.h"
#include "ui/text8.h"

namespace zandor {

namespace {

constexpr int kEditLeft = 80;
constexpr int kEditWidth = 175;
constexpr int kEditHeight = 21;
constexpr int kSliderLeft = 376;
constexpr int kSliderWidth = 200;
constexpr int kSliderHeight = 33;
constexpr int kSliderLabelLeft = 280;
constexpr int kLabelLeft = 8;
constexpr int kLabelHeight = 13;

void SetSlider(QSlider* slider, int position) {
    const QSignalBlocker quiet(slider);  // showing a bot is no movement by the user
    slider->setValue(std::clamp(position, slider->minimum(), slider->maximum()));
}

void SelectEntry(QComboBox* comboBox, int entry) {
    const QSignalBlocker quiet(comboBox);
    comboBox->setCurrentIndex(entry);
}

// Typing into a list's text field leaves no entry selected, as in a native drop-down list;
// only a selected entry counts when the bot is stored.
void ForgetSelectionKeepingText(QComboBox* comboBox) {
    const QSignalBlocker quiet(comboBox);
    QLineEdit* field = comboBox->lineEdit();
    const QString text = field->text();
    const int cursor = field->cursorPosition();
    comboBox->setCurrentIndex(-1);
    field->setText(text);
    field->setCursorPosition(cursor);
}

}  // namespace

BotPanel::BotPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("Panel1");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);

    Label0 = AddLabel("Label0", "Bot", kLabelLeft, 8);
    Edit1 = AddEdit("Edit1", "Face", "Label1", 24);
    Edit2 = AddEdit("Edit2", "Name", "Label2", 48);
    ComboBox1 = AddComboBox("ComboBox1", "Team", "Label3", 72,
                            {"Red", "Blue", "Green", "Gold", "None"}, "None");
    Edit3 = AddEdit("Edit3", "Class", "Label4", 96);
    Edit4 = AddEdit("Edit4", "Skin", "Label5", 120);
    Edit5 = AddEdit("Edit5", "Voice", "Label6", 144);
    Edit6 = AddEdit("Edit6", "FavWeapon", "Label13", 168);
    ComboBox2 = AddComboBox("ComboBox2", "CombatStyle", "Label9", 192,
                            {"Normal", "Aggressive", "Berserk", "Cautious", "Avoidant"}, "Normal");

    CheckBox1 = new QCheckBox("Jumpy Bot", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(8, 216, 97, 17);
    connect(CheckBox1, &QCheckBox::toggled, this, &BotPanel::CheckBox1Click);

    Button1 = new QPushButton("Accept changes", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(8, 248, 121, 25);
    Button2 = new QPushButton("Reset this bot", this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(136, 248, 121, 25);

    TrackBar1 = AddSlider("TrackBar1", "Skills", "Label7", 16, kSkillRange, 1);
    TrackBar2 = AddSlider("TrackBar2", "Accuracy", "Label8", 64, kHundredthsRange, 5);
    TrackBar4 = AddSlider("TrackBar4", "Alertness", "Label10", 112, kHundredthsRange, 5);
    TrackBar5 = AddSlider("TrackBar5", "Camping", "Label11", 160, kCampingRange, 5);
    TrackBar6 = AddSlider("TrackBar6", "Strafing", "Label12", 208, kHundredthsRange, 5);

    const QList<QWidget*> chain = FocusChain();
    for (qsizetype i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

QList<QWidget*> BotPanel::FocusChain() const {
    return {CheckBox1, Edit1,     Edit2,     ComboBox1, Edit3,     Edit4,     Edit5,   Edit6,
            TrackBar1, TrackBar2, TrackBar4, TrackBar5, TrackBar6, ComboBox2, Button1, Button2};
}

QLabel* BotPanel::AddLabel(const char* name, const char* text, int left, int top) {
    auto* label = new QLabel(QString::fromLatin1(text), this);
    label->setObjectName(name);
    label->move(left, top);
    label->setFixedHeight(kLabelHeight);
    label->adjustSize();
    return label;
}

QLineEdit* BotPanel::AddEdit(const char* name, const char* label, const char* labelName, int top) {
    AddLabel(labelName, label, kLabelLeft, top + 8);
    auto* edit = new SingleLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(kEditLeft, top, kEditWidth, kEditHeight);
    connect(edit, &QLineEdit::textChanged, this, &BotPanel::Change);
    return edit;
}

QComboBox* BotPanel::AddComboBox(const char* name, const char* label, const char* labelName,
                                 int top, const QStringList& entries, const QString& initialText) {
    AddLabel(labelName, label, kLabelLeft, top + 8);
    auto* comboBox = new QComboBox(this);
    comboBox->setObjectName(name);
    comboBox->setGeometry(kEditLeft, top, kEditWidth, kEditHeight);
    comboBox->setEditable(true);
    comboBox->setLineEdit(new SingleLineEdit(comboBox));
    comboBox->setInsertPolicy(QComboBox::NoInsert);
    // Only a selected entry counts. A drop-down list of the toolkit would complete typed text
    // and pick the entry that matches it when the focus leaves; this one does neither.
    comboBox->setCompleter(nullptr);
    disconnect(comboBox->lineEdit(), &QLineEdit::editingFinished, comboBox, nullptr);
    comboBox->addItems(entries);
    comboBox->setCurrentIndex(-1);
    comboBox->setEditText(initialText);
    connect(comboBox, &QComboBox::activated, this, &BotPanel::Change);
    connect(comboBox->lineEdit(), &QLineEdit::textEdited, this, [this, comboBox] {
        ForgetSelectionKeepingText(comboBox);
        Change();
    });
    return comboBox;
}

QSlider* BotPanel::AddSlider(const char* name, const char* label, const char* labelName, int top,
                             SliderRange range, int tickInterval) {
    AddLabel(labelName, label, kSliderLabelLeft, top + 8);
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(name);
    slider->setGeometry(kSliderLeft, top, kSliderWidth, kSliderHeight);
    slider->setRange(range.minimum, range.maximum);
    slider->setValue(0);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(tickInterval);
    slider->setSingleStep(1);
    slider->setPageStep(2);
    connect(slider, &QSlider::valueChanged, this, &BotPanel::Change);
    return slider;
}

void BotPanel::SetMark(bool pending) {
    QFont font = Button1->font();
    if (font.bold() != pending) {
        font.setBold(pending);
        Button1->setFont(font);
    }
}

void BotPanel::ShowBot(const botdata& bot, int slot) {
    Label0->setText("Bot #" + QString::fromStdString(IntToText(slot)));
    Label0->adjustSize();
    Edit1->setText(Text8ToQString(bot.Face));
    Edit2->setText(Text8ToQString(bot.Name));
    Edit3->setText(Text8ToQString(bot.BotClass));
    Edit4->setText(Text8ToQString(bot.Skin));
    Edit5->setText(Text8ToQString(bot.Voice));
    Edit6->setText(Text8ToQString(bot.FavWeapon));
    SelectEntry(ComboBox1, TeamEntry(bot.Team));
    SelectEntry(ComboBox2, CombatStyleEntry(Real6ToFloat(bot.CombatStyle)));
    CheckBox1->setChecked(bot.Jumpy == 1);
    SetSlider(TrackBar1, RoundToInt(Real6ToFloat(bot.Skill)));
    SetSlider(TrackBar2, RoundToInt(100 * Real6ToFloat(bot.Accuracy)));
    SetSlider(TrackBar4, RoundToInt(100 * Real6ToFloat(bot.Alertness)));
    SetSlider(TrackBar5, RoundToInt(100 * Real6ToFloat(bot.Camping)));
    SetSlider(TrackBar6, RoundToInt(100 * Real6ToFloat(bot.Strafing)));
}

void BotPanel::StoreBot(botdata& bot) const {
    bot.Face = QStringToText8(Edit1->text());
    bot.Name = QStringToText8(Edit2->text());
    bot.BotClass = QStringToText8(Edit3->text());
    bot.Skin = QStringToText8(Edit4->text());
    bot.Voice = QStringToText8(Edit5->text());
    bot.FavWeapon = QStringToText8(Edit6->text());
    bot.Team = TeamOfEntry(ComboBox1->currentIndex());
    bot.CombatStyle = CombatStyleOfEntry(ComboBox2->currentIndex());
    bot.Jumpy = CheckBox1->isChecked() ? 1 : 0;
    bot.Skill = SkillOfPosition(TrackBar1->value());
    bot.Accuracy = HundredthsOfPosition(TrackBar2->value());
    bot.Alertness = HundredthsOfPosition(TrackBar4->value());
    bot.Camping = HundredthsOfPosition(TrackBar5->value());
    bot.Strafing = HundredthsOfPosition(TrackBar6->value());
}

}  // namespace zandor
