// SPDX-License-Identifier: MIT
// The file layer's calls on POSIX systems.
#include "files/system/file_system.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <unordered_map>
#include <vector>

namespace zandor::file_system {

namespace {

// errno is overwritten by later calls, so this must run right after the call that failed. The
// generic category lets the code be compared with std::errc values, as FolderRefusesNewFiles does.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

int Fd(const File& file) {
    return static_cast<int>(file.Native());
}

// The file a path finally names, following symbolic links (which may dangle).
std::filesystem::path ResolveLinks(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    // The bound ends a cycle of links, which would otherwise be followed for ever.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        // lstat looks at the link itself, not at what it names. A missing name also ends the walk,
        // so a dangling link gives the path where a save creates the file.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        // readlink cuts a long target without an error, so a result that fills the buffer may be
        // incomplete and is not followed.
        if (length < 0 || static_cast<std::size_t>(length) == sizeof target) {
            return current;
        }
        // A relative link is relative to the folder that holds it.
        current = current.parent_path() / std::string(target, static_cast<std::size_t>(length));
    }
    return current;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    // A bare name such as User.ini has an empty parent, which open() would refuse.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// What open() would give a new file. umask can only be read by setting it, so it is set back
// at once; the editor does all its file work on one thread.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this gives 0644.
    return 0666 & ~mask;
}

}  // namespace

std::error_code CloseNative(std::intptr_t native) {
    return ::close(static_cast<int>(native)) == 0 ? std::error_code() : LastError();
}

Opened OpenForReading(const std::string& path) {
    Opened opened;
    // O_NONBLOCK lets the open of a FIFO without a writer return at once. FIFOs and folders can
    // open successfully here; ReadWholeFile turns them away after Inspect.
    opened.file = File(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!opened.file.IsOpen()) {
        opened.error = LastError();
        switch (errno) {
            case ENOENT:
            case ENOTDIR:
                opened.problem = ReadProblem::NotFound;
                break;
            case EACCES:
            case EPERM:
                opened.problem = ReadProblem::AccessDenied;
                break;
            case EISDIR:
                opened.problem = ReadProblem::Folder;
                break;
            default:
                opened.problem = ReadProblem::Failed;
        }
    }
    return opened;
}

// Asks the open descriptor, not the path, so the answer holds for the very file that is read, even
// if the path is renamed meanwhile.
std::error_code Inspect(const File& file, FileType& kind, std::uint64_t& size) {
    struct stat info {};
    if (::fstat(Fd(file), &info) != 0) {
        return LastError();
    }
    kind = S_ISREG(info.st_mode)   ? FileType::Regular
           : S_ISDIR(info.st_mode) ? FileType::Folder
                                   : FileType::Other;
    size = static_cast<std::uint64_t>(info.st_size);
    return {};
}

void PrefaultPages(char* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start, so the range shrinks to the pages wholly inside the
    // buffer. With 4096-byte pages, 0x3000 bytes at 0x1010 give 0x2000 to 0x4000.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
    // A buffer that covers no whole page gives an end at or before the beginning, and the unsigned
    // difference could wrap.
    if (end > begin) {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    }
#else
    (void)data;
    (void)size;
#endif
}

std::error_code ReadSome(const File& file, char* into, std::size_t room, std::size_t& got) {
    for (;;) {
        const ssize_t count = ::read(Fd(file), into, room);
        if (count >= 0) {
            got = static_cast<std::size_t>(count);
            return {};
        }
        // A signal that arrives before any byte is read is no failure; the read is repeated.
        if (errno != EINTR) {
            return LastError();
        }
    }
}

Target InspectTarget(const std::string& path) {
    Target target;
    target.path = ResolveLinks(path);
    struct stat existing {};
    target.exists = ::stat(target.path.c_str(), &existing) == 0;
    if (target.exists) {
        target.notAFile = !S_ISREG(existing.st_mode);
        // A file without any write bit is read-only for everyone, also for root, whom the
        // permission check alone would let through.
        target.readOnly = (existing.st_mode & 0222) == 0;
        // Drops the file type bits and keeps the permission, setuid, setgid and sticky bits:
        // 0100644 becomes 0644.
        target.mode = existing.st_mode & 07777;
        target.owner = existing.st_uid;
        target.group = existing.st_gid;
    } else {
        // mkostemp creates its file with mode 0600, so a new file needs its usual mode worked out
        // here for GiveAccess to set.
        target.mode = NewFileMode();
    }
    return target;
}

std::error_code CheckWritable(const Target& target) {
    // A rename needs write permission on the folder, not on the file, so without this check a save
    // could replace a file the user may not write. AT_EACCESS checks the effective user, as open()
    // does.
    return ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) == 0 ? std::error_code()
                                                                             : LastError();
}

File CreateTemporaryBeside(const Target& target, std::filesystem::path& temporary,
                           std::error_code& error) {
    // The same folder means the same file system, which rename requires. mkostemp overwrites the
    // six X's in this string, so the temporary path is taken from it only afterwards.
    std::string name =
        (FolderOf(target.path) / ("." + target.path.filename().string() + ".zandor-XXXXXX"))
            .string();
    File file(::mkostemp(name.data(), O_CLOEXEC));
    if (!file.IsOpen()) {
        error = LastError();
    }
    temporary = name;
    return file;
}

bool FolderRefusesNewFiles(std::error_code error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::read_only_file_system;
}

std::error_code GiveAccess(const Target& target, const File& file) {
    if (target.exists) {
        // Keep owner and group where we may; the mode below is what matters for access.
        [[maybe_unused]] const int ignored = ::fchown(Fd(file), target.owner, target.group);
    }
    // The mode is set after the owner because a change of owner may clear the setuid and setgid
    // bits.
    return ::fchmod(Fd(file), static_cast<mode_t>(target.mode)) == 0 ? std::error_code()
                                                                     : LastError();
}

// The pieces in order, in as few writev calls as the system allows.
std::error_code WriteAll(const File& file, std::span<const std::string_view> pieces) {
    std::vector<iovec> vectors;
    vectors.reserve(pieces.size());
    for (const std::string_view piece : pieces) {
        if (!piece.empty()) {
            vectors.push_back(iovec{const_cast<char*>(piece.data()), piece.size()});
        }
    }
    std::span<iovec> left(vectors);
    while (!left.empty()) {
        // writev refuses more than IOV_MAX entries; with a limit of 1024, 2500 pieces take at
        // least three calls.
        const int count = static_cast<int>(std::min<std::size_t>(left.size(), IOV_MAX));
        const ssize_t written = ::writev(Fd(file), left.data(), count);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        auto done = static_cast<std::size_t>(written);
        // Drops the pieces written whole. For pieces of 10, 20 and 5 bytes and a write of 15, the
        // first goes and the second resumes at its byte 5 with 15 left.
        while (!left.empty() && done >= left.front().iov_len) {
            done -= left.front().iov_len;
            left = left.subspan(1);
        }
        if (done > 0) {  // a short write ended inside this piece
            left.front().iov_base = static_cast<char*>(left.front().iov_base) + done;
            left.front().iov_len -= done;
        }
    }
    return {};
}

std::error_code Flush(const File& file) {
    return ::fsync(Fd(file)) == 0 ? std::error_code() : LastError();
}

std::error_code Replace(const std::filesystem::path& temporary, const Target& target) {
    if (::rename(temporary.c_str(), target.path.c_str()) != 0) {
        return LastError();
    }
    // The new name is an entry of the folder, so the folder is flushed too for the rename to
    // survive a power cut.
    File folder(::open(FolderOf(target.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) {
        ::fsync(Fd(folder));  // best effort: the rename itself has already happened
    }
    return {};
}

void Remove(const std::filesystem::path& temporary) {
    ::unlink(temporary.c_str());
}

File OpenExistingForWriting(const Target& target, std::error_code& error) {
    // Without O_TRUNC the old bytes stay until SetSize has reserved the space.
    File file(::open(target.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!file.IsOpen()) {
        error = LastError();
    }
    return file;
}

std::error_code SetSize(const File& file, std::uint64_t size) {
    const auto length = static_cast<off_t>(size);
    // posix_fallocate returns its error instead of setting errno, and refuses a length of zero.
    const int reserved = length == 0 ? 0 : ::posix_fallocate(Fd(file), 0, length);
    // These two can mean that the file system cannot reserve space; the save then goes on without
    // the early check for a full disk.
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
        return {reserved, std::generic_category()};
    }
    // Reserving never shrinks a file: when 60 bytes replace 100, this cuts off the last 40.
    return ::ftruncate(Fd(file), length) == 0 ? std::error_code() : LastError();
}

ReadProblem ProblemOfRead(std::error_code error) {
    return error.value() == EACCES || error.value() == EPERM ? ReadProblem::AccessDenied
                                                             : ReadProblem::Failed;
}

WriteProblem ProblemOfWrite(std::error_code error) {
    static const std::unordered_map<int, WriteProblem> kMeanings = {
        {EACCES, WriteProblem::NoPermission},   {EPERM, WriteProblem::NoPermission},
        {EROFS, WriteProblem::ReadOnlyDisk},    {ENOENT, WriteProblem::FolderMissing},
        {ENOTDIR, WriteProblem::FolderMissing}, {ENOSPC, WriteProblem::DiskFull},
        {EDQUOT, WriteProblem::DiskFull},       {EFBIG, WriteProblem::DiskFull},
        {ETXTBSY, WriteProblem::InUse},         {EBUSY, WriteProblem::InUse},
        {EISDIR, WriteProblem::NotAFile}};
    // Only the number is looked up, not its category, so the error must carry an errno value.
    const auto found = kMeanings.find(error.value());
    return found == kMeanings.end() ? WriteProblem::Failed : found->second;
}

}  // namespace zandor::file_system
