// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace zandor {

// Paths travel through the program as UTF-8 text. std::filesystem takes a plain std::string
// in the system's 8-bit code page, which on Windows is not UTF-8; these two go through
// char8_t, which means UTF-8 on every system and is copied unchanged where names are bytes.
inline std::filesystem::path Utf8Path(std::string_view text) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

inline std::string Utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

// The path made absolute, with the system's separators (Windows: \\ throughout); as given
// when that fails. A last "." step goes: "." names the current folder itself. A path that
// begins with two separators (Windows: \\server\share, \\?\..., \\.\...) is absolute as it
// is, and named as given.
inline std::string FullPath(const std::string& path) {
    std::filesystem::path given = Utf8Path(path);
    constexpr auto kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
    const auto isSeparator = [](char c) { return c == '/' || c == kSeparator; };
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        return Utf8Text(given.make_preferred());
    }
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(given, error);
    if (error) {
        return path;
    }
    if (full.filename() == ".") {
        full = full.parent_path();
    }
    return Utf8Text(full.make_preferred());
}

// The folder that holds the file the path names: "." for a bare file name.
inline std::string FolderOf(const std::string& path) {
    const std::string folder = Utf8Text(Utf8Path(path).parent_path());
    return folder.empty() ? "." : folder;
}

}  // namespace zandor
