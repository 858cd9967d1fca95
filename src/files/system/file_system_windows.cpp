// SPDX-License-Identifier: MIT
// The file layer's calls on Windows: UTF-8 paths turned into UTF-16 (with the \\?\ prefix, so
// that no 260-character limit applies), binary reads and writes, and renames that replace a
// file in one step.
#include "files/system/file_system.h"

#include <windows.h>

#include <aclapi.h>

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <cwctype>

namespace zandor::file_system {

namespace {

std::error_code ErrorOf(DWORD error) {
    return {static_cast<int>(error), std::system_category()};
}

std::error_code LastError() {
    return ErrorOf(::GetLastError());
}

HANDLE Handle(const File& file) {
    return reinterpret_cast<HANDLE>(file.Native());
}

File FileOf(HANDLE handle) {
    return File(reinterpret_cast<std::intptr_t>(handle));
}

std::wstring Wide(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                           static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0) {
        return {};  // not UTF-8: names no file
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                          wide.data(), size);
    return wide;
}

bool StartsWith(const std::wstring& text, const wchar_t* prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool StartsWithCaseless(const std::wstring& text, const wchar_t* prefix) {
    const std::size_t length = std::wcslen(prefix);
    return text.size() >= length &&
           ::CompareStringOrdinal(text.data(), static_cast<int>(length), prefix,
                                  static_cast<int>(length), TRUE) == CSTR_EQUAL;
}

// "C:\..." or "C:" alone: a path on a drive.
bool NamesADrive(const std::wstring& path) {
    return path.size() >= 2 && std::iswalpha(path[0]) && path[1] == L':' &&
           (path.size() == 2 || path[2] == L'\\');
}

// Where a path leads: a file or folder, or a device (CON, NUL, COM1, \\.\...), which is
// never opened, since a read from a device may wait for ever.
struct SystemPath {
    std::wstring path;  // with the \\?\ prefix
    bool device = false;
};

SystemPath ToSystemPath(const std::string& utf8) {
    SystemPath result;
    const std::wstring wide = Wide(utf8);
    if (wide.empty()) {
        return result;
    }
    if (StartsWith(wide, L"\\\\?\\")) {
        result.path = wide;
        return result;
    }
    // The full path: relative names against the current folder, / as \, and DOS device names
    // (also "C:\game\NUL") as \\.\NUL.
    DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    size = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (size == 0 || size >= full.size()) {
        return result;
    }
    full.resize(size);
    if (StartsWith(full, L"\\\\.\\")) {
        // \\.\C:\... and \\.\UNC\... name files, as \\?\ does; any other \\.\ name is a device.
        const std::wstring rest = full.substr(4);
        if (NamesADrive(rest) || StartsWithCaseless(rest, L"UNC\\")) {
            result.path = L"\\\\?\\" + rest;
        } else {
            result.device = true;
            result.path = full;
        }
    } else if (StartsWith(full, L"\\\\")) {
        result.path = L"\\\\?\\UNC\\" + full.substr(2);
    } else {
        result.path = L"\\\\?\\" + full;
    }
    return result;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The file an existing path finally names, following symbolic links and junctions.
std::wstring FinalPath(const std::wstring& path) {
    File file = FileOf(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) {
        return path;
    }
    DWORD size = ::GetFinalPathNameByHandleW(Handle(file), nullptr, 0, FILE_NAME_NORMALIZED);
    if (size == 0) {
        return path;
    }
    std::wstring final(size, L'\0');
    size = ::GetFinalPathNameByHandleW(Handle(file), final.data(), size, FILE_NAME_NORMALIZED);
    if (size == 0 || size >= final.size()) {
        return path;
    }
    final.resize(size);
    return final;
}

// The game or a virus scanner may hold the file open for a moment without letting others
// replace it; a few short waits usually see it through.
bool IsPassingLock(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED;
}

template <typename Attempt>
bool WithRetries(Attempt attempt) {
    constexpr int kAttempts = 10;
    constexpr DWORD kPauseMs = 50;
    for (int i = 0;; ++i) {
        if (attempt()) {
            return true;
        }
        if (i + 1 == kAttempts || !IsPassingLock(::GetLastError())) {
            return false;
        }
        ::Sleep(kPauseMs);
    }
}

constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The new file gets the original's access rules (its own entries and whether it inherits
// the folder's), so that a save changes who may read or write it no more than an edit would.
// Where they cannot be read or set, the new file has the folder's, as any new file there.
void CopyPermissions(const std::wstring& original, HANDLE copy) {
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(original.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS) {
        return;
    }
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (::GetSecurityDescriptorControl(descriptor, &control, &revision)) {
        const SECURITY_INFORMATION what =
            DACL_SECURITY_INFORMATION |
            ((control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION
                                           : UNPROTECTED_DACL_SECURITY_INFORMATION);
        ::SetSecurityInfo(copy, SE_FILE_OBJECT, what, nullptr, nullptr, dacl, nullptr);
    }
    ::LocalFree(descriptor);
}

bool SetPosition(HANDLE file, std::uint64_t position) {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(position);
    return ::SetFilePointerEx(file, at, nullptr, FILE_BEGIN) != 0;
}

}  // namespace

std::error_code CloseNative(std::intptr_t native) {
    return ::CloseHandle(reinterpret_cast<HANDLE>(native)) != 0 ? std::error_code() : LastError();
}

Opened OpenForReading(const std::string& path) {
    Opened opened;
    const SystemPath systemPath = ToSystemPath(path);
    if (systemPath.path.empty()) {
        opened.problem = ReadProblem::NotFound;
        return opened;
    }
    if (systemPath.device) {
        opened.problem = ReadProblem::NotAFile;
        return opened;
    }
    opened.file = FileOf(::CreateFileW(systemPath.path.c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (opened.file.IsOpen()) {
        return opened;
    }
    opened.error = LastError();
    opened.problem = ProblemOfRead(opened.error);
    // A folder opened as a file answers "access denied".
    if (opened.problem == ReadProblem::AccessDenied && IsFolder(systemPath.path)) {
        opened.problem = ReadProblem::Folder;
    }
    return opened;
}

ReadProblem ProblemOfRead(std::error_code error) {
    switch (static_cast<DWORD>(error.value())) {
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return ReadProblem::InUse;
        case ERROR_ACCESS_DENIED:
            return ReadProblem::AccessDenied;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return ReadProblem::NotFound;
        default:
            return ReadProblem::Failed;
    }
}

std::error_code Inspect(const File& file, FileType& kind, std::uint64_t& size) {
    if (::GetFileType(Handle(file)) != FILE_TYPE_DISK) {
        kind = FileType::Other;
        return {};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(Handle(file), &info)) {
        return LastError();
    }
    kind =
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileType::Folder : FileType::Regular;
    size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return {};
}

// Windows commits the pages of a heap block as they are first touched; no call maps them
// ahead for writing.
void PrefaultPages(char*, std::size_t) {}

std::error_code ReadSome(const File& file, char* into, std::size_t room, std::size_t& got) {
    DWORD count = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30));
    if (!::ReadFile(Handle(file), into, chunk, &count, nullptr)) {
        return LastError();
    }
    got = count;
    return {};
}

Target InspectTarget(const std::string& path) {
    Target target;
    const SystemPath systemPath = ToSystemPath(path);
    if (systemPath.path.empty() || systemPath.device) {
        target.notAFile = true;
        return target;
    }
    const DWORD attributes = ::GetFileAttributesW(systemPath.path.c_str());
    target.exists = attributes != INVALID_FILE_ATTRIBUTES;
    target.path = target.exists ? FinalPath(systemPath.path) : systemPath.path;
    if (target.exists) {
        target.notAFile = (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0;
        target.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
        target.attributes = attributes;
    }
    return target;
}

std::error_code CheckWritable(const Target&) {
    return {};  // the access rules are many; the save finds out by trying
}

File CreateTemporaryBeside(const Target& target, std::filesystem::path& temporary,
                           std::error_code& error) {
    static std::atomic<unsigned> counter{0};
    const std::wstring stem = target.path.native() + L".zandor-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned long long unique =
            (static_cast<unsigned long long>(::GetCurrentProcessId()) << 32) ^ ::GetTickCount64() ^
            (static_cast<unsigned long long>(counter++) << 48);
        temporary = stem + std::to_wstring(unique) + L".tmp";
        File file = FileOf(::CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE | WRITE_DAC, 0,
                                         nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.IsOpen()) {
            return file;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) {
            break;
        }
    }
    error = LastError();
    return File();
}

bool FolderRefusesNewFiles(std::error_code error) {
    return error == ErrorOf(ERROR_ACCESS_DENIED);
}

std::error_code GiveAccess(const Target& target, const File& file) {
    if (target.exists) {
        CopyPermissions(target.path.native(), Handle(file));
    }
    return {};
}

std::error_code WriteAll(const File& file, std::span<const std::string_view> pieces) {
    for (std::string_view piece : pieces) {
        while (!piece.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(piece.size(), 1u << 30));
            DWORD written = 0;
            if (!::WriteFile(Handle(file), piece.data(), chunk, &written, nullptr)) {
                return LastError();
            }
            if (written == 0) {
                return ErrorOf(ERROR_WRITE_FAULT);
            }
            piece.remove_prefix(written);
        }
    }
    return {};
}

std::error_code Flush(const File& file) {
    return ::FlushFileBuffers(Handle(file)) ? std::error_code() : LastError();
}

std::error_code Replace(const std::filesystem::path& temporary, const Target& target) {
    if (!target.exists) {
        // No MOVEFILE_REPLACE_EXISTING: a file made meanwhile by someone else is not lost.
        return ::MoveFileExW(temporary.c_str(), target.path.c_str(), MOVEFILE_WRITE_THROUGH)
                   ? std::error_code()
                   : LastError();
    }
    // The new file looks like the old one: hidden, archive and the like.
    ::SetFileAttributesW(temporary.c_str(), target.attributes & kKeptAttributes);
    // One rename that replaces the original: at every moment the target's name holds the
    // complete old or the complete new file. (ReplaceFileW removes the original and renames in
    // two steps; a save killed between them would leave no User.ini.) While another program
    // holds the file without letting it be replaced, the rename is retried for a moment.
    const bool replaced = WithRetries([&] {
        return ::MoveFileExW(temporary.c_str(), target.path.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    });
    if (replaced) {
        return {};
    }
    // The folder took the new file and the file has no read-only mark: a refusal to replace
    // it is another program holding it.
    const DWORD error = ::GetLastError();
    return ErrorOf(IsPassingLock(error) ? ERROR_SHARING_VIOLATION : error);
}

void Remove(const std::filesystem::path& temporary) {
    ::DeleteFileW(temporary.c_str());
}

File OpenExistingForWriting(const Target& target, std::error_code& error) {
    File file = FileOf(::CreateFileW(target.path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) {
        error = LastError();
    }
    return file;
}

std::error_code SetSize(const File& file, std::uint64_t size) {
    if (!SetPosition(Handle(file), size) || !::SetEndOfFile(Handle(file)) ||
        !SetPosition(Handle(file), 0)) {
        return LastError();
    }
    return {};
}

WriteProblem ProblemOfWrite(std::error_code error) {
    switch (static_cast<DWORD>(error.value())) {
        case ERROR_ACCESS_DENIED:
            return WriteProblem::NoPermission;
        case ERROR_WRITE_PROTECT:
            return WriteProblem::ReadOnlyDisk;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_FILE_NOT_FOUND:
        case ERROR_BAD_NETPATH:
        case ERROR_INVALID_DRIVE:
            return WriteProblem::FolderMissing;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return WriteProblem::DiskFull;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
            return WriteProblem::InUse;
        default:
            return WriteProblem::Failed;
    }
}

}  // namespace zandor::file_system
