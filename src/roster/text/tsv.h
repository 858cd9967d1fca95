// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandor {

// The lines of a table built into the program, without their LF or CR LF; empty lines left out.
std::vector<std::string_view> TsvLines(std::string_view text);

// The tab-separated fields of one line; a line without a tab is one field.
std::vector<std::string_view> TsvFields(std::string_view line);

// A value as one field of a tab-separated line: a backslash, tab, line feed and carriage
// return become "\\", "\t", "\n" and "\r", so that no value breaks its row or column.
std::string TsvEscaped(std::string_view value);

// The value that TsvEscaped made the text of; nothing for a backslash before anything else.
std::optional<std::string> TsvUnescaped(std::string_view text);

}  // namespace zandor
