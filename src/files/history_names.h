// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace zandor {

// The path's text for an entry: printable ASCII kept, every other byte (line breaks, UTF-8,
// '%') as %XX, so that any path fits one line whatever the file's encoding.
std::string EscapedPath(std::string_view path);
// The path an EscapedPath text names.
std::string UnescapedPath(std::string_view text);

// The name of the folder that keeps the points of the file at fullPath: the start of the
// file's name, so that the player can tell which, and a hash of the whole path (letter case
// ignored where the system ignores it), so that two files of one name keep apart.
std::string HistoryFolderName(const std::string& fullPath);

}  // namespace zandor
