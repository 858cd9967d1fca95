// SPDX-License-Identifier: MIT
#pragma once

#include <QUndoCommand>

#include "files/roster_file.h"

namespace zandor {

class RosterDocument;

// One step of the roster's history (an accepted bot, a pasted bot, a bot moved, bots dealt,
// the settings changed): the bots and settings before and after it, and the slot to select in
// either state. Undo and redo put a state into the document.
class RosterChange : public QUndoCommand {
public:
    RosterChange(RosterDocument& document, const QString& text, RosterContents before,
                 int slotBefore, RosterContents after, int slotAfter);

    void undo() override;
    void redo() override;

private:
    RosterDocument& document_;
    RosterContents before_;
    RosterContents after_;
    int slotBefore_;
    int slotAfter_;
};

}  // namespace zandor
