// SPDX-License-Identifier: MIT
#include "ui/dialogs/earlier_rosters_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/dialogs/history_texts.h"
#include "ui/text/held_text.h"
#include "ui/text/slot_text.h"

namespace zandor {

namespace {

// A list labelled for the eye and for the screen reader alike.
QLabel* LabelFor(const QString& text, QWidget* list, QWidget* parent) {
    // The "&" in the text marks the access key. With the list as buddy, that key moves the focus
    // to the list.
    auto* label = new QLabel(text, parent);
    label->setBuddy(list);
    // The accessible name leaves out the access key's mark and the colon: "&Bots:" is read as
    // "Bots". The removal works on a copy, so the label keeps both.
    list->setAccessibleName(QString(text).remove('&').remove(':'));
    return label;
}

}  // namespace

// Builds both lists from its own copy of the offer, so the caller's offer need not outlive the
// window. The signals are connected before the newest point is made current: that selection is
// what first runs ShowPoint and fills the bot list.
EarlierRostersDialog::EarlierRostersDialog(const EarlierRostersOffer& offer, QWidget* parent)
    : QDialog(parent), offer_(offer) {
    setObjectName("EarlierRosters");
    setWindowTitle(tr("Earlier rosters of %1").arg(QDir::toNativeSeparators(offer.file)));

    points_ = new QTreeWidget(this);
    points_->setObjectName("RestorePoints");
    points_->setHeaderLabels({tr("Time"), tr("What changed"), tr("Who wrote it")});
    points_->setRootIsDecorated(false);
    points_->setAllColumnsShowFocus(true);
    // Counts down so that the newest point gets row 0, the reverse of the offer's order. With
    // three points, i runs 2, 1, 0. The test comes before the decrement, so the unsigned index
    // never goes below 0 inside the loop, and an empty offer adds no row.
    for (std::size_t i = offer.points.size(); i-- > 0;) {
        const RestorePoint& point = offer.points[i];
        // Each point is described by what it changed from the next older one. Point 0 has no older
        // one to compare with.
        const QString changes =
            i == 0 ? tr("the oldest kept")
                   : HistoryTexts::Changes(offer.points[i - 1].contents, point.contents);
        auto* item = new QTreeWidgetItem(
            {HistoryTexts::Time(point.time), changes, HistoryTexts::Source(point.source)});
        item->setToolTip(1, changes);  // a long list shows whole
        points_->addTopLevelItem(item);
    }
    // The last column would otherwise take the spare width. It goes to the middle column instead,
    // which holds the longest texts.
    points_->header()->setStretchLastSection(false);
    points_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    points_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    points_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    bots_ = new QTreeWidget(this);
    bots_->setObjectName("PointBots");
    bots_->setHeaderLabels({tr("Slot"), tr("Now"), tr("In this roster"), tr("Differs")});
    bots_->setRootIsDecorated(false);
    bots_->setAllColumnsShowFocus(true);
    bots_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // One row for each slot, in slot order: ShowPoint and Restore use the row number as the slot,
    // so this list must not be sorted or filtered.
    for (int slot = 0; slot < BotCount; ++slot) {
        bots_->addTopLevelItem(new QTreeWidgetItem({SlotText(slot)}));
    }

    settings_ = new QLabel(this);
    settings_->setObjectName("PointSettings");

    restoreAll_ = new QPushButton(tr("Restore &all bots and settings"), this);
    restoreAll_->setObjectName("RestoreAll");
    restoreSelected_ = new QPushButton(tr("Restore the &selected bots"), this);
    restoreSelected_->setObjectName("RestoreSelected");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));
    // The action role neither accepts nor rejects the dialog by itself, so the window closes
    // through Restore once a choice is stored.
    buttons->addButton(restoreAll_, QDialogButtonBox::ActionRole);
    buttons->addButton(restoreSelected_, QDialogButtonBox::ActionRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelFor(tr("&Restore points:"), points_, this));
    layout->addWidget(points_, 1);
    layout->addWidget(LabelFor(tr("&Bots:"), bots_, this));
    layout->addWidget(bots_, 2);
    layout->addWidget(settings_);
    layout->addWidget(buttons);

    connect(points_, &QTreeWidget::currentItemChanged, this, [this] { ShowPoint(); });
    // Restoring single bots needs both a current point and at least one selected slot.
    connect(bots_, &QTreeWidget::itemSelectionChanged, this, [this] {
        restoreSelected_->setEnabled(points_->currentItem() != nullptr &&
                                     !bots_->selectedItems().isEmpty());
    });
    connect(restoreAll_, &QPushButton::clicked, this, [this] { Restore(true); });
    connect(restoreSelected_, &QPushButton::clicked, this, [this] { Restore(false); });
    // Close carries the reject role and so ends up here. No choice is stored on this way out, and
    // Choice() stays empty.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    restoreSelected_->setEnabled(false);
    restoreAll_->setEnabled(!offer.points.empty());
    if (!offer.points.empty()) {
        // Row 0 is the newest point. Making it current raises currentItemChanged, which runs
        // ShowPoint.
        points_->setCurrentItem(points_->topLevelItem(0));
    }
    points_->setFocus();
    // Measured in characters and lines, so the window grows with the player's font.
    resize(fontMetrics().averageCharWidth() * 120, fontMetrics().height() * 40);
}

// Compares the current roster with the point selected above. The rows are rewritten in place
// rather than created anew, so the slots the player has selected stay selected while he walks
// through the points.
void EarlierRostersDialog::ShowPoint() {
    const int row = points_->indexOfTopLevelItem(points_->currentItem());
    // Without a current item the index is -1, which PointOfRow must not be given.
    if (row < 0) {
        return;
    }
    const RosterContents& point = offer_.points[PointOfRow(row)].contents;
    for (int slot = 0; slot < BotCount; ++slot) {
        QTreeWidgetItem* item = bots_->topLevelItem(slot);
        const BotData& now = offer_.current.Bots[slot];
        const BotData& then = point.Bots[slot];
        // The verdict comes from comparing the whole BotData, not the two names shown, so a row
        // can be marked although both names are the same.
        const bool differs = !(now == then);
        item->setText(1, ShownText(now.Name));
        item->setText(2, ShownText(then.Name));
        item->setText(3, differs ? tr("differs") : QString());
        // The font is set whether or not the bot differs: the rows are reused, and a bold one must
        // turn plain again when the next point agrees with the current roster.
        QFont font = item->font(0);
        font.setBold(differs);
        for (int column = 0; column < 4; ++column) {
            item->setFont(column, font);
        }
    }
    QStringList settings;
    for (const RosterSetting which : ChangesBetween(offer_.current, point).settings) {
        settings << HistoryTexts::SettingName(which);
    }
    settings_->setText(settings.isEmpty()
                           ? tr("The roster's settings are the same as now.")
                           : tr("Settings that differ from now: %1").arg(settings.join(", ")));
    // A change of point leaves the bot selection alone, so itemSelectionChanged does not fire. The
    // button's state has to be worked out here as well.
    restoreSelected_->setEnabled(!bots_->selectedItems().isEmpty());
}

// Records the choice and closes the window. The caller reads it from Choice() once exec() has
// returned.
void EarlierRostersDialog::Restore(bool whole) {
    const int row = points_->indexOfTopLevelItem(points_->currentItem());
    if (row < 0) {
        return;
    }
    // The choice holds the offer's index, not the row: with three points, row 0 becomes point 2.
    EarlierRosterChoice choice{PointOfRow(row), whole, {}};
    if (!whole) {
        // Slots are gathered in rising order, whatever order they were clicked in: selecting 5 and
        // then 2 gives {2, 5}.
        for (int slot = 0; slot < BotCount; ++slot) {
            if (bots_->topLevelItem(slot)->isSelected()) {
                choice.bots.push_back(slot);
            }
        }
        // With no slot selected the window stays open and no choice is stored.
        if (choice.bots.empty()) {
            return;
        }
    }
    choice_ = choice;
    accept();
}

}  // namespace zandor
