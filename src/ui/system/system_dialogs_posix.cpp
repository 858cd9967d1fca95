// SPDX-License-Identifier: MIT
#include "ui/system/system_dialogs.h"

namespace zandor {

bool UseSystemFileDialogs() {
    return true;  // the desktop's own, where Qt has them
}

}  // namespace zandor
