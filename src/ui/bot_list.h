#pragma once

#include <QListWidget>

namespace zandor {

// The list of the 32 bots. The user's own clicks and keys always leave one entry selected: a
// click on the empty area below the entries or a Ctrl+click on the selected one changes
// nothing. `entryChosen` is raised whenever the user selects an entry with the mouse or the
// keyboard, also when it is the entry already selected; never for the program's own changes
// made while the list's signals are blocked.
class BotList : public QListWidget {
    Q_OBJECT

public:
    explicit BotList(QWidget* parent = nullptr);

signals:
    void entryChosen();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace zandor
