// SPDX-License-Identifier: MIT
#include <windows.h>

#include <string>

#include "cli/console.h"

namespace zandor {

// Tells a console from a redirected stream by whether GetConsoleMode succeeds, then either
// converts the text to UTF-16 for WriteConsoleW or passes the bytes on unchanged.
void WriteText(std::FILE* stream, std::string_view utf8) {
    HANDLE handle = ::GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (utf8.empty() || !::GetConsoleMode(handle, &mode)) {
        std::fwrite(utf8.data(), 1, utf8.size(), stream);  // redirected: UTF-8 bytes
        return;
    }
    // WriteConsoleW bypasses the stream's buffer, so text still waiting there must come out first
    // to keep the order.
    std::fflush(stream);
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    DWORD written = 0;
    ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

}  // namespace zandor
