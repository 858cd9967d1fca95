// SPDX-License-Identifier: MIT
#pragma once

// The system's list of what it renames and deletes at its next start: pairs of a file's name
// ("\??\C:\..."), then its new name, or an empty one to delete it.
#include <cstddef>
#include <string>
#include <vector>

#include "setup/path_entries.h"

namespace zandor::setup {

// `operations` without the deletes of `files` (full names, without "\??\"), so that a file
// installed again is not deleted at the next start; renames, and the deletes of other files,
// stay in their order. A list that is no list of pairs stays as it is. `removed` counts the
// deletes taken out.
std::vector<std::wstring> WithoutDeletesOf(const std::vector<std::wstring>& operations,
                                           const std::vector<std::wstring>& files,
                                           const SameName& same, std::size_t& removed);

}  // namespace zandor::setup
