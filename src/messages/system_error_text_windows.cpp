// SPDX-License-Identifier: MIT
#include "messages/system_error_text.h"

#include <windows.h>

#include "files/system/utf8_path.h"

namespace zandor {

// FormatMessage rather than error_code::message(): the C++ library of this compiler words
// Windows error codes as if they were errno values.
std::string SystemErrorText(std::error_code error) {
    if (!error) {
        return {};
    }
    if (error.category() != std::system_category()) {
        return error.message();  // errno values, which the C library words
    }
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(error.value()), 0, reinterpret_cast<wchar_t*>(&text), 0,
        nullptr);
    std::wstring wide(text != nullptr ? text : L"", length);
    ::LocalFree(text);
    // The system ends its texts with a full stop and a line break; the message goes on after.
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.' ||
                             wide.back() == L' ')) {
        wide.pop_back();
    }
    return Utf8Text(std::filesystem::path(wide));
}

}  // namespace zandor
