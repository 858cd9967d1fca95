#include "ui/bot_list.h"

#include <QMouseEvent>

namespace zandor {

BotList::BotList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, &BotList::entryChosen);
}

QItemSelectionModel::SelectionFlags BotList::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    if (event == nullptr) {
        return QListWidget::selectionCommand(index, event);  // the program's own change
    }
    if (!index.isValid()) {
        return QItemSelectionModel::NoUpdate;
    }
    // Never a toggle or a deselection: the entry the user points at becomes the selection.
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    return command == QItemSelectionModel::NoUpdate ? command : QItemSelectionModel::ClearAndSelect;
}

void BotList::mousePressEvent(QMouseEvent* event) {
    const QList<QListWidgetItem*> before = selectedItems();
    QListWidget::mousePressEvent(event);
    QListWidgetItem* pressed = itemAt(event->position().toPoint());
    // A press on the entry that is already selected changes no selection, yet it is a choice.
    if (pressed != nullptr && before.size() == 1 && before.front() == pressed &&
        selectedItems() == before && !signalsBlocked()) {
        emit entryChosen();
    }
}

}  // namespace zandor
