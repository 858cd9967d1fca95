// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "roster/fields.h"

namespace zandor {

// "Bot #7": the slot's label, as the companion names it too.
inline QString SlotText(int slot) {
    return QString::fromStdString(SlotLabel(slot));
}

}  // namespace zandor
