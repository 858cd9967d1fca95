// SPDX-License-Identifier: MIT
#include "files/history_names.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "files/system/utf8_path.h"
#include "roster/text/ascii_case.h"

namespace zandor {

namespace {

// A folder's name keeps this much of the file's name, so that the player can tell which.
constexpr std::size_t kMaxNameInFolder = 48;

// FNV-1a over the path, letter case folded where the system ignores it.
std::uint64_t PathHash(std::string_view path) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : path) {
#ifdef _WIN32
        c = FoldLetter(c);
#endif
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

// The start of the name, cut at a whole UTF-8 character.
std::string NameStart(std::string name) {
    if (name.size() > kMaxNameInFolder) {
        std::size_t cut = kMaxNameInFolder;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        name.resize(cut);
    }
    return name;
}

}  // namespace

std::string EscapedPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '%') {
            text += c;
        } else {
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        }
    }
    return text;
}

std::string UnescapedPath(std::string_view text) {
    std::string path;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned value = 0;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr ==
                text.data() + i + 3) {
            path += static_cast<char>(value);
            i += 2;
        } else {
            path += text[i];
        }
    }
    return path;
}

std::string HistoryFolderName(const std::string& fullPath) {
    char hash[20];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(PathHash(fullPath)));
    std::string name = NameStart(Utf8Text(Utf8Path(fullPath).filename()));
    // A name the system would not take as a folder's stays out.
    if (name.empty() || name == "." || name == "..") {
        name = "roster";
    }
    return name + " " + hash;
}

}  // namespace zandor
