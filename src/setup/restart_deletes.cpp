// SPDX-License-Identifier: MIT
#include "setup/restart_deletes.h"

#include <string_view>

namespace zandor::setup {

namespace {

// The name without "\\??\\" and without a backslash at its end (a folder's delete has one).
std::wstring_view Plain(std::wstring_view name) {
    constexpr std::wstring_view kPrefix = L"\\??\\";
    // substr stops at the end of a name shorter than the prefix, which then just compares unequal.
    if (name.substr(0, kPrefix.size()) == kPrefix) {
        name.remove_prefix(kPrefix.size());
    }
    while (name.size() > 1 && name.back() == L'\\') {
        name.remove_suffix(1);
    }
    return name;
}

// `name` must already have gone through Plain; only the names in `files` are stripped here.
bool IsOneOf(std::wstring_view name, const std::vector<std::wstring>& files, const SameName& same) {
    for (const std::wstring& file : files) {
        if (same(name, Plain(file))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::wstring> WithoutDeletesOf(const std::vector<std::wstring>& operations,
                                           const std::vector<std::wstring>& files,
                                           const SameName& same, std::size_t& removed) {
    removed = 0;
    // With an odd count, names and new names cannot be told apart. `removed` stays 0, which
    // KeepFiles takes as nothing to write.
    if (operations.size() % 2 != 0) {
        return operations;
    }
    std::vector<std::wstring> kept;
    kept.reserve(operations.size());
    for (std::size_t i = 0; i < operations.size(); i += 2) {
        const std::wstring& name = operations[i];
        const std::wstring& newName = operations[i + 1];
        // Only an empty new name marks a delete. With x and y both in `files`, the pairs (x,
        // empty), (y, z) lose the first and keep the rename, and `removed` is 1.
        if (newName.empty() && IsOneOf(Plain(name), files, same)) {
            ++removed;
            continue;
        }
        kept.push_back(name);
        kept.push_back(newName);
    }
    return kept;
}

}  // namespace zandor::setup
