// SPDX-License-Identifier: MIT
#pragma once

// Until the window system has been opened, Qt's own messages about it are held back: when it
// cannot be opened (no display, or one that does not answer), Qt would abort with a screen of
// advice and status 134; the player gets one line and status 1 instead.
void HoldBackWindowSystemMessages();

// The window system is open: messages held back are shown and Qt's own handling returns.
void WindowSystemOpened();
