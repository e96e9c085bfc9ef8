// Replacing a file whole on Linux and other POSIX systems. The new file is
// written, synced, given a temporary name beside the old one and renamed
// over it; the folder is synced after the rename, so that after a power cut
// the name holds either the old file or the complete new one.
#include <cerrno>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/interrupt_cleanup_posix.h"
#include "platform/platform.h"
#include "platform/posix_failures.h"
#include "platform/posix_paths.h"

namespace tapelist::platform {
namespace {

using posix::fail;
using posix::failureText;
using posix::folderOf;
using posix::folderPrefix;
using posix::followLinks;
using posix::syncFolder;

// What a temporary name adds to the (perhaps cut) name of the file it
// replaces: the mark and six letters or digits.
constexpr std::string_view kTemporaryMark = ".tapelist-";
constexpr std::size_t kRandomLetters = 6;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The start of every temporary name for the target: the target's own path,
// its last part cut where the mark and letters would not fit in a name of
// the folder (or in a path), at a whole UTF-8 character.
std::string temporaryStem(const std::string& target) {
    const std::string folder = folderPrefix(target);
    const std::string last = target.substr(folder.size());
    long nameLimit = ::pathconf(folderOf(target).c_str(), _PC_NAME_MAX);
    if (nameLimit <= 0) nameLimit = NAME_MAX;
    std::size_t limit = static_cast<std::size_t>(nameLimit);
    if (folder.size() + limit >= PATH_MAX) limit = PATH_MAX - 1 - std::min<std::size_t>(folder.size(), PATH_MAX - 1);
    const std::size_t added = kTemporaryMark.size() + kRandomLetters;
    std::size_t kept = last.size();
    if (kept + added > limit) {
        kept = limit > added ? limit - added : 0;
        while (kept > 0 && (static_cast<unsigned char>(last[kept]) & 0xC0) == 0x80) --kept;
    }
    return folder + last.substr(0, kept) + std::string(kTemporaryMark);
}

// Six letters or digits for a temporary name; a name already taken is
// tried again with others.
std::string randomLetters() {
    static unsigned counter = 0;
    unsigned char bytes[kRandomLetters] = {};
    if (::getentropy(bytes, sizeof bytes) != 0)
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(::getpid() * 31u + ++counter * 17u);
    std::string letters;
    for (unsigned char b : bytes) letters += kLetters[b % kLetters.size()];
    return letters;
}

bool isTemporaryName(std::string_view last, std::string_view stemLast) {
    if (last.size() != stemLast.size() + kRandomLetters || !last.starts_with(stemLast)) return false;
    for (char c : last.substr(stemLast.size()))
        if (kLetters.find(c) == std::string_view::npos) return false;
    return true;
}

// Takes the lock that tells other runs the file is in use; false when
// another process holds it. A file system without locks counts as taken
// for a cleaner and as held for its owner: nothing is then removed.
enum class Lock { taken, busy, unsupported };
Lock tryLock(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Lock::taken;
    return errno == EWOULDBLOCK ? Lock::busy : Lock::unsupported;
}

// Removes the temporary files that earlier runs for the same target left
// when they were killed: names of the target's temporary form, regular
// files of this user that no living run holds locked. Anything unclear is
// left alone.
void removeLeftovers(const std::string& stem) {
    const std::string folder = folderPrefix(stem);
    const std::string stemLast = stem.substr(folder.size());
    DIR* listing = ::opendir(folderOf(stem).c_str());
    if (listing == nullptr) return;
    while (const dirent* entry = ::readdir(listing)) {
        if (!isTemporaryName(entry->d_name, stemLast)) continue;
        const std::string path = folder + entry->d_name;
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {}, named {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
            tryLock(fd) == Lock::taken && ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino)
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(listing);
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
    (void)tryLock(fd);  // no other process can hold it yet
    return fd;
#else
    (void)folder;
    return -1;
#endif
}

// A new named file, locked, that is still the file of its name: a cleaner
// that took it between its creation and the lock has removed it, and
// another name is tried. errno tells a failure.
int openNamed(const std::string& stem, std::string& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string pattern = stem + std::string(kRandomLetters, 'X');
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        struct stat opened {}, named {};
        if (tryLock(fd) != Lock::busy && ::fstat(fd, &opened) == 0 && ::lstat(pattern.c_str(), &named) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            temporary = pattern;
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Gives the unnamed file a name beside the target; errno tells a failure.
bool nameUnnamed(int fd, const std::string& stem, std::string& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = stem + randomLetters();
        if (::linkat(AT_FDCWD, descriptorPath(fd).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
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

    stem_ = temporaryStem(target_);
    const std::string& stem = stem_;
    removeLeftovers(stem);
    // Failures name the file being replaced; the temporary one is ours.
    int fd = openUnnamed(folderOf(target_));
    if (fd < 0) {
        const InterruptsWait held;
        std::string temporary;
        fd = openNamed(stem, temporary);
        if (fd < 0) fail("cannot create", name_, errno);
        temporary_ = temporary;
        cleanupSlot_ = armInterruptCleanup(temporary_);
        handle_ = fd;
        open_ = true;
        if (cleanupSlot_ < 0) failAndAbandon("cannot create", ENAMETOOLONG);
    }
    handle_ = fd;
    open_ = true;
    // The lock lasts while any descriptor of the file is open: this one
    // keeps it from the close before the rename until after it.
    lock_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (lock_ < 0) failAndAbandon("cannot create", static_cast<unsigned long>(errno));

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
    std::string left;
    if (!temporary_.empty()) {
        const InterruptsWait held;
        const int removed = ::unlink(temporary_.c_str());
        const int error = errno;
        disarmInterruptCleanup(cleanupSlot_);
        cleanupSlot_ = -1;
        if (removed != 0 && error != ENOENT) left = failureText("cannot remove", temporary_, error);
        temporary_.clear();
    }
    if (lock_ >= 0) {
        ::close(lock_);
        lock_ = -1;
    }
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

void ReplacementFile::complete() {
    if (::fsync(static_cast<int>(handle_)) != 0) failAndAbandon("cannot write", static_cast<unsigned long>(errno));
}

void ReplacementFile::nameBeside() {
    const int fd = static_cast<int>(handle_);
    if (temporary_.empty()) {
        // The name and the cleanup's knowledge of it come together.
        const InterruptsWait held;
        if (!nameUnnamed(fd, stem_, temporary_))
            failAndAbandon("cannot create", static_cast<unsigned long>(errno));
        cleanupSlot_ = armInterruptCleanup(temporary_);
    }
    open_ = false;
    if (::close(fd) != 0) failAndAbandon("cannot write", static_cast<unsigned long>(errno));
}

bool ReplacementFile::putInPlace() {
    {
        const InterruptsWait held;
        if (::rename(temporary_.c_str(), target_.c_str()) != 0)
            failAndAbandon("cannot replace", static_cast<unsigned long>(errno));
        disarmInterruptCleanup(cleanupSlot_);
        cleanupSlot_ = -1;
        temporary_.clear();
    }
    ::close(lock_);
    lock_ = -1;
    return true;
}

void ReplacementFile::settle() {
    if (int error = syncFolder(folderOf(target_)); error != 0) fail("cannot sync the folder of", name_, error);
}

void ReplacementFile::commit() {
    complete();
    nameBeside();
    putInPlace();
    settle();
}

}  // namespace tapelist::platform
