// SPDX-License-Identifier: MIT
// zandor-setup-helper: what the installer and the uninstaller do to the system's registry that
// their own language could only do through strings of 1,024 characters. Each value is read and
// written whole, through the registry's calls, and changed by whole entries only; a change that
// cannot be made safely is not made, and the exit code says why (the installer words it).
//
//   zandor-setup-helper path-add FOLDER      the folder as the last entry of the system's PATH
//   zandor-setup-helper path-remove FOLDER   every entry that names the folder taken out
//   zandor-setup-helper keep-files FOLDER LIST
//       the deletes left for the next start of Windows taken back for FOLDER, and for each file
//       and folder of LIST (a UTF-8 text, one name inside FOLDER a line)
#include <windows.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "setup/path_entries.h"
#include "setup/restart_deletes.h"

namespace {

using zandor::setup::SameName;

// The exit codes; zandor.nsi knows them by number.
enum Exit : int {
    kChanged = 0,
    kNothingToDo = 1,  // the entry is already there, or not there to take out
    kTooLong = 2,      // the PATH with the entry would pass the system's limit
    kNotText = 3,      // the value is not text: left as it is
    kFailed = 4,       // the registry refused, or the command line is wrong
};

constexpr wchar_t kEnvironmentKey[] =
    L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr wchar_t kSessionManagerKey[] = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager";
constexpr wchar_t kRestartOperations[] = L"PendingFileRenameOperations";
// A variable of the environment holds at most 32,767 characters with its ending NUL.
constexpr std::size_t kMaxVariableLength = 32766;

bool SameForWindows(std::wstring_view a, std::wstring_view b) {
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                  static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

class Key {
public:
    explicit Key(const wchar_t* name) {
        if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, name, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key_) !=
            ERROR_SUCCESS) {
            key_ = nullptr;
        }
    }
    ~Key() {
        if (key_ != nullptr) {
            ::RegCloseKey(key_);
        }
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    HKEY Handle() const { return key_; }

private:
    HKEY key_ = nullptr;
};

struct Value {
    LSTATUS status = ERROR_SUCCESS;  // ERROR_FILE_NOT_FOUND: no such value
    DWORD type = REG_NONE;
    std::wstring data;  // every character the value holds, its ending NUL left aside
};

Value Read(const Key& key, const wchar_t* name) {
    Value value;
    DWORD size = 0;
    for (;;) {
        std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        value.status = ::RegQueryValueExW(key.Handle(), name, nullptr, &value.type,
                                          reinterpret_cast<BYTE*>(buffer.data()), &got);
        if (value.status == ERROR_MORE_DATA) {
            size = got;
            continue;
        }
        if (value.status == ERROR_SUCCESS) {
            buffer.resize(got / sizeof(wchar_t));
            if (!buffer.empty() && buffer.back() == L'\0') {
                buffer.pop_back();
            }
            value.data = std::move(buffer);
        }
        return value;
    }
}

bool Write(const Key& key, const wchar_t* name, DWORD type, const std::wstring& data) {
    const std::wstring stored = data + L'\0';
    return ::RegSetValueExW(key.Handle(), name, 0, type,
                            reinterpret_cast<const BYTE*>(stored.data()),
                            static_cast<DWORD>(stored.size() * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool IsText(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

int ChangePath(const std::wstring& folder, bool add) {
    const Key key(kEnvironmentKey);
    if (key.Handle() == nullptr) {
        return kFailed;
    }
    Value path = Read(key, L"Path");
    if (path.status == ERROR_FILE_NOT_FOUND) {
        path = {ERROR_SUCCESS, REG_EXPAND_SZ, {}};
    } else if (path.status != ERROR_SUCCESS) {
        return kFailed;
    } else if (!IsText(path.type) || path.data.find(L'\0') != std::wstring::npos) {
        return kNotText;
    }
    const SameName same = SameForWindows;
    const bool there = zandor::setup::HasEntry(path.data, folder, same);
    if (add == there) {
        return kNothingToDo;
    }
    const std::wstring changed = add ? zandor::setup::WithEntry(path.data, folder)
                                     : zandor::setup::WithoutEntry(path.data, folder, same);
    if (changed.size() > kMaxVariableLength) {
        return kTooLong;
    }
    return Write(key, L"Path", path.type, changed) ? kChanged : kFailed;
}

// Each string followed by its NUL (an empty one too); Write adds the NUL that ends the list.
std::wstring Joined(const std::vector<std::wstring>& strings) {
    std::wstring multi;
    for (const std::wstring& string : strings) {
        multi += string;
        multi += L'\0';
    }
    return multi;
}

// The pending operations are pairs whose second may be empty, which REG_MULTI_SZ's plain
// splitting would take for the list's end; they are split pair by pair instead.
std::vector<std::wstring> Operations(const std::wstring& multi) {
    std::vector<std::wstring> strings;
    std::size_t start = 0;
    while (start < multi.size()) {
        std::size_t end = multi.find(L'\0', start);
        if (end == std::wstring::npos) {
            end = multi.size();
        }
        strings.push_back(multi.substr(start, end - start));
        start = end + 1;
    }
    // The list ends with an empty string after the last pair.
    if (strings.size() % 2 == 1 && strings.back().empty()) {
        strings.pop_back();
    }
    return strings;
}

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

int KeepFiles(const std::wstring& folder, const std::wstring& list) {
    std::ifstream names(list.c_str(), std::ios::binary);
    if (!names) {
        return kFailed;
    }
    std::vector<std::wstring> files{folder};
    std::string line;
    while (std::getline(names, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            files.push_back(folder + L"\\" + Wide(line));
        }
    }
    const Key key(kSessionManagerKey);
    if (key.Handle() == nullptr) {
        return kFailed;
    }
    const Value pending = Read(key, kRestartOperations);
    if (pending.status == ERROR_FILE_NOT_FOUND) {
        return kNothingToDo;
    }
    if (pending.status != ERROR_SUCCESS) {
        return kFailed;
    }
    if (pending.type != REG_MULTI_SZ) {
        return kNotText;
    }
    std::size_t removed = 0;
    const std::vector<std::wstring> kept =
        zandor::setup::WithoutDeletesOf(Operations(pending.data), files, SameForWindows, removed);
    if (removed == 0) {
        return kNothingToDo;
    }
    if (kept.empty()) {
        return ::RegDeleteValueW(key.Handle(), kRestartOperations) == ERROR_SUCCESS ? kChanged
                                                                                    : kFailed;
    }
    return Write(key, kRestartOperations, REG_MULTI_SZ, Joined(kept)) ? kChanged : kFailed;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::vector<std::wstring> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == L"path-add") {
        return ChangePath(args[1], true);
    }
    if (args.size() == 2 && args[0] == L"path-remove") {
        return ChangePath(args[1], false);
    }
    if (args.size() == 3 && args[0] == L"keep-files") {
        return KeepFiles(args[1], args[2]);
    }
    return kFailed;
}
