#pragma once

#include <QUndoCommand>
#include <functional>

#include "roster/botdata.h"

namespace zandor {

// One step of the roster's history (an accepted bot, a pasted bot, a bot moved): the table
// before and after it, and the slot to select in either state. Undo and redo hand a state to
// `show`, which puts it into the roster and on the screen.
class RosterChange : public QUndoCommand {
public:
    using Show = std::function<void(const BotTable& bots, int selectedSlot)>;

    RosterChange(const QString& text, BotTable before, int slotBefore, BotTable after,
                 int slotAfter, Show show);

    void undo() override { show_(before_, slotBefore_); }
    void redo() override { show_(after_, slotAfter_); }

private:
    BotTable before_;
    BotTable after_;
    int slotBefore_;
    int slotAfter_;
    Show show_;
};

}  // namespace zandor
