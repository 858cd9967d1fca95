// SPDX-License-Identifier: MIT
#include "files/new_user_ini.h"

#include <filesystem>

#include "files/system/utf8_path.h"
#include "roster/text/ascii_case.h"

namespace zandor {

bool IsNewUserIni(const std::string& path) {
    const std::filesystem::path file = Utf8Path(path);
    std::error_code error;
    // symlink_status looks at a link itself, so a link to nowhere still counts as there. A failed
    // query gives file_type::none, not not_found, so the path is then not new either.
    return SameIgnoringCase(Utf8Text(file.filename()), "User.ini") &&
           std::filesystem::symlink_status(file, error).type() ==
               std::filesystem::file_type::not_found;
}

std::optional<std::string> GameDefaultsFor(const std::string& path) {
    if (!IsNewUserIni(path)) {
        return std::nullopt;
    }
    const std::filesystem::path defaults = Utf8Path(path).parent_path() / "DefUser.ini";
    std::error_code error;
    // With the error code, a failed query gives false instead of throwing.
    if (!std::filesystem::is_regular_file(defaults, error)) {
        return std::nullopt;
    }
    return Utf8Text(defaults);
}

}  // namespace zandor
