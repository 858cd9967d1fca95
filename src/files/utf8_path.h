#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

}  // namespace zandor
