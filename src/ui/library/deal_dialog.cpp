// SPDX-License-Identifier: MIT
#include "ui/library/deal_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "roster/deal.h"
#include "roster/slot_list.h"
#include "ui/text/slot_text.h"
#include "ui/window/application_title.h"

namespace zandor {

namespace {

// Turns a DealOffer into widgets the player can change and reads them back as a DealChoice. The
// constructor fills the widgets, connects them to Check and runs it once at the end, so that
// message and button fit the first values. Check and Choice share two parsers, ReadSlotList and
// SeedOf, so that the Deal button is enabled only while Choice has something to give. Nothing
// parsed is stored: Choice reads the widgets anew at each call.
std::optional<std::uint64_t> SeedOf(const QString& text) {
    bool ok = false;
    // Base 10 is fixed, so "0x10" is refused instead of read as 16. An empty text or a number past
    // 64 bits, such as 18446744073709551616, leaves `ok` false.
    const qulonglong seed = text.trimmed().toULongLong(&ok, 10);
    return ok ? std::optional<std::uint64_t>(seed) : std::nullopt;
}

}  // namespace

DealDialog::DealDialog(const DealOffer& offer, QWidget* parent) : QDialog(parent), offer_(offer) {
    setObjectName("DealDialog");
    setWindowTitle(tr("Deal from library — %1").arg(QString::fromLatin1(kApplicationTitle)));
    auto* column = new QVBoxLayout(this);

    auto* slotBox = new QGroupBox(tr("Slots to fill"), this);
    auto* slotColumn = new QVBoxLayout(slotBox);
    // The three buttons exclude one another because slotBox is the parent of each; the third lying
    // in a row layout of its own changes nothing in that.
    allSlots_ = new QRadioButton(tr("&All 32 slots"), slotBox);
    selectedSlot_ = new QRadioButton(
        offer.selectedSlot >= 0 ? tr("The &selected slot (%1)").arg(SlotText(offer.selectedSlot))
                                : tr("The &selected slot"),
        slotBox);
    // Choice takes offer_.selectedSlot without looking at it; disabling the button while it is -1
    // keeps -1 out of the slots to fill.
    selectedSlot_->setEnabled(offer.selectedSlot >= 0);
    listedSlots_ = new QRadioButton(tr("&These slots:"), slotBox);
    slotList_ = new QLineEdit(QStringLiteral("0-7"), slotBox);
    slotList_->setObjectName("DealSlotList");
    slotList_->setAccessibleName(tr("Slots to fill, such as 0-7,12"));
    slotList_->setToolTip(tr("Slots 0 to 31: single ones and ranges, such as 0-7,12"));
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(listedSlots_);
    listRow->addWidget(slotList_, 1);
    slotColumn->addWidget(allSlots_);
    slotColumn->addWidget(selectedSlot_);
    slotColumn->addLayout(listRow);
    allSlots_->setChecked(true);
    column->addWidget(slotBox);

    // The filter's text goes in with the last arg(), so that a "%1" typed into the filter is not
    // taken for a place to fill.
    filteredOnly_ = new QCheckBox(offer.filter.isEmpty()
                                      ? tr("Only the bots the library's &filter shows")
                                      : tr("Only the %1 bots the library's &filter shows (\"%2\")")
                                            .arg(offer.filteredBots)
                                            .arg(offer.filter),
                                  this);
    filteredOnly_->setObjectName("DealFilteredOnly");
    filteredOnly_->setEnabled(!offer.filter.isEmpty());
    filteredOnly_->setChecked(!offer.filter.isEmpty());
    column->addWidget(new QLabel(
        tr("Bots in the library: %1. No name comes twice in the roster.").arg(offer.libraryBots),
        this));
    column->addWidget(filteredOnly_);

    auto* seedRow = new QHBoxLayout;
    auto* seedLabel = new QLabel(tr("S&eed:"), this);
    seed_ = new QLineEdit(QString::number(offer.seed), this);
    seed_->setObjectName("DealSeed");
    seed_->setToolTip(tr("The same seed deals the same bots from the same library"));
    seedLabel->setBuddy(seed_);
    auto* newSeed = new QPushButton(tr("&New seed"), this);
    // setText emits textChanged, which runs Check: a new seed also clears the message about a bad
    // one.
    connect(newSeed, &QPushButton::clicked, this,
            [this] { seed_->setText(QString::number(FreshSeed())); });
    seedRow->addWidget(seedLabel);
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(newSeed);
    column->addLayout(seedRow);

    problem_ = new QLabel(this);
    problem_->setObjectName("DealProblem");
    column->addWidget(problem_);

    auto* buttons = new QDialogButtonBox(this);
    dealButton_ = buttons->addButton(tr("&Deal"), QDialogButtonBox::AcceptRole);
    dealButton_->setObjectName("DealButton");
    buttons->addButton(QCoreApplication::translate("zandor::MessageQuestions", "&Cancel"),
                       QDialogButtonBox::RejectRole);
    // Accepting checks nothing itself; the disabled Deal button is what holds back a choice that
    // does not parse.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);

    for (QRadioButton* button : {allSlots_, selectedSlot_, listedSlots_}) {
        connect(button, &QRadioButton::toggled, this, &DealDialog::Check);
    }
    connect(slotList_, &QLineEdit::textChanged, this, &DealDialog::Check);
    // textEdited comes from the user's typing, not from setText, so only typing into the list
    // chooses its button.
    connect(slotList_, &QLineEdit::textEdited, this, [this] { listedSlots_->setChecked(true); });
    connect(seed_, &QLineEdit::textChanged, this, &DealDialog::Check);
    Check();
}

std::optional<DealChoice> DealDialog::Choice() const {
    DealChoice choice;
    if (allSlots_->isChecked()) {
        choice.slotsToFill = AllSlots();
    } else if (selectedSlot_->isChecked()) {
        choice.slotsToFill = {offer_.selectedSlot};
    } else {
        const std::optional<std::vector<int>> listed =
            ReadSlotList(slotList_->text().toStdString());
        if (!listed) {
            return std::nullopt;
        }
        choice.slotsToFill = *listed;
    }
    const std::optional<std::uint64_t> seed = SeedOf(seed_->text());
    if (!seed) {
        return std::nullopt;
    }
    choice.seed = *seed;
    choice.filteredOnly = filteredOnly_->isChecked();
    return choice;
}

void DealDialog::Check() {
    QString problem;
    // The list counts only while its button is chosen: a half-typed "0-" does not stop a deal into
    // all slots. The slots come first, so with both texts wrong the seed's message waits.
    if (listedSlots_->isChecked() && !ReadSlotList(slotList_->text().toStdString())) {
        problem = tr("The slots are no list of slots 0 to 31 such as 0-7,12.");
    } else if (!SeedOf(seed_->text())) {
        problem = tr("The seed is no whole number from 0 to 18446744073709551615.");
    }
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
    dealButton_->setEnabled(problem.isEmpty());
}

}  // namespace zandor
