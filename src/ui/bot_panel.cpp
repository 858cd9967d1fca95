// SPDX-License-Identifier: MIT
#include "ui/bot_panel.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "roster/control_values.h"
#include "roster/int_text.h"
#include "roster/number_text.h"
#include "ui/single_line_edit.h"
#include "ui/text8.h"

namespace zandor {

namespace {

constexpr int kEditLeft = 80;
constexpr int kEditWidth = 175;
constexpr int kEditHeight = 21;
constexpr int kSliderLeft = 448;
constexpr int kSliderWidth = 200;
constexpr int kSliderHeight = 33;
constexpr int kSliderLabelLeft = 352;
// Beside the Face box: the bot's portrait, as the game shows it, and its frame.
constexpr int kPortraitSide = 64;
constexpr QRect kPortraitFrame{263, 24, kPortraitSide + 2, kPortraitSide + 2};
constexpr int kSliderValueWidth = 40;
constexpr int kLabelLeft = 8;
constexpr int kLabelHeight = 13;

// The field's label in the player's language.
QString FieldLabel(std::size_t field) {
    return QCoreApplication::translate("zandor::BotPanel", kFields[field].label);
}

template <std::size_t N>
QStringList Entries(const std::array<std::string_view, N>& names) {
    QStringList entries;
    for (const std::string_view name : names) {
        entries << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }
    return entries;
}

// Like the text boxes, a slider raises its change signal while a bot is shown (so its value
// label follows); whoever shows a bot clears the mark afterwards.
void SetSlider(QSlider* slider, int position) {
    slider->setValue(std::clamp(position, slider->minimum(), slider->maximum()));
}

// Selects the entry; for -1 (a value no entry stands for) an entry after the list's own ones
// that shows the value's text. `ownEntries` is the number of the list's own entries.
// The value a slider position stores.
Real6 SliderPositionValue(int position, int stepsPerUnit) {
    return stepsPerUnit == 1 ? SkillOfPosition(position) : HundredthsOfPosition(position);
}

// The value the position stands for ("0.47"; the file holds the six-byte real nearest to it,
// which may print with more digits).
QString PositionText(int position, int stepsPerUnit) {
    return QString::fromStdString(
        NumberToFileText(static_cast<WideFloat>(position) / stepsPerUnit));
}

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

// The entry that the user chose, or -1 for the entry that shows the bot's own value.
int ChosenEntry(const QComboBox* comboBox, int ownEntries) {
    const int entry = comboBox->currentIndex();
    return entry < ownEntries ? entry : -1;
}

}  // namespace

BotPanel::BotPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("Panel1");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);

    titleLabel = AddLabel("Label0", tr("Bot"), kLabelLeft, 8);
    faceEdit = AddEdit("Edit1", &botdata::Face, "Label1", 24);
    nameEdit = AddEdit("Edit2", &botdata::Name, "Label2", 48);
    teamList = AddComboBox("ComboBox1", FieldIndex(&botdata::Team), "Label3", 72,
                           Entries(kTeamEntries), kNoTeamEntry);
    classEdit = AddEdit("Edit3", &botdata::BotClass, "Label4", 96);
    skinEdit = AddEdit("Edit4", &botdata::Skin, "Label5", 120);
    voiceEdit = AddEdit("Edit5", &botdata::Voice, "Label6", 144);
    weaponEdit = AddEdit("Edit6", &botdata::FavWeapon, "Label13", 168);
    combatStyleList = AddComboBox("ComboBox2", FieldIndex(&botdata::CombatStyle), "Label9", 192,
                                  Entries(kCombatStyleEntries), 0);

    jumpyBox = new QCheckBox(tr("Jumpy Bot"), this);
    jumpyBox->setObjectName("CheckBox1");
    jumpyBox->setGeometry(8, 216, 97, 17);
    connect(jumpyBox, &QCheckBox::toggled, this, [this] { Edited(FieldIndex(&botdata::Jumpy)); });

    acceptButton = new QPushButton(tr("Accept changes"), this);
    acceptButton->setObjectName("Button1");
    acceptButton->setGeometry(8, 248, 121, 25);
    resetButton = new QPushButton(tr("Reset this bot"), this);
    resetButton->setObjectName("Button2");
    resetButton->setGeometry(136, 248, 121, 25);

    skillSlider = AddSlider("TrackBar1", &botdata::Skill, "Label7", 16, 1, skillValue, 1);
    accuracySlider =
        AddSlider("TrackBar2", &botdata::Accuracy, "Label8", 64, 5, accuracyValue, 100);
    alertnessSlider =
        AddSlider("TrackBar4", &botdata::Alertness, "Label10", 112, 5, alertnessValue, 100);
    campingSlider = AddSlider("TrackBar5", &botdata::Camping, "Label11", 160, 5, campingValue, 100);
    strafingSlider =
        AddSlider("TrackBar6", &botdata::Strafing, "Label12", 208, 5, strafingValue, 100);

    portrait = new QLabel(this);
    portrait->setObjectName("Portrait1");
    portrait->setGeometry(kPortraitFrame);
    portrait->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    portrait->setLineWidth(1);
    portrait->setAlignment(Qt::AlignCenter);
    connect(faceEdit, &QLineEdit::textChanged, this, &BotPanel::ShowPortrait);
    connect(skinEdit, &QLineEdit::textChanged, this, &BotPanel::ShowPortrait);

    completers_ = {new ChoiceCompleter(faceEdit, ChoiceKind::Face, skinEdit),
                   new ChoiceCompleter(classEdit, ChoiceKind::Class),
                   new ChoiceCompleter(skinEdit, ChoiceKind::Skin),
                   new ChoiceCompleter(voiceEdit, ChoiceKind::Voice),
                   new ChoiceCompleter(weaponEdit, ChoiceKind::Weapon)};

    // The panel never shrinks below what it shows: a smaller window scrolls it instead.
    const QRect used = childrenRect();
    setMinimumSize(used.right() + kLabelLeft, used.bottom() + kLabelLeft);

    const QList<QWidget*> chain = FocusChain();
    for (qsizetype i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

void BotPanel::SetChoices(const ChoiceList* choices) {
    for (ChoiceCompleter* completer : completers_) {
        completer->SetChoices(choices);
    }
}

void BotPanel::SetPortraits(const Portraits* portraits) {
    portraits_ = portraits;
    completers_.front()->SetPortraits(portraits);
    ShowPortrait();
}

// The texture's own pixels, scaled without smoothing to the frame, at the screen's own
// resolution; an empty frame where the game shows no portrait.
void BotPanel::ShowPortrait() {
    const QImage image = portraits_ != nullptr
                             ? portraits_->Portrait(QStringToText8(skinEdit->text()),
                                                    QStringToText8(faceEdit->text()))
                             : QImage();
    portrait->setPixmap(image.isNull() ? QPixmap()
                                       : PortraitPixmap(image, kPortraitSide, devicePixelRatioF()));
}

QList<QWidget*> BotPanel::FocusChain() const {
    return {jumpyBox,       faceEdit,        nameEdit,        teamList,
            classEdit,      skinEdit,        voiceEdit,       weaponEdit,
            skillSlider,    accuracySlider,  alertnessSlider, campingSlider,
            strafingSlider, combatStyleList, acceptButton,    resetButton};
}

QLabel* BotPanel::AddLabel(const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->move(left, top);
    label->setFixedHeight(kLabelHeight);
    label->adjustSize();
    return label;
}

void BotPanel::Edited(std::size_t field) {
    edited_.set(field);
    SetMark(true);
}

QLineEdit* BotPanel::AddEdit(const char* name, std::string botdata::*field, const char* labelName,
                             int top) {
    AddLabel(labelName, FieldLabel(FieldIndex(field)), kLabelLeft, top + 8);
    auto* edit = new SingleLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(kEditLeft, top, kEditWidth, kEditHeight);
    // A key whose character the box leaves out reports its text as changed, unchanged: that
    // is no edit.
    connect(edit, &QLineEdit::textChanged, this,
            [this, field, last = QString()](const QString& text) mutable {
                if (text != std::exchange(last, text)) {
                    Edited(FieldIndex(field));
                }
            });
    return edit;
}

QComboBox* BotPanel::AddComboBox(const char* name, std::size_t field, const char* labelName,
                                 int top, const QStringList& entries, int initialEntry) {
    AddLabel(labelName, FieldLabel(field), kLabelLeft, top + 8);
    // A plain drop-down list: it only ever shows one of its entries, the one that is stored.
    // The keyboard picks entries by their first letters and the arrow keys.
    auto* comboBox = new QComboBox(this);
    comboBox->setObjectName(name);
    comboBox->setGeometry(kEditLeft, top, kEditWidth, kEditHeight);
    comboBox->setEditable(false);
    comboBox->addItems(entries);
    comboBox->setCurrentIndex(initialEntry);
    connect(comboBox, &QComboBox::activated, this, [this, field] { Edited(field); });
    return comboBox;
}

QSlider* BotPanel::AddSlider(const char* name, Real6 botdata::*field, const char* labelName,
                             int top, int tickInterval, QLabel*& valueLabel, int stepsPerUnit) {
    const SliderRange range = kFields[FieldIndex(field)].slider.value();
    AddLabel(labelName, FieldLabel(FieldIndex(field)), kSliderLabelLeft, top + 8);
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(name);
    slider->setGeometry(kSliderLeft, top, kSliderWidth, kSliderHeight);
    slider->setRange(range.minimum, range.maximum);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(tickInterval);
    slider->setSingleStep(1);
    slider->setPageStep(2);

    valueLabel = new QLabel(this);
    valueLabel->setObjectName(QString::fromLatin1(name) + "Value");
    valueLabel->setGeometry(kSliderLeft + kSliderWidth + 4, top + 8, kSliderValueWidth,
                            kLabelHeight);
    const auto showValue = [valueLabel, stepsPerUnit](int position) {
        valueLabel->setText(PositionText(position, stepsPerUnit));
    };
    showValue(0);
    slider->setValue(0);
    connect(slider, &QSlider::valueChanged, valueLabel, showValue);
    connect(slider, &QSlider::valueChanged, this, [this, field] { Edited(FieldIndex(field)); });
    sliders_.append({slider, valueLabel, field, stepsPerUnit});
    return slider;
}

void BotPanel::SetMark(bool pending) {
    QFont font = acceptButton->font();
    if (font.bold() != pending) {
        font.setBold(pending);
        acceptButton->setFont(font);
        emit markChanged(pending);
    }
}

// The label shows what the file holds: the position's own text where the position stores
// exactly that value, else the shortest text of the stored value ("1.5" on a slider of whole
// numbers).
void BotPanel::ShowSliderValue(const SliderField& slider, Real6 stored) {
    const int position = slider.slider->value();
    slider.value->setText(SliderPositionValue(position, slider.stepsPerUnit) == stored
                              ? PositionText(position, slider.stepsPerUnit)
                              : QString::fromStdString(ShortestFileText(stored)));
}

void BotPanel::ShowBot(const botdata& bot, int slot) {
    shownSlot_ = slot;
    titleLabel->setText(SlotText(slot));
    titleLabel->adjustSize();
    faceEdit->setText(Text8ToQString(bot.Face));
    nameEdit->setText(Text8ToQString(bot.Name));
    classEdit->setText(Text8ToQString(bot.BotClass));
    skinEdit->setText(Text8ToQString(bot.Skin));
    voiceEdit->setText(Text8ToQString(bot.Voice));
    weaponEdit->setText(Text8ToQString(bot.FavWeapon));
    SelectEntry(teamList, kTeamEntries.size(), TeamEntry(bot.Team),
                QString::fromStdString(IntToText(bot.Team)));
    SelectEntry(combatStyleList, kCombatStyleEntries.size(), CombatStyleEntry(bot.CombatStyle),
                QString::fromStdString(ShortestFileText(bot.CombatStyle)));
    jumpyBox->setChecked(bot.Jumpy != 0);  // the game plays every value but 0 as jumpy
    for (const SliderField& slider : sliders_) {
        const WideFloat value = Real6ToFloat(bot.*slider.field);
        SetSlider(slider.slider, RoundToInt(slider.stepsPerUnit * value));
        ShowSliderValue(slider, bot.*slider.field);
    }
    edited_.reset();
}

void BotPanel::StoreBot(botdata& bot) const {
    const auto store = [&](auto botdata::*field, auto value) {
        if (edited_.test(FieldIndex(field))) {
            bot.*field = value;
        }
    };
    store(&botdata::Face, QStringToText8(faceEdit->text()));
    store(&botdata::Name, QStringToText8(nameEdit->text()));
    store(&botdata::BotClass, QStringToText8(classEdit->text()));
    store(&botdata::Skin, QStringToText8(skinEdit->text()));
    store(&botdata::Voice, QStringToText8(voiceEdit->text()));
    store(&botdata::FavWeapon, QStringToText8(weaponEdit->text()));
    // The entry that shows the bot's own value keeps it.
    if (const int team = ChosenEntry(teamList, kTeamEntries.size()); team >= 0) {
        store(&botdata::Team, TeamOfEntry(team));
    }
    if (const int style = ChosenEntry(combatStyleList, kCombatStyleEntries.size()); style >= 0) {
        store(&botdata::CombatStyle, CombatStyleOfEntry(style));
    }
    store(&botdata::Jumpy, static_cast<std::uint8_t>(jumpyBox->isChecked() ? 1 : 0));
    for (const SliderField& slider : sliders_) {
        store(slider.field, SliderPositionValue(slider.slider->value(), slider.stepsPerUnit));
    }
}

}  // namespace zandor
