// SPDX-License-Identifier: MIT
#pragma once

#include <QUndoCommand>

#include "roster/bot_data.h"

namespace zandor {

class RosterDocument;

// One step of the roster's history (an accepted bot, a pasted bot, a bot moved): the table
// before and after it, and the slot to select in either state. Undo and redo put a state into
// the document.
class RosterChange : public QUndoCommand {
public:
    RosterChange(RosterDocument& document, const QString& text, BotTable before, int slotBefore,
                 BotTable after, int slotAfter);

    void undo() override;
    void redo() override;

private:
    RosterDocument& document_;
    BotTable before_;
    BotTable after_;
    int slotBefore_;
    int slotAfter_;
};

}  // namespace zandor
