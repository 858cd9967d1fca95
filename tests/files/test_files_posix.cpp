// SPDX-License-Identifier: MIT
#include "test_files.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

// Gives the tests temporary folders, special or protected files, and child processes through POSIX
// calls. RunProgram forks, collects both output streams and the exit status, and returns them
// together. StartProgram returns at once with a StartedProgram, whose Wait, Kill and destructor
// share process_ so that one child is waited for once. A child ended by a signal has no exit
// status and reads as -1 in both ways of running it.
extern char** environ;

namespace zandor::testing_support {

namespace {
// RunProgram's setpriv arguments spell out the same number, so the two must change together, or
// files handed over would belong to another user than the one the program runs as.
constexpr uid_t kNobody = 65534;
}

TempDir::TempDir() {
    // mkdtemp overwrites the six X in place, so the pattern must be a writable string, and
    // afterwards it holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "zandor-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

bool FoldersCanBeReadOnly() {
    return true;
}

void SetUserDataFolder(const std::filesystem::path& folder) {
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
}

std::vector<std::filesystem::path> NonRegularFiles(const TempDir& dir) {
    const std::filesystem::path fifo = dir / "fifo.ini";
    if (::mkfifo(fifo.c_str(), 0600) != 0) {
        throw std::runtime_error("mkfifo failed");
    }
    return {fifo, "/dev/null"};
}

bool ArgumentsHoldBytes() {
    return true;
}

// Only write bits change: 0644 becomes 0444, and taking the mark off gives 0666, because the
// earlier group and other bits are not remembered.
void MarkReadOnly(const std::filesystem::path& path, bool readOnly) {
    namespace fs = std::filesystem;
    const fs::perms write =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(path, readOnly ? fs::perms::owner_write : write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add);
    if (readOnly) {
        fs::permissions(path, write, fs::perm_options::remove);
    }
}

bool DenyReading(const std::filesystem::path& path) {
    // Without a perm_options argument the call replaces the whole mode, which leaves 0200. Root
    // can read the file even so, hence the unprivileged way to run a program.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write);
    return true;
}

void HandToUnprivilegedUser(const std::filesystem::path& path) {
    if (::geteuid() != 0) {
        return;
    }
    ::lchown(path.c_str(), kNobody, kNobody);
    // symlink_status does not follow a link, so a link to a folder is handed over itself and the
    // tree behind it is left alone.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path))) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
            ::lchown(entry.path().c_str(), kNobody, kNobody);
        }
    }
}

ProcessResult RunProgram(const std::vector<std::string>& argv, bool unprivileged) {
    std::vector<std::string> command;
    if (unprivileged && ::geteuid() == 0) {
        command = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    }
    command.insert(command.end(), argv.begin(), argv.end());
    std::vector<char*> args;
    for (auto& arg : command) {
        args.push_back(arg.data());
    }
    args.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    // Standard output goes to a file, so that neither stream can block the other.
    std::FILE* outputFile = std::tmpfile();
    if (outputFile == nullptr) {
        throw std::runtime_error("tmpfile failed");
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(::fileno(outputFile), STDOUT_FILENO);
        ::dup2(pipeFds[1], STDERR_FILENO);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    ProcessResult result;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        result.errorOutput.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::rewind(outputFile);
    while ((got = static_cast<ssize_t>(std::fread(buffer, 1, sizeof buffer, outputFile))) > 0) {
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    std::fclose(outputFile);
    SeparateGameWarnings(result);
    return result;
}

StartedProgram StartProgram(const std::vector<std::string>& argv) {
    std::vector<std::string> arguments = argv;
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    pid_t pid = 0;
    // Unlike execvp in RunProgram, posix_spawn does not search PATH, so argv[0] must be a usable
    // path.
    if (::posix_spawn(&pid, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + argv[0]);
    }
    return StartedProgram(pid);
}

int StartedProgram::Wait() {
    if (process_ < 0) {
        return -1;
    }
    int status = 0;
    ::waitpid(static_cast<pid_t>(process_), &status, 0);
    // The system may reuse the id once the child is reaped; -1 keeps the destructor from waiting
    // for a stranger.
    process_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void StartedProgram::Kill() {
    if (process_ >= 0) {
        ::kill(static_cast<pid_t>(process_), SIGKILL);
        Wait();
    }
}

StartedProgram::~StartedProgram() {
    Wait();
}

}  // namespace zandor::testing_support
