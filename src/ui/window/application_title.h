// SPDX-License-Identifier: MIT
#pragma once

namespace zandor {

// The application's name as the system knows it (settings, caption of the message boxes).
inline constexpr const char* kApplicationTitle = "Zandor Alpha";

}  // namespace zandor
