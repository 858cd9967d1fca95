// SPDX-License-Identifier: MIT
#include "setup/path_entries.h"

#include <vector>

namespace zandor::setup {

namespace {

std::wstring_view Bare(std::wstring_view name) {
    if (name.size() >= 2 && name.front() == L'"' && name.back() == L'"') {
        name = name.substr(1, name.size() - 2);
    }
    while (name.size() > 1 && (name.back() == L'\\' || name.back() == L'/')) {
        name.remove_suffix(1);
    }
    return name;
}

// Splits at every ';', quoted or not, and keeps empty entries: "A;;B" gives A, an empty one and B,
// and an empty path gives one empty entry. The views point into `path`.
std::vector<std::wstring_view> Entries(std::wstring_view path) {
    std::vector<std::wstring_view> entries;
    for (;;) {
        const std::size_t end = path.find(L';');
        entries.push_back(path.substr(0, end));
        if (end == std::wstring_view::npos) {
            return entries;
        }
        path.remove_prefix(end + 1);
    }
}

}  // namespace

// An empty entry, or a pair of quotes with nothing inside, names no folder, even when `folder` is
// empty too.
bool EntryNames(std::wstring_view entry, std::wstring_view folder, const SameName& same) {
    const std::wstring_view bare = Bare(entry);
    return !bare.empty() && same(bare, Bare(folder));
}

bool HasEntry(std::wstring_view path, std::wstring_view folder, const SameName& same) {
    for (const std::wstring_view entry : Entries(path)) {
        if (EntryNames(entry, folder, same)) {
            return true;
        }
    }
    return false;
}

// Does not look for an entry already there; ChangePath asks HasEntry first.
std::wstring WithEntry(std::wstring_view path, std::wstring_view folder) {
    if (path.empty()) {
        return std::wstring(folder);
    }
    if (path.back() == L';') {
        return std::wstring(path) + std::wstring(folder) + L";";
    }
    return std::wstring(path) + L";" + std::wstring(folder);
}

std::wstring WithoutEntry(std::wstring_view path, std::wstring_view folder, const SameName& same) {
    // The kept entries joined as they were: one ';' fewer for each entry taken out.
    std::wstring result;
    // An empty `result` cannot stand for "nothing kept yet": taking B out of ";A;B" keeps an empty
    // entry first, and its ';' must still come before A.
    bool first = true;
    for (const std::wstring_view entry : Entries(path)) {
        if (EntryNames(entry, folder, same)) {
            continue;
        }
        if (!first) {
            result += L';';
        }
        result += entry;
        first = false;
    }
    return result;
}

}  // namespace zandor::setup
