// SPDX-License-Identifier: MIT
// Holds a file open as a program that lets no one else in would (no sharing at all), until a
// second file appears; for the installer's test of files in use.
// Usage: hold_file.exe FILE RELEASE_FILE   (prints "held" once the file is held)
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        return 2;
    }
    const HANDLE file = ::CreateFileW(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open the file: error %lu\n", ::GetLastError());
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    for (int i = 0; i < 1200 && ::GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES; ++i) {
        ::Sleep(100);
    }
    ::CloseHandle(file);
    return 0;
}
