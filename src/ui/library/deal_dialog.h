// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <optional>

#include "ui/library/deal_choice.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zandor {

// "Deal from library": which slots to fill (all, the selected one, or a list such as 0-7,12),
// whether only the bots the library's filter shows are drawn, and the seed, which the player
// may write down or type to deal the same bots again.
class DealDialog : public QDialog {
    Q_OBJECT

public:
    DealDialog(const DealOffer& offer, QWidget* parent);

    // What the dialog shows now; nothing while the slots or the seed are no valid text.
    std::optional<DealChoice> Choice() const;

private:
    void Check();

    DealOffer offer_;
    QRadioButton* allSlots_;
    QRadioButton* selectedSlot_;
    QRadioButton* listedSlots_;
    QLineEdit* slotList_;
    QCheckBox* filteredOnly_;
    QLineEdit* seed_;
    QLabel* problem_;
    QPushButton* dealButton_;
};

}  // namespace zandor
