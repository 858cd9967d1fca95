// SPDX-License-Identifier: MIT
#pragma once

#include <QCompleter>
#include <QLineEdit>
#include <QStandardItemModel>
#include <functional>

#include "roster/choices.h"
#include "ui/roster/portraits.h"

namespace zandor {

// Offers the game's choices of one kind while the user types into a text box: a popup lists
// each matching value with its description (the typed text found anywhere in either, letter
// case ignored). The box stays free text: the popup never changes it by itself, Tab and a
// change of focus accept nothing; arrow keys move in the popup, Enter chooses, Escape closes.
// For faces, only those of the skin in the skin box are offered when that skin is known.
// In an empty box, Down or Ctrl+Space opens the popup with every choice of the kind, so that
// a player can browse them without knowing part of a name.
class ChoiceCompleter : public QObject {
    Q_OBJECT

public:
    ChoiceCompleter(QLineEdit* edit, ChoiceKind kind, const QLineEdit* skinEdit = nullptr);

    // Where the choices to offer come from, asked each time the popup fills (a list read on
    // first need); the stock choices until this is called.
    using ChoiceSource = std::function<const ChoiceList&()>;
    void SetChoices(ChoiceSource choices) { choices_ = std::move(choices); }

    // For faces: the portraits shown beside them in the popup; none until this is called.
    void SetPortraits(const Portraits* portraits) { portraits_ = portraits; }

    // The popup, made on first use so that it costs nothing at start-up.
    QAbstractItemView* Popup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the choices that match the text; for an empty text, all of them when browsing,
    // none otherwise.
    void Offer(const QString& typed, bool browse);
    void Choose(const QModelIndex& index);
    bool Matches(const Choice& choice, const std::string& typed, const std::string& skin) const;
    QIcon ListPortrait(const Portraits& portraits, const Choice& face) const;
    // The completer and its model, made when the box first offers its choices.
    QCompleter& Completer();

    QLineEdit* edit_;
    ChoiceKind kind_;
    const QLineEdit* skinEdit_;
    ChoiceSource choices_;
    const Portraits* portraits_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QCompleter* completer_ = nullptr;
    bool popupReady_ = false;
};

}  // namespace zandor
