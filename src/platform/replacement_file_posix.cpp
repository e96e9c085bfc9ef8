// Replacing a file whole on Linux and other POSIX systems. The new file is
// written, synced, given a temporary name beside the old one and renamed
// over it; the folder is synced after the rename, so that after a power cut
// the name holds either the old file or the complete new one.
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/interrupt_cleanup_posix.h"
#include "platform/platform.h"
#include "platform/posix_failures.h"

namespace tapelist::platform {
namespace {

using posix::fail;
using posix::failureText;

// Links lead at most this many times to another link, as the kernel allows.
constexpr int kMostLinksFollowed = 40;

// The folder part of a path with its closing "/", empty when it has none.
std::string folderPrefix(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string folderOf(const std::string& path) {
    const std::string prefix = folderPrefix(path);
    return prefix.empty() ? std::string(".") : prefix;
}

// The file that writing through the name reaches: each symbolic link is
// read, a relative one from the folder that holds it. The last name need
// not exist (a dangling link names the file to create).
std::string followLinks(const std::string& name) {
    std::string path = name;
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        char link[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), link, sizeof link);
        if (length < 0) fail("cannot create", name, errno);
        if (static_cast<std::size_t>(length) == sizeof link) fail("cannot create", name, ENAMETOOLONG);
        const std::string target(link, static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : folderPrefix(path) + target;
    }
    fail("cannot create", name, ELOOP);
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

std::string descriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// An unnamed new file in the folder, or -1. Any failure leads to a named
// file instead: where the file system lacks unnamed files, and otherwise
// the named attempt fails for the same reason and reports it as creating
// any file there would. Without /proc the file could not be named later.
int openUnnamed(const std::string& folder) {
#ifdef O_TMPFILE
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::access(descriptorPath(fd).c_str(), F_OK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#else
    (void)folder;
    return -1;
#endif
}

// Six letters or digits for a temporary name; a name already taken is
// tried again with others.
std::string randomSuffix() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static unsigned counter = 0;
    unsigned char bytes[6] = {};
    if (::getentropy(bytes, sizeof bytes) != 0)
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(::getpid() * 31u + ++counter * 17u);
    std::string suffix = ".";
    for (unsigned char b : bytes) suffix += kLetters[b % (sizeof kLetters - 1)];
    return suffix;
}

// Gives the unnamed file a name beside the target; errno tells a failure.
bool nameUnnamed(int fd, const std::string& target, std::string& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = target + randomSuffix();
        if (::linkat(AT_FDCWD, descriptorPath(fd).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// Makes the rename itself last. A folder that cannot be opened for reading
// (write and search permission only) cannot be synced and is left as the
// file system keeps it; a file system that cannot sync folders says EINVAL.
int syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    const int result = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return result;
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& name) : name_(name) {
    // Past the file-size limit a write then fails like one on a full disk,
    // instead of the signal ending the process with the new file left behind.
    ::signal(SIGXFSZ, SIG_IGN);
    installInterruptCleanup();

    target_ = followLinks(name_);
    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // What opening the file for writing would refuse; root may write any file.
    if (replacing && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        fail("cannot write", name_, EACCES);

    // Failures name the file being replaced; the temporary one is ours.
    int fd = openUnnamed(folderOf(target_));
    if (fd < 0) {
        HeldInterrupts held;
        std::string pattern = target_ + ".XXXXXX";
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) fail("cannot create", name_, errno);
        temporary_ = pattern;
        if (!armInterruptCleanup(temporary_)) failAndAbandon("cannot create", ENAMETOOLONG);
    }
    handle_ = fd;
    open_ = true;

    // The owner and group stay where the system allows (root replacing
    // another user's file); the permission bits are those of the old file,
    // or what a newly created file gets.
    if (replacing && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Not root: the new file stays the user's own, as it must.
    }
    const mode_t mode = replacing ? old.st_mode & 0777 : 0666 & ~currentUmask();
    if (::fchmod(fd, mode) != 0) failAndAbandon("cannot set the mode of", static_cast<unsigned long>(errno));
}

ReplacementFile::~ReplacementFile() { abandon(); }

std::string ReplacementFile::abandon() {
    if (open_) {
        open_ = false;
        ::close(static_cast<int>(handle_));
    }
    if (temporary_.empty()) return {};
    HeldInterrupts held;
    const int removed = ::unlink(temporary_.c_str());
    const int error = errno;
    disarmInterruptCleanup();
    std::string left;
    if (removed != 0 && error != ENOENT) left = failureText("cannot remove", temporary_, error);
    temporary_.clear();
    return left;
}

void ReplacementFile::failAndAbandon(std::string_view action, unsigned long error) {
    const std::string left = abandon();
    std::string what = failureText(action, name_, static_cast<int>(error));
    if (!left.empty()) what += "\n" + left;
    throw RunFailure(what);
}

void ReplacementFile::write(const char* bytes, std::size_t count) {
    const int fd = static_cast<int>(handle_);
    std::size_t written = 0;
    while (written < count) {
        ssize_t put = ::write(fd, bytes + written, count - written);
        if (put < 0 && errno == EINTR) continue;
        // A write that stores nothing without an error is a full disk too.
        if (put <= 0) failAndAbandon("cannot write", put < 0 ? static_cast<unsigned long>(errno) : ENOSPC);
        written += static_cast<std::size_t>(put);
    }
}

void ReplacementFile::commit() {
    const int fd = static_cast<int>(handle_);
    if (::fsync(fd) != 0) failAndAbandon("cannot write", static_cast<unsigned long>(errno));
    {
        // From the name on, a signal is held until the name is gone again
        // or is the target's: the unnamed file is never left behind named.
        HeldInterrupts held;
        if (temporary_.empty()) {
            if (!nameUnnamed(fd, target_, temporary_))
                failAndAbandon("cannot create", static_cast<unsigned long>(errno));
            armInterruptCleanup(temporary_);
        }
        open_ = false;
        if (::close(fd) != 0) failAndAbandon("cannot write", static_cast<unsigned long>(errno));
        if (::rename(temporary_.c_str(), target_.c_str()) != 0)
            failAndAbandon("cannot replace", static_cast<unsigned long>(errno));
        disarmInterruptCleanup();
        temporary_.clear();
    }
    if (int error = syncFolder(folderOf(target_)); error != 0) fail("cannot sync the folder of", name_, error);
}

}  // namespace tapelist::platform
