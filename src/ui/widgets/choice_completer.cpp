// SPDX-License-Identifier: MIT
#include "ui/widgets/choice_completer.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include "roster/text/ascii_case.h"
#include "ui/text/held_text.h"

namespace zandor {

namespace {

constexpr int kValueRole = Qt::UserRole;
constexpr int kListPortraitSide = 32;

}  // namespace

ChoiceCompleter::ChoiceCompleter(QLineEdit* edit, ChoiceKind kind, const QLineEdit* skinEdit)
    : QObject(edit), edit_(edit), kind_(kind), skinEdit_(skinEdit) {
    connect(edit_, &QLineEdit::textEdited, this,
            [this](const QString& typed) { Offer(typed, false); });
    edit_->installEventFilter(this);
}

QCompleter& ChoiceCompleter::Completer() {
    if (completer_ == nullptr) {
        model_ = new QStandardItemModel(this);
        completer_ = new QCompleter(this);
        // Not QLineEdit::setCompleter: the box would then take the text of every suggestion
        // the arrow keys pass over. Here the completer only shows the popup and reports a
        // choice.
        completer_->setModel(model_);
        completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        completer_->setCompletionRole(kValueRole);
        completer_->setMaxVisibleItems(12);
        completer_->setWidget(edit_);
        connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
                &ChoiceCompleter::Choose);
    }
    return *completer_;
}

// The face's portrait for the list, or an empty square where the game has none, so that
// every face's text starts in the same place.
QIcon ChoiceCompleter::ListPortrait(const Portraits& portraits, const Choice& face) const {
    const QImage image = portraits.Portrait(face.skin, face.value);
    const qreal ratio = edit_->devicePixelRatioF();
    if (!image.isNull()) {
        return PortraitPixmap(image, kListPortraitSide, ratio);
    }
    QPixmap empty(static_cast<int>(kListPortraitSide * ratio),
                  static_cast<int>(kListPortraitSide * ratio));
    empty.setDevicePixelRatio(ratio);
    empty.fill(Qt::transparent);
    return empty;
}

bool ChoiceCompleter::Matches(const Choice& choice, const std::string& typed,
                              const std::string& skin) const {
    if (choice.kind != kind_) {
        return false;
    }
    if (!skin.empty() && !SameIgnoringCase(choice.skin, skin)) {
        return false;
    }
    return ContainsIgnoringCase(choice.value, typed) ||
           ContainsIgnoringCase(choice.description, typed);
}

void ChoiceCompleter::Offer(const QString& typedText, bool browse) {
    const ChoiceList& choices = choices_ ? choices_() : StockChoices();
    const std::string typed = HeldText(typedText);
    // Faces of the skin in the skin box, when the game has that skin; else all faces.
    std::string skin;
    if (skinEdit_ != nullptr) {
        const std::string skinText = HeldText(skinEdit_->text());
        if (choices.HasValue(ChoiceKind::Skin, skinText)) {
            skin = skinText;
        }
    }
    QAbstractItemView* popup = Popup();  // makes the model too
    model_->clear();
    if (!typed.empty() || browse) {
        for (const Choice& choice : choices.All()) {
            if (Matches(choice, typed, skin)) {
                auto* item =
                    new QStandardItem(ShownText(choice.value) + QStringLiteral("  \u2014  ") +
                                      ShownText(choice.description));
                item->setData(ShownText(choice.value), kValueRole);
                if (portraits_ != nullptr && kind_ == ChoiceKind::Face) {
                    item->setIcon(ListPortrait(*portraits_, choice));
                }
                item->setEditable(false);
                model_->appendRow(item);
            }
        }
    }
    if (model_->rowCount() == 0) {
        popup->hide();
        return;
    }
    QRect below = edit_->rect();
    below.setWidth(std::max(below.width(), popup->sizeHintForColumn(0) +
                                               popup->verticalScrollBar()->sizeHint().width() + 8));
    completer_->complete(below);
    // Nothing is highlighted until the user moves there with the arrow keys.
    popup->setCurrentIndex(QModelIndex());
    popup->selectionModel()->clearSelection();
}

QAbstractItemView* ChoiceCompleter::Popup() {
    QAbstractItemView* popup = Completer().popup();
    if (!popupReady_) {
        popupReady_ = true;
        popup->setObjectName(edit_->objectName() + "Choices");
        popup->setFont(edit_->font());  // a popup is a window of its own
        popup->setIconSize(QSize(kListPortraitSide, kListPortraitSide));
        // Runs before the completer's own filter, which would accept the highlighted
        // suggestion on Tab.
        popup->installEventFilter(this);
    }
    return popup;
}

void ChoiceCompleter::Choose(const QModelIndex& index) {
    const QString value = index.data(kValueRole).toString();
    if (!value.isEmpty()) {
        edit_->setText(value);  // a change like typing: the pending mark turns bold
    }
}

bool ChoiceCompleter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == edit_ && edit_->text().isEmpty()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool down = key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier;
        const bool ctrlSpace =
            key->key() == Qt::Key_Space && key->modifiers() == Qt::ControlModifier;
        if (down || ctrlSpace) {
            Offer(QString(), true);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && completer_ != nullptr &&
        watched == completer_->popup()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            completer_->popup()->hide();
            QKeyEvent forwarded(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(edit_, &forwarded);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zandor
