// SPDX-License-Identifier: MIT
#pragma once

#include <QListWidget>

namespace zandor {

// The list of the 32 bots. The user's own clicks and keys always leave one entry selected: a
// click on the empty area below the entries or a Ctrl+click on the selected one changes
// nothing. `entryChosen` is raised whenever the user selects an entry with the mouse or the
// keyboard, also when it is the entry already selected; never for the program's own changes
// made while the list's signals are blocked. An entry dragged to another place raises
// `botDropped`; moving the bot is left to the window, so that it can be undone. A bot of the
// library dropped onto an entry raises `libraryBotDropped`.
class BotList : public QListWidget {
    Q_OBJECT

public:
    explicit BotList(QWidget* parent = nullptr);

    // The slot a bot dragged from `from` goes to when dropped at `row` (the entry under the
    // pointer, or the entry count below the last one), `below` telling which half of it.
    static int DropSlot(int from, int row, bool below, int count);

signals:
    void entryChosen();
    // The user dragged the bot of one slot to another; the list itself changes nothing.
    void botDropped(int from, int to);
    // A bot of the library was dropped onto the entry of `slot`: its index in the library and
    // the library's generation, as the drag carried them.
    void libraryBotDropped(int libraryBot, int generation, int slot);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The keyboard focus shows as a frame around the whole list, in the highlight colour.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int draggedRow_ = -1;  // the entry being dragged, while a drag from this list is on
};

}  // namespace zandor
