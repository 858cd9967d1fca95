// SPDX-License-Identifier: MIT
#include "ui/roster/roster_change.h"

#include "ui/roster/roster_document.h"

namespace zandor {

// Keeps whole copies of the roster from before and after a step and hands one to
// RosterDocument::Restore; QUndoStack::push calls redo() at once, so pushing the command also
// makes the change.
RosterChange::RosterChange(RosterDocument& document, const QString& text, RosterContents before,
                           int slotBefore, RosterContents after, int slotAfter)
    : QUndoCommand(text),
      document_(document),
      before_(std::move(before)),
      after_(std::move(after)),
      slotBefore_(slotBefore),
      slotAfter_(slotAfter) {}

void RosterChange::undo() {
    document_.Restore(before_, slotBefore_);
}

void RosterChange::redo() {
    document_.Restore(after_, slotAfter_);
}

}  // namespace zandor
