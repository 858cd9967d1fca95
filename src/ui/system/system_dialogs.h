// SPDX-License-Identifier: MIT
#pragma once

namespace zandor {

// Whether the file dialogs are the system's own. Not under Wine: after its dialog closes the
// window system leaves the keyboard with no window, so keys do nothing until a click; Qt's
// dialog gives it back.
bool UseSystemFileDialogs();

}  // namespace zandor
