// SPDX-License-Identifier: MIT
#pragma once

// The system's PATH as a list of entries separated by ';', changed by whole entries only:
// every other character of it stays as it was.
#include <functional>
#include <string>
#include <string_view>

namespace zandor::setup {

// Whether two names of a folder are the same for the system (Windows ignores letter case).
using SameName = std::function<bool(std::wstring_view, std::wstring_view)>;

// Whether `entry` of a PATH names `folder`: the whole entry, quotes around it and backslashes
// at its end left aside.
bool EntryNames(std::wstring_view entry, std::wstring_view folder, const SameName& same);

// Whether some entry of `path` names `folder`.
bool HasEntry(std::wstring_view path, std::wstring_view folder, const SameName& same);

// `path` with `folder` as its last entry. An empty PATH becomes the folder alone; one that
// ends with ';' keeps that end after the new entry, so that RemoveEntry gives it back exactly.
std::wstring WithEntry(std::wstring_view path, std::wstring_view folder);

// `path` without the entries that name `folder`, each with one ';' beside it; every other
// entry, empty ones too, stays as it was.
std::wstring WithoutEntry(std::wstring_view path, std::wstring_view folder, const SameName& same);

}  // namespace zandor::setup
