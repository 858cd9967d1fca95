/*
 * Sets up one undoable roster step from the bot tables and slots before and after it.
 */
#include "ui/roster_change.h"

namespace zandor {

RosterChange::RosterChange(const QString& text, BotTable before, int slotBefore, BotTable after,
                           int slotAfter, Show show)
    : QUndoCommand(text),
      before_(std::move(before)),
      after_(std::move(after)),
      slotBefore_(slotBefore),
      slotAfter_(slotAfter),
      show_(std::move(show)) {}

}  // namespace zandor
