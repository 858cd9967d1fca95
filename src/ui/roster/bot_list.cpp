// SPDX-License-Identifier: MIT
#include "ui/roster/bot_list.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "ui/library/library_model.h"

namespace zandor {

BotList::BotList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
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

int BotList::DropSlot(int from, int row, bool below, int count) {
    const int insertBefore = row < 0 ? count : row + (below ? 1 : 0);
    return insertBefore > from ? insertBefore - 1 : insertBefore;
}

void BotList::startDrag(Qt::DropActions supportedActions) {
    draggedRow_ = currentRow();
    QListWidget::startDrag(supportedActions);
    draggedRow_ = -1;
}

namespace {

bool FromLibrary(const QDropEvent* event) {
    return event->mimeData()->hasFormat(LibraryModel::kMimeType);
}

}  // namespace

void BotList::dragEnterEvent(QDragEnterEvent* event) {
    if (FromLibrary(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    QListWidget::dragEnterEvent(event);
}

// A library bot goes onto the entry under the pointer, which is selected meanwhile to show it.
void BotList::dragMoveEvent(QDragMoveEvent* event) {
    if (FromLibrary(event)) {
        const bool onEntry = indexAt(event->position().toPoint()).isValid();
        event->setDropAction(Qt::CopyAction);
        event->setAccepted(onEntry);
        return;
    }
    QListWidget::dragMoveEvent(event);
}

// Never the toolkit's own move, which would take the entry out of the list: the window moves
// the bot and relabels the entries.
void BotList::dropEvent(QDropEvent* event) {
    if (FromLibrary(event)) {
        const QList<QByteArray> parts = event->mimeData()->data(LibraryModel::kMimeType).split(' ');
        const QModelIndex index = indexAt(event->position().toPoint());
        event->setDropAction(Qt::CopyAction);
        event->accept();
        if (parts.size() == 2 && index.isValid()) {
            const int bot = parts[0].toInt();
            const int generation = parts[1].toInt();
            const int slot = index.row();
            QMetaObject::invokeMethod(
                this,
                [this, bot, generation, slot] { emit libraryBotDropped(bot, generation, slot); },
                Qt::QueuedConnection);
        }
        return;
    }
    const int from = draggedRow_;
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (from < 0) {
        return;
    }
    const QPoint position = event->position().toPoint();
    const QModelIndex index = indexAt(position);
    const bool below = index.isValid() && position.y() >= visualRect(index).center().y();
    const int to = DropSlot(from, index.isValid() ? index.row() : -1, below, count());
    if (to != from) {
        // After the drag has ended, so that the list is not relabelled under it.
        QMetaObject::invokeMethod(
            this, [this, from, to] { emit botDropped(from, to); }, Qt::QueuedConnection);
    }
}

void BotList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    }
}

void BotList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void BotList::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

}  // namespace zandor
