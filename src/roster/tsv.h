// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

namespace zandor {

// The lines of a table built into the program, without their LF or CR LF; empty lines left out.
std::vector<std::string_view> TsvLines(std::string_view text);

// The tab-separated fields of one line; a line without a tab is one field.
std::vector<std::string_view> TsvFields(std::string_view line);

}  // namespace zandor
