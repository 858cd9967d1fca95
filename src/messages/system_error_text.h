// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <system_error>

namespace zandor {

// The system's own words for an error (UTF-8), in the system's language; empty when it has
// none.
std::string SystemErrorText(std::error_code error);

}  // namespace zandor
