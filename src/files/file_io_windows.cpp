// The file layer on Windows: UTF-8 paths turned into UTF-16 for every call, binary reads and
// writes, and saves that replace the file in one step.
#include "files/file_io.h"

#include <windows.h>

#include <aclapi.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <utility>

#include "files/file_errors.h"
#include "files/read_to_end.h"

namespace zandor {

namespace {

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() { Close(); }
    Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    Handle& operator=(Handle&&) = delete;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool Close() {
        if (!valid()) {
            return true;
        }
        const bool closed = ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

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

// Where a path leads: a file or folder, or a device (CON, NUL, COM1, \\.\...), which is
// never opened, since a read from a device may wait for ever.
struct SystemPath {
    std::wstring path;  // with the \\?\ prefix, so that no 260-character limit applies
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
        result.device = true;
        result.path = full;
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

ReadProblem ProblemOfOpen(DWORD error, const std::wstring& path) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
            return ReadProblem::NotFound;
        case ERROR_ACCESS_DENIED:
            // A folder opened as a file answers "access denied".
            return IsFolder(path) ? ReadProblem::Folder : ReadProblem::AccessDenied;
        default:
            return ReadProblem::Failed;
    }
}

bool WriteAll(HANDLE file, std::span<const std::string_view> pieces) {
    for (std::string_view piece : pieces) {
        while (!piece.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(piece.size(), 1u << 30));
            DWORD written = 0;
            if (!::WriteFile(file, piece.data(), chunk, &written, nullptr) || written == 0) {
                return false;
            }
            piece.remove_prefix(written);
        }
    }
    return true;
}

std::size_t TotalSize(std::span<const std::string_view> pieces) {
    std::size_t total = 0;
    for (const std::string_view piece : pieces) {
        total += piece.size();
    }
    return total;
}

// The file an existing path finally names, following symbolic links and junctions.
std::wstring FinalPath(const std::wstring& path) {
    Handle file(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return path;
    }
    DWORD size = ::GetFinalPathNameByHandleW(file.get(), nullptr, 0, FILE_NAME_NORMALIZED);
    if (size == 0) {
        return path;
    }
    std::wstring final(size, L'\0');
    size = ::GetFinalPathNameByHandleW(file.get(), final.data(), size, FILE_NAME_NORMALIZED);
    if (size == 0 || size >= final.size()) {
        return path;
    }
    final.resize(size);
    return final;
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

std::wstring NameOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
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

// A new, empty file beside the target, open for writing and for deleting, shared with no one.
Handle CreateTemporary(const std::wstring& target, std::wstring& temporary) {
    static std::atomic<unsigned> counter{0};
    const std::wstring stem = FolderOf(target) + L"\\" + NameOf(target) + L".zandor-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned long long unique =
            (static_cast<unsigned long long>(::GetCurrentProcessId()) << 32) ^ ::GetTickCount64() ^
            (static_cast<unsigned long long>(counter++) << 48);
        temporary = stem + std::to_wstring(unique) + L".tmp";
        Handle file(::CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE | WRITE_DAC, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.valid() || ::GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return Handle();
}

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

// Why a call that set the last error failed to write.
WriteProblem ProblemOfWrite(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
            return WriteProblem::NoPermission;
        case ERROR_WRITE_PROTECT:
            return WriteProblem::ReadOnly;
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

// Throws the error of a call that set the last error.
[[noreturn]] void ThrowWriteError(const std::string& path, DWORD error, WriteProblem problem) {
    throw WriteError(path, problem,
                     std::error_code(static_cast<int>(error), std::system_category()));
}

[[noreturn]] void ThrowWriteError(const std::string& path, DWORD error) {
    ThrowWriteError(path, error, ProblemOfWrite(error));
}

// The folder takes no new file but the file itself may be written: overwrite it, growing it
// to its new size first so that a full disk is found before the first byte changes.
void WriteInPlace(const std::string& path, const std::wstring& target,
                  std::span<const std::string_view> pieces) {
    Handle file(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        ThrowWriteError(path, ::GetLastError());
    }
    LARGE_INTEGER size{};
    size.QuadPart = static_cast<LONGLONG>(TotalSize(pieces));
    LARGE_INTEGER start{};
    const auto rewind = [&] { return ::SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN); };
    if (!::SetFilePointerEx(file.get(), size, nullptr, FILE_BEGIN) || !::SetEndOfFile(file.get()) ||
        !rewind() || !WriteAll(file.get(), pieces) ||
        !::SetFilePointerEx(file.get(), size, nullptr, FILE_BEGIN) || !::SetEndOfFile(file.get()) ||
        !::FlushFileBuffers(file.get()) || !file.Close()) {
        ThrowWriteError(path, ::GetLastError());
    }
}

}  // namespace

FileContents ReadWholeFile(const std::string& path) {
    const SystemPath systemPath = ToSystemPath(path);
    if (systemPath.path.empty()) {
        return FileContents{};
    }
    if (systemPath.device) {
        return Unreadable(ReadProblem::NotAFile);
    }
    Handle file(::CreateFileW(systemPath.path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN,
                              nullptr));
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        const ReadProblem problem = ProblemOfOpen(error, systemPath.path);
        if (problem == ReadProblem::NotFound) {
            return FileContents{};
        }
        return Unreadable(problem,
                          std::error_code(static_cast<int>(error), std::system_category()));
    }
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
        return Unreadable(ReadProblem::NotAFile);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file.get(), &info)) {
        return Unreadable(ReadProblem::Failed);
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        return Unreadable(ReadProblem::Folder);
    }
    const unsigned long long size =
        (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return ReadToEnd(
        static_cast<std::size_t>(size),
        [&](char* into, std::size_t room, std::size_t& got) -> std::optional<ReadProblem> {
            DWORD count = 0;
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30));
            if (!::ReadFile(file.get(), into, chunk, &count, nullptr)) {
                return ReadProblem::Failed;
            }
            got = count;
            return std::nullopt;
        });
}

void ReplaceFileContents(const std::string& path, std::string_view bytes) {
    ReplaceFileContents(path, std::span<const std::string_view>(&bytes, 1));
}

void ReplaceFileContents(const std::string& path, std::span<const std::string_view> pieces) {
    const SystemPath systemPath = ToSystemPath(path);
    if (systemPath.path.empty() || systemPath.device) {
        throw WriteError(path, WriteProblem::NotAFile);
    }
    const DWORD attributes = ::GetFileAttributesW(systemPath.path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))) {
        throw WriteError(path, WriteProblem::NotAFile);
    }
    // A read-only file was made so on purpose, even where the user could clear the mark.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) {
        throw WriteError(path, WriteProblem::ReadOnly);
    }
    const std::wstring target = exists ? FinalPath(systemPath.path) : systemPath.path;

    std::wstring temporary;
    Handle file = CreateTemporary(target, temporary);
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        if (exists && error == ERROR_ACCESS_DENIED) {
            WriteInPlace(path, target, pieces);
            return;
        }
        ThrowWriteError(path, error);
    }
    const auto discard = [&](DWORD error, std::optional<WriteProblem> problem = std::nullopt) {
        file.Close();
        ::DeleteFileW(temporary.c_str());
        ThrowWriteError(path, error, problem.value_or(ProblemOfWrite(error)));
    };
    if (exists) {
        CopyPermissions(target, file.get());
    }
    if (!WriteAll(file.get(), pieces) || !::FlushFileBuffers(file.get()) || !file.Close()) {
        discard(::GetLastError());
    }
    if (!exists) {
        // No MOVEFILE_REPLACE_EXISTING: a file made meanwhile by someone else is not lost.
        if (!::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
            discard(::GetLastError());
        }
        return;
    }
    // The new file looks like the old one: hidden, archive and the like.
    ::SetFileAttributesW(temporary.c_str(), attributes & kKeptAttributes);
    // One rename that replaces the original: at every moment the target's name holds the
    // complete old or the complete new file. (ReplaceFileW removes the original and renames in
    // two steps; a save killed between them would leave no User.ini.) While another program
    // holds the file without letting it be replaced, the rename is retried for a moment.
    const bool replaced = WithRetries([&] {
        return ::MoveFileExW(temporary.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    });
    if (!replaced) {
        // The folder took the new file and the file has no read-only mark: a refusal to
        // replace it is another program holding it.
        const DWORD error = ::GetLastError();
        discard(error, IsPassingLock(error) ? std::optional(WriteProblem::InUse) : std::nullopt);
    }
}

}  // namespace zandor
