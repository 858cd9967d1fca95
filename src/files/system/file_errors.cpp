// SPDX-License-Identifier: MIT
#include "files/system/file_errors.h"

namespace zandor {

// Builds the error for values that do not convert; `zandor::` is needed because the member
// FullPath() would hide the free function here.
EntryError::EntryError(const std::string& path, std::vector<BadEntry> entries)
    : ZandorError("zandor: entry does not convert"),
      fullPath_(zandor::FullPath(path)),
      entries_(std::move(entries)) {}

// Delegates with a one-element list, so Entries() holds exactly this entry.
EntryError::EntryError(const std::string& path, std::size_t line, std::string key, std::string text,
                       ValueProblem problem)
    : EntryError(path, {{line, std::move(key), std::move(text), problem}}) {}

}  // namespace zandor
