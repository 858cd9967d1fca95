// SPDX-License-Identifier: MIT
#include "ui/roster/bot_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "messages/game_name_message.h"
#include "roster/control_values.h"
#include "roster/numbers/number_text.h"
#include "roster/text/game_name_notes.h"
#include "ui/dialogs/error_box.h"
#include "ui/roster/panel_fields.h"
#include "ui/roster/panel_places.h"
#include "ui/roster/portraits.h"
#include "ui/roster/roster_settings_bar.h"
#include "ui/text/held_text.h"
#include "ui/text/slot_text.h"
#include "ui/widgets/choice_completer.h"
#include "ui/widgets/named_combo_box.h"
#include "ui/widgets/single_line_edit.h"
#include "ui/widgets/value_slider.h"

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

}  // namespace

BotPanel::BotPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("Panel1");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);

    titleLabel_ = AddLabel(this, "Label0", tr("Bot"), kLabelLeft, 8);
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        AddControl(field);
    }

    // Each button's tooltip names its key: "%1" is where the mnemonic's key goes.
    const auto addButton = [this](const char* name, const QString& text, int left,
                                  const QString& tip) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setGeometry(left, 248, 121, 25);
        button->setToolTip(
            tip.arg(QKeySequence::mnemonic(text).toString(QKeySequence::NativeText)));
        return button;
    };
    acceptButton_ = addButton("Button1", tr("Acce&pt changes"), 8,
                              tr("Store the edits into the bot (%1, or Enter in a text box)"));
    connect(acceptButton_, &QPushButton::clicked, this, &BotPanel::acceptClicked);
    resetButton_ = addButton("Button2", tr("Reset th&is bot"), 136,
                             tr("Show the bot as it is stored, dropping the edits (%1)"));
    connect(resetButton_, &QPushButton::clicked, this, &BotPanel::resetClicked);

    // Under the Skills label: the level the game plays the bot at.
    const std::size_t skills = FieldIndex(&BotData::Skill);
    playsAs_ = new QLabel(this);
    playsAs_->setObjectName("PlaysAs1");
    playsAs_->setWordWrap(true);
    playsAs_->setGeometry(kSliderLabelLeft, PlaceTop(skills) + 22,
                          kSliderLeft - kSliderLabelLeft - 4, 2 * kLabelHeight + 2);
    playsAs_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ShowPlayingSkill();

    // Under the buttons: how the game changes the name in the Name box.
    nameBox_ = static_cast<QLineEdit*>(controls_[FieldIndex(&BotData::Name)]);
    nameNote_ = new QLabel(this);
    nameNote_->setObjectName("NameNote1");
    nameNote_->setWordWrap(true);
    nameNote_->setTextFormat(Qt::PlainText);  // it quotes the name
    nameNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    nameNote_->setGeometry(kLabelLeft, 280, kSliderLeft + kSliderWidth - kLabelLeft,
                           3 * kLabelHeight + 4);
    connect(nameBox_, &QLineEdit::textChanged, this, &BotPanel::ShowNameNote);

    portrait_ = new QLabel(this);
    portrait_->setObjectName("Portrait1");
    portrait_->setGeometry(kPortraitFrame);
    portrait_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    portrait_->setLineWidth(1);
    portrait_->setAlignment(Qt::AlignCenter);

    // The text boxes offer the game's choices; the Face box those of the skin in the Skin box,
    // with their portraits.
    const auto boxOf = [this](ChoiceKind kind) {
        const auto found = std::find_if(kFields.begin(), kFields.end(),
                                        [&](const Field& row) { return row.choice == kind; });
        return static_cast<QLineEdit*>(
            controls_[static_cast<std::size_t>(found - kFields.begin())]);
    };
    faceBox_ = boxOf(ChoiceKind::Face);
    skinBox_ = boxOf(ChoiceKind::Skin);
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        if (const auto choice = kFields[field].choice) {
            auto* completer =
                new ChoiceCompleter(static_cast<QLineEdit*>(controls_[field]), *choice,
                                    *choice == ChoiceKind::Face ? skinBox_ : nullptr);
            completers_.append(completer);
            if (*choice == ChoiceKind::Face) {
                faceCompleter_ = completer;
            }
        }
    }
    connect(faceBox_, &QLineEdit::textChanged, this, &BotPanel::ShowPortrait);
    connect(skinBox_, &QLineEdit::textChanged, this, &BotPanel::ShowPortrait);

    ScaleToFont();
    // The panel never shrinks below what it shows: a smaller window scrolls it instead.
    const QRect used = childrenRect();
    setMinimumSize(used.right() + kLabelLeft, used.bottom() + kLabelLeft);

    const QList<QWidget*> chain = FocusChain();
    for (qsizetype i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

void BotPanel::AddControl(std::size_t field) {
    const Field& row = kFields[field];
    const PanelPlace& place = PlaceOf(field);
    QWidget* control = row.entries  ? AddEntryList(field, PlaceTop(field))
                       : row.slider ? AddSlider(field, PlaceTop(field))
                       : row.byte   ? AddCheckBox(field, PlaceTop(field))
                                    : AddTextBox(field, PlaceTop(field));
    control->setObjectName(place.controlName);
    controls_[field] = control;
}

void BotPanel::SetFileEncoding(TextEncoding encoding) {
    for (QWidget* control : controls_) {
        if (auto* box = qobject_cast<SingleLineEdit*>(control)) {
            box->SetFileEncoding(encoding);
        }
    }
}

QWidget* BotPanel::AddTextBox(std::size_t field, int top) {
    auto* box = new SingleLineEdit(this);
    AddBuddyLabel(PlaceOf(field), box, kLabelLeft, top + 8);
    box->installEventFilter(this);
    box->setGeometry(kEditLeft, top, kEditWidth, kEditHeight);
    // A key whose character the box leaves out reports its text as changed, unchanged: that
    // is no edit.
    connect(box, &QLineEdit::textChanged, this,
            [this, field, last = QString()](const QString& text) mutable {
                if (text != std::exchange(last, text)) {
                    Edited(field);
                }
            });
    return box;
}

QWidget* BotPanel::AddEntryList(std::size_t field, int top) {
    const EntryList& list = *kFields[field].entries;
    // A plain drop-down list: it only ever shows one of its entries, the one that is stored.
    // The keyboard picks entries by their first letters and the arrow keys.
    auto* comboBox = new NamedComboBox(this);
    AddBuddyLabel(PlaceOf(field), comboBox, kLabelLeft, top + 8);
    comboBox->setGeometry(kEditLeft, top, kEditWidth, kEditHeight);
    comboBox->setEditable(false);
    comboBox->addItems(EntryNames(list));
    connect(comboBox, &QComboBox::activated, this, [this, field] { Edited(field); });
    return comboBox;
}

QWidget* BotPanel::AddCheckBox(std::size_t field, int top) {
    auto* box = new QCheckBox(Translated(PlaceOf(field).text), this);
    box->setAccessibleName(SpokenName(PlaceOf(field)));
    box->setGeometry(kLabelLeft, top, 97, 17);
    connect(box, &QCheckBox::toggled, this, [this, field] { Edited(field); });
    return box;
}

QWidget* BotPanel::AddSlider(std::size_t field, int top) {
    const SliderRange range = *kFields[field].slider;
    const PanelPlace& place = PlaceOf(field);
    auto* slider = new ValueSlider(range, this);
    AddBuddyLabel(place, slider, kSliderLabelLeft, top + 8);
    slider->setGeometry(kSliderLeft, top, kSliderWidth, kSliderHeight);
    slider->setRange(range.minimum, range.maximum);
    slider->setTickPosition(QSlider::TicksBelow);
    // A tick for every whole number, or for every twentieth.
    slider->setTickInterval(range.stepsPerUnit == 1 ? 1 : 5);
    slider->setSingleStep(1);
    slider->setPageStep(2);

    auto* valueLabel = new QLabel(this);
    valueLabel->setObjectName(QString::fromLatin1(place.controlName) + "Value");
    valueLabel->setGeometry(kSliderLeft + kSliderWidth + 4, top + 8, kSliderValueWidth,
                            kLabelHeight);
    sliderValues_[field] = valueLabel;
    controls_[field] = slider;
    const auto showPosition = [this, field, range](int position) {
        ShowSliderText(field, PositionText(range, position),
                       static_cast<double>(position) / range.stepsPerUnit);
    };
    showPosition(0);
    slider->setValue(0);
    connect(slider, &QSlider::valueChanged, this, showPosition);
    connect(slider, &QSlider::valueChanged, this, [this, field] { Edited(field); });
    return slider;
}

// The layout is drawn for the design font; a larger font (the desktop's, as the window
// follows it) moves and widens every control by the same factor, so that nothing is cut off.
// A label takes the width of its text in the font.
void BotPanel::ScaleToFont() {
    const double scale = font().pointSizeF() / kDesignPointSize;
    if (scale <= 1.0) {
        return;
    }
    const auto scaled = [scale](int length) {
        return static_cast<int>(std::lround(length * scale));
    };
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = child->geometry();
        if (child->property("widthOfText").toBool()) {
            child->setFixedHeight(scaled(g.height()));
            child->move(scaled(g.x()), scaled(g.y()));
            child->adjustSize();
        } else {
            child->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()), scaled(g.height()));
        }
    }
}

void BotPanel::SetChoices(const std::function<const ChoiceList&()>& choices) {
    for (ChoiceCompleter* completer : completers_) {
        completer->SetChoices(choices);
    }
}

void BotPanel::SetPortraits(const Portraits* portraits) {
    portraits_ = portraits;
    faceCompleter_->SetPortraits(portraits);
    ShowPortrait();
}

// The texture's own pixels, scaled without smoothing to the frame, at the screen's own
// resolution; an empty frame where the game shows no portrait.
void BotPanel::ShowPortrait() {
    const QImage image = portraits_ != nullptr ? portraits_->Portrait(HeldText(skinBox_->text()),
                                                                      HeldText(faceBox_->text()))
                                               : QImage();
    portrait_->setPixmap(
        image.isNull() ? QPixmap() : PortraitPixmap(image, kPortraitSide, devicePixelRatioF()));
    portrait_->setAccessibleName(image.isNull() ? tr("No portrait")
                                                : tr("Portrait of %1").arg(faceBox_->text()));
}

QList<QWidget*> BotPanel::FocusChain() const {
    QList<QWidget*> chain(static_cast<qsizetype>(kFields.size()));
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        chain[TabPosition(field)] = controls_[field];
    }
    return chain << acceptButton_ << resetButton_;
}

// A key that a choice popup chose with reaches the box without passing here: the popup takes
// the keys while it is open and hands the box its Enter directly.
bool BotPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (enter && modifiers == Qt::NoModifier && acceptButton_->isEnabled()) {
            emit acceptClicked();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void BotPanel::SetButtonsEnabled(bool enabled) {
    acceptButton_->setEnabled(enabled);
    resetButton_->setEnabled(enabled);
}

void BotPanel::Edited(std::size_t field) {
    edited_.set(field);
    SetPendingEdits(true);
}

void BotPanel::SetPendingEdits(bool pending) {
    if (std::exchange(pendingEdits_, pending) != pending) {
        QFont font = acceptButton_->font();
        font.setBold(pending);
        acceptButton_->setFont(font);
        emit pendingEditsChanged(pending);
    }
}

// The label shows what the file holds: the position's own text where the position stores
// exactly that value, else the shortest text of the stored value ("1.5" on a slider of whole
// numbers).
void BotPanel::ShowSliderValue(std::size_t field, Real6 stored) {
    const SliderRange range = *kFields[field].slider;
    const int position = static_cast<QSlider*>(controls_[field])->value();
    ShowSliderText(field,
                   ValueOfPosition(range, position) == stored
                       ? PositionText(range, position)
                       : QString::fromStdString(ShortestDecimalText(stored, DecimalSign())),
                   static_cast<double>(Real6ToFloat(stored)));
}

// The label may cut a long value ("-2.333333"): its tooltip and the slider's description give
// it in full, and the slider tells a screen reader the same text.
void BotPanel::ShowSliderText(std::size_t field, const QString& text, double value) {
    QLabel* label = sliderValues_[field];
    label->setText(text);
    label->setToolTip(text);
    auto* slider = static_cast<ValueSlider*>(controls_[field]);
    slider->setAccessibleDescription(text);
    slider->SetShownValue(text, value);
    if (kFields[field].number == &BotData::Skill) {
        shownSkill_ = value;
        ShowPlayingSkill();
    }
}

void BotPanel::SetBaseSkill(std::uint8_t difficulty) {
    baseSkill_ = difficulty;
    ShowPlayingSkill();
}

void BotPanel::ShowPlayingSkill() {
    if (playsAs_ == nullptr) {
        return;  // the sliders are made before the label
    }
    const int level = SkillLevelOf(static_cast<WideFloat>(baseSkill_) + shownSkill_);
    playsAs_->setText(tr("plays as %1").arg(SkillLevelName(level)));
    playsAs_->setToolTip(
        tr("The roster's difficulty (%1) plus the bot's skills").arg(SkillLevelName(baseSkill_)));
    // A screen reader hears it with the Skills slider's value.
    const std::size_t skills = FieldIndex(&BotData::Skill);
    controls_[skills]->setAccessibleDescription(sliderValues_[skills]->text() +
                                                QStringLiteral("; ") + playsAs_->text());
}

void BotPanel::SetRosterNames(std::vector<std::string> names) {
    rosterNames_ = std::move(names);
    ShowNameNote();
}

// The roster's names with the one typed in the box for the shown slot's; the screen reader
// hears the note with the Name box.
void BotPanel::ShowNameNote() {
    if (nameNote_ == nullptr) {
        return;
    }
    QString text;
    if (shownSlot_ >= 0 && static_cast<std::size_t>(shownSlot_) < rosterNames_.size()) {
        std::vector<std::string> names = rosterNames_;
        names[static_cast<std::size_t>(shownSlot_)] = HeldText(nameBox_->text());
        const GameNameNote note = GameNameNotes(names)[static_cast<std::size_t>(shownSlot_)];
        text = QString::fromStdString(GameNameMessage(note, PlayerTranslation()));
    }
    nameNote_->setText(text);
    nameBox_->setAccessibleDescription(text);
}

void BotPanel::ShowBot(const BotData& bot, int slot) {
    shownSlot_ = slot;
    titleLabel_->setText(SlotText(slot));
    titleLabel_->adjustSize();
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        ShowField(field, bot);
    }
    edited_.reset();
    ClearPendingEdits();
    ShowNameNote();
}

// Filling a control raises its change signal like an edit (so a slider's value label
// follows); ShowBot forgets those edits afterwards.
void BotPanel::ShowField(std::size_t field, const BotData& bot) {
    const Field& row = kFields[field];
    QWidget* control = controls_[field];
    if (row.entries) {
        SelectEntry(static_cast<QComboBox*>(control), OwnEntries(*row.entries),
                    row.entries->entryOf(bot), ValueText(row, bot));
    } else if (row.slider) {
        static_cast<QSlider*>(control)->setValue(PositionOfValue(*row.slider, bot.*row.number));
        ShowSliderValue(field, bot.*row.number);
    } else if (row.byte != nullptr) {
        // The game plays every value but 0 as checked.
        static_cast<QCheckBox*>(control)->setChecked(bot.*row.byte != 0);
    } else {
        static_cast<QLineEdit*>(control)->setText(ShownText(bot.*row.text));
    }
}

void BotPanel::StoreBot(BotData& bot) const {
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        if (edited_.test(field)) {
            StoreField(field, bot);
        }
    }
}

void BotPanel::StoreField(std::size_t field, BotData& bot) const {
    const Field& row = kFields[field];
    const QWidget* control = controls_[field];
    if (row.entries) {
        // The entry that shows the bot's own value keeps it.
        const int entry = static_cast<const QComboBox*>(control)->currentIndex();
        if (entry < OwnEntries(*row.entries)) {
            row.entries->store(entry, bot);
        }
    } else if (row.slider) {
        bot.*row.number =
            ValueOfPosition(*row.slider, static_cast<const QSlider*>(control)->value());
    } else if (row.byte != nullptr) {
        bot.*row.byte = static_cast<const QCheckBox*>(control)->isChecked() ? 1 : 0;
    } else {
        bot.*row.text = HeldText(static_cast<const QLineEdit*>(control)->text());
    }
}

}  // namespace zandor
