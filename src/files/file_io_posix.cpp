/*
 * Reads a file whole through one descriptor, and saves by filling a hidden temporary file and
 * renaming it over the target. A save first follows symbolic links, so its checks, the temporary
 * file and the rename act on the file finally named, while errors carry the caller's path. The
 * order is mode, bytes, fsync, close, rename, then a sync of the folder; a failure up to the
 * rename removes the temporary file. If the folder refuses that file, an existing target is
 * overwritten directly.
 */
#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <numeric>
#include <vector>

#include "files/file_errors.h"
#include "files/read_to_end.h"

namespace zandor {

namespace {

// Owns one descriptor, with -1 for none. It cannot be copied: two owners would close the same
// number twice, and the second close could hit a file opened since.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // A save calls this itself because close can report a late write error, which the destructor
    // drops. The number is forgotten even after a failure, so the destructor does not close it
    // again.
    bool Close() {
        if (fd_ < 0) {
            return true;
        }
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return closed;
    }

private:
    int fd_;
};

// Writes the pieces in order, as few writev calls as the system allows.
bool WriteAll(int fd, std::span<const std::string_view> pieces) {
    std::vector<iovec> vectors;
    vectors.reserve(pieces.size());
    for (const std::string_view piece : pieces) {
        if (!piece.empty()) {
            // iovec has no const pointer, hence the cast; writev only reads the bytes.
            vectors.push_back(iovec{const_cast<char*>(piece.data()), piece.size()});
        }
    }
    std::span<iovec> left(vectors);
    while (!left.empty()) {
        // writev refuses more than IOV_MAX vectors, so a longer list takes several rounds.
        const int count = static_cast<int>(std::min<std::size_t>(left.size(), IOV_MAX));
        const ssize_t written = ::writev(fd, left.data(), count);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        auto done = static_cast<std::size_t>(written);
        // Drops the pieces that were written in full. With pieces of 5, 3 and 10 bytes and 9
        // written, the first two go, done is 1, and the third starts one byte later with 9 left.
        while (!left.empty() && done >= left.front().iov_len) {
            done -= left.front().iov_len;
            left = left.subspan(1);
        }
        if (done > 0) {  // a short write ended inside this piece
            left.front().iov_base = static_cast<char*>(left.front().iov_base) + done;
            left.front().iov_len -= done;
        }
    }
    return true;
}

std::size_t TotalSize(std::span<const std::string_view> pieces) {
    return std::accumulate(
        pieces.begin(), pieces.end(), std::size_t{0},
        [](std::size_t sum, std::string_view piece) { return sum + piece.size(); });
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // The root keeps its slash: "/a" gives "/", where the substring would be empty.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path finally names, following symbolic links (which may dangle).
std::string ResolveLinks(const std::string& path) {
    std::string current = path;
    // The limit ends the walk when links point at each other in a circle.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        // lstat looks at the link itself. A missing name ends the walk too, so a dangling link
        // yields the name it points to.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        // readlink cuts a long target without an error, so a full buffer may hold only part of it
        // and is not used.
        if (length < 0 || static_cast<std::size_t>(length) == sizeof target) {
            return current;
        }
        const std::string link(target, static_cast<std::size_t>(length));
        // A relative link counts from the folder that holds it: /a/b linking to c/d gives /a/c/d.
        current = link.front() == '/' ? link : DirectoryOf(current) + "/" + link;
    }
    return current;
}

// What open() would give a new file. umask can only be read by setting it, so it is set back
// at once; the editor does all its file work on one thread.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A mask of 022 gives 0644.
    return 0666 & ~mask;
}

void SyncDirectory(const std::string& directory) {
    // The fsync of a file does not cover its name in the folder, so the rename may not outlast a
    // crash until the folder is synced too.
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());  // best effort: the rename itself has already happened
    }
}

// Why a call that set errno failed to write.
WriteProblem ProblemOfWrite(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return WriteProblem::NoPermission;
        case EROFS:
            return WriteProblem::ReadOnly;
        case ENOENT:
        case ENOTDIR:
            return WriteProblem::FolderMissing;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return WriteProblem::DiskFull;
        case ETXTBSY:
        case EBUSY:
            return WriteProblem::InUse;
        case EISDIR:
            return WriteProblem::NotAFile;
        default:
            return WriteProblem::Failed;
    }
}

// Throws the error of a call that set errno (or returned it).
[[noreturn]] void ThrowWriteError(const std::string& path, int error) {
    throw WriteError(path, ProblemOfWrite(error), std::error_code(error, std::generic_category()));
}

// The folder takes no new file: overwrite the file itself, reserving the space first so that
// a full disk is found before the first byte changes.
void WriteInPlace(const std::string& path, const std::string& target,
                  std::span<const std::string_view> pieces) {
    // Opened without O_TRUNC, which would empty the file before the space is reserved.
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        ThrowWriteError(path, errno);
    }
    const auto size = static_cast<off_t>(TotalSize(pieces));
    // posix_fallocate returns its error instead of setting errno, and refuses a length of zero.
    const int reserved = size == 0 ? 0 : ::posix_fallocate(fd.get(), 0, size);
    // These two can mean that the file system cannot reserve space; the write then goes ahead
    // without it.
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
        ThrowWriteError(path, reserved);
    }
    // Reserving never shortens a file, so ftruncate cuts off the old tail: 100 bytes written over
    // 120 would leave 20 old ones.
    if (!WriteAll(fd.get(), pieces) || ::ftruncate(fd.get(), size) != 0 || ::fsync(fd.get()) != 0 ||
        !fd.Close()) {
        ThrowWriteError(path, errno);
    }
}

ReadProblem ProblemOfOpen(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return ReadProblem::NotFound;
        case EACCES:
        case EPERM:
            return ReadProblem::AccessDenied;
        case EISDIR:
            return ReadProblem::Folder;
        default:
            return ReadProblem::Failed;
    }
}

}  // namespace

FileContents ReadWholeFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait; this way it opens and the
    // type check below turns it away.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        const ReadProblem problem = ProblemOfOpen(error);
        if (problem == ReadProblem::NotFound) {
            return FileContents{};
        }
        return Unreadable(problem, std::error_code(error, std::generic_category()));
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the type checked is that of the very file being
    // read.
    if (::fstat(fd.get(), &info) != 0) {
        return Unreadable(ReadProblem::Failed, std::error_code(errno, std::generic_category()));
    }
    if (S_ISDIR(info.st_mode)) {
        return Unreadable(ReadProblem::Folder);
    }
    if (!S_ISREG(info.st_mode)) {
        return Unreadable(ReadProblem::NotAFile);
    }
    return ReadToEnd(
        static_cast<std::size_t>(info.st_size),
        [&](char* into, std::size_t room, std::size_t& got) -> std::optional<ReadProblem> {
            for (;;) {
                const ssize_t count = ::read(fd.get(), into, room);
                if (count >= 0) {
                    got = static_cast<std::size_t>(count);
                    return std::nullopt;
                }
                if (errno != EINTR) {
                    return errno == EISDIR ? ReadProblem::Folder : ReadProblem::Failed;
                }
            }
        });
}

void ReplaceFileContents(const std::string& path, std::string_view bytes) {
    ReplaceFileContents(path, std::span<const std::string_view>(&bytes, 1));
}

void ReplaceFileContents(const std::string& path, std::span<const std::string_view> pieces) {
    const std::string target = ResolveLinks(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // A file without any write bit is read-only for everyone, also for root, whom the
    // permission check alone would let through.
    if (exists && !S_ISREG(existing.st_mode)) {
        throw WriteError(path, WriteProblem::NotAFile);
    }
    if (exists && (existing.st_mode & 0222) == 0) {
        throw WriteError(path, WriteProblem::ReadOnly);
    }
    // The rename needs write permission only on the folder, so without this check a save could
    // replace a file the user may not write. AT_EACCESS tests the effective user, as open does.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        ThrowWriteError(path, errno);
    }

    const std::string directory = DirectoryOf(target);
    // The same folder keeps the rename within one file system. mkstemp replaces the X's in this
    // string, which then holds the real name.
    std::string temporary = directory + "/." + NameOf(target) + ".zandor-XXXXXX";
    FileDescriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) {
        if (exists && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            WriteInPlace(path, target, pieces);
            return;
        }
        ThrowWriteError(path, errno);
    }
    const auto discard = [&] {
        // Saved first, since close and unlink may change errno.
        const int error = errno;
        fd.Close();
        ::unlink(temporary.c_str());
        ThrowWriteError(path, error);
    };
    if (exists) {
        // Keep owner and group where we may; the mode below is what matters for access.
        [[maybe_unused]] const int ignored = ::fchown(fd.get(), existing.st_uid, existing.st_gid);
    }
    // mkstemp creates the file with mode 0600, so the mode must be set in either case. It is set
    // after fchown, which can clear the set-user-ID and set-group-ID bits.
    const mode_t mode = exists ? (existing.st_mode & 07777) : NewFileMode();
    // All of this comes before the rename, so an error found here still leaves the old file under
    // its name.
    if (::fchmod(fd.get(), mode) != 0 || !WriteAll(fd.get(), pieces) || ::fsync(fd.get()) != 0 ||
        !fd.Close()) {
        discard();
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        discard();
    }
    SyncDirectory(directory);
}

}  // namespace zandor
