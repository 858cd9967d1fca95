// SPDX-License-Identifier: MIT
#include "files/file_errors.h"

namespace zandor {

// Keeps only the last part of the path, so the error holds "User.ini" without its folders; `key`
// and `text` are moved, not copied.
EntryError::EntryError(const std::string& path, std::size_t line, std::string key, std::string text,
                       ValueProblem problem)
    : ZandorError("zandor: entry does not convert"),
      fileName_(Utf8Text(Utf8Path(path).filename())),
      line_(line),
      key_(std::move(key)),
      text_(std::move(text)),
      problem_(problem) {}

}  // namespace zandor
