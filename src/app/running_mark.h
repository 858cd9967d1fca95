// SPDX-License-Identifier: MIT
#pragma once

// Marks the program as running for as long as the process lives, so that the Windows
// uninstaller can ask the player to close it before it removes its files.
void MarkRunning();
