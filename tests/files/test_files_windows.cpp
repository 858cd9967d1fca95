// SPDX-License-Identifier: MIT
#include <windows.h>

#include <cstdlib>
#include <stdexcept>

#include "files/system/utf8_path.h"
#include "test_files.h"

namespace zandor::testing_support {

namespace {

// Gives the tests temporary folders, special files and child processes through the Windows API.
// RunProgram and StartProgram turn the arguments into one quoted UTF-16 command line and start it
// with retries. The first sends the streams to scratch files, waits and reads them back; the
// second leaves the process handle to a StartedProgram. Wait closes that handle and sets process_
// to -1, and Kill and the destructor go through Wait, so it is closed once.
std::wstring Wide(const std::string& text) {
    return Utf8Path(text).wstring();
}

// The child writes through an inherited handle that shares this one's file pointer, so the pointer
// stands after the output and must go back to the start before reading.
std::string ReadAll(HANDLE file) {
    std::string bytes;
    ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        bytes.append(buffer, got);
    }
    return bytes;
}

// A file the child process may write to; the scratch folder takes it away. (Not delete-on-
// close: a file whose deletion is pending keeps std::filesystem::remove_all going round.)
HANDLE InheritableScratchFile(const std::filesystem::path& path) {
    // TRUE makes the handle inheritable; it reaches the child only because RunProgram also passes
    // TRUE for inheritance to CreateProcessW.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE file =
        ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inheritable,
                      CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("cannot create a scratch file");
    }
    return file;
}

// One argument as the C runtime of the started program splits the command line again.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        // Backslashes are held back until the next character is known, since they are special only
        // before a quote.
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote each backslash is doubled and one more escapes the quote: a\"b has one
        // backslash, so three are written, then the quote. Before another character they are
        // written as they are.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

// Wine now and then refuses to start a program right after another one ended (seen once in
// many hundred starts); a start is tried a few times before the test reports it.
template <typename Start>
bool StartWithRetries(Start start) {
    // Each failed attempt is followed by a pause of 100 ms, so a program that cannot start costs
    // about half a second.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (start()) {
            return true;
        }
        ::Sleep(100);
    }
    return false;
}

}  // namespace

TempDir::TempDir() {
    const auto base = std::filesystem::temp_directory_path();
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        const auto candidate = base / ("zandor-test-" + std::to_string(::GetCurrentProcessId()) +
                                       "-" + std::to_string(::GetTickCount64() + attempt));
        // create_directory returns false for a folder that already exists, so a name in use is
        // passed over and the next attempt adds one to the number.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

bool FoldersCanBeReadOnly() {
    return false;
}

void SetUserDataFolder(const std::filesystem::path& folder) {
    ::_wputenv_s(L"APPDATA", folder.c_str());
}

std::vector<std::filesystem::path> NonRegularFiles(const TempDir& dir) {
    // No file is made here: these are names Windows reserves for devices, the last one given with
    // a folder before it.
    return {"NUL", "CON", dir / "COM1"};
}

bool ArgumentsHoldBytes() {
    return false;
}

// Only an access-control list could, and a test run as an administrator would pass it.
bool DenyReading(const std::filesystem::path&) {
    return false;
}

void HandToUnprivilegedUser(const std::filesystem::path&) {}

// The call replaces the attributes instead of adding to them, so either direction also drops
// others such as hidden.
void MarkReadOnly(const std::filesystem::path& path, bool readOnly) {
    ::SetFileAttributesW(path.c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
}

ProcessResult RunProgram(const std::vector<std::string>& argv, bool) {
    TempDir scratch;
    const HANDLE output = InheritableScratchFile(scratch / "output");
    const HANDLE errors = InheritableScratchFile(scratch / "errors");
    std::wstring commandLine;
    for (const std::string& argument : argv) {
        commandLine += (commandLine.empty() ? L"" : L" ") + Quoted(Wide(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = output;
    startup.hStdError = errors;
    PROCESS_INFORMATION process{};
    ProcessResult result;
    DWORD startError = 0;
    const bool started = StartWithRetries([&] {
        const bool ok = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                                         CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
        startError = ::GetLastError();
        return ok;
    });
    if (started) {
        ::WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        ::GetExitCodeProcess(process.hProcess, &code);
        result.exitCode = static_cast<int>(code);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    result.output = ReadAll(output);
    result.errorOutput = ReadAll(errors);
    if (!started) {
        result.errorOutput = "cannot start " + argv[0] + ": error " + std::to_string(startError);
    }
    ::CloseHandle(output);
    ::CloseHandle(errors);
    SeparateGameWarnings(result);
    return result;
}

StartedProgram StartProgram(const std::vector<std::string>& argv) {
    std::wstring commandLine;
    for (const std::string& argument : argv) {
        commandLine += (commandLine.empty() ? L"" : L" ") + Quoted(Wide(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!StartWithRetries([&] {
            return ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                                    CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process) != 0;
        })) {
        throw std::runtime_error("cannot start " + argv[0]);
    }
    ::CloseHandle(process.hThread);
    // The process handle passes to the StartedProgram; the thread handle is not needed and is
    // closed here.
    return StartedProgram(reinterpret_cast<std::intptr_t>(process.hProcess));
}

int StartedProgram::Wait() {
    if (process_ == -1) {
        return -1;
    }
    const auto process = reinterpret_cast<HANDLE>(process_);
    ::WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process, &code);
    ::CloseHandle(process);
    process_ = -1;
    return static_cast<int>(code);
}

void StartedProgram::Kill() {
    if (process_ != -1) {
        ::TerminateProcess(reinterpret_cast<HANDLE>(process_), 1);
        // TerminateProcess only begins the end of the process; Wait returns once it is really
        // gone, and closes the handle.
        Wait();
    }
}

StartedProgram::~StartedProgram() {
    Wait();
}

}  // namespace zandor::testing_support
