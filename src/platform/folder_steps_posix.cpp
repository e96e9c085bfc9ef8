// The folder steps on Linux and other POSIX systems: an flock on the new
// folder tells other runs it lives, renameat2 swaps the folders in one step
// where the system has it, and fsync makes files and names durable.
#include "platform/folder_steps.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/interrupt_cleanup_posix.h"
#include "platform/output_file.h"
#include "platform/posix_failures.h"
#include "platform/posix_paths.h"

namespace tapelist::platform::folder_steps {
namespace fs = std::filesystem;
namespace {

std::string siblingPrefix(const std::string& target) {
    const fs::path path(target);
    // Appended piece by piece: gcc 12 warns (-Wrestrict) about "." + string.
    std::string name(".");
    name.append(path.filename().string()).append(".tapelist-");
    return (path.parent_path() / name).string();
}

// "new" or "old" for a leftover's name: the prefix, the kind, '-', digits.
std::string kindOf(const std::string& name, const std::string& prefixLast) {
    if (!name.starts_with(prefixLast)) return {};
    const std::string rest = name.substr(prefixLast.size());
    if (rest.size() < 5 || rest[3] != '-') return {};
    for (char c : rest.substr(4))
        if (c < '0' || c > '9') return {};
    const std::string kind = rest.substr(0, 3);
    return kind == "new" || kind == "old" ? kind : std::string{};
}

// A folder of this user that no living run holds, opened and locked, that
// is still the folder of its name; -1 otherwise.
int takeLeftover(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) == 0 && opened.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        return fd;
    ::close(fd);
    return -1;
}

}  // namespace

void removeLeftovers(const std::string& target) {
    const std::string prefix = siblingPrefix(target);
    const fs::path parent = fs::path(prefix).parent_path();
    const std::string prefixLast = fs::path(prefix).filename().string();
    DIR* listing = ::opendir(parent.empty() ? "." : parent.c_str());
    if (listing == nullptr) return;
    std::vector<std::pair<std::string, std::string>> found;
    while (const dirent* entry = ::readdir(listing)) {
        std::string kind = kindOf(entry->d_name, prefixLast);
        if (!kind.empty()) found.emplace_back((parent / entry->d_name).string(), kind);
    }
    ::closedir(listing);
    for (const auto& [path, kind] : found) {
        const int fd = takeLeftover(path);
        if (fd < 0) continue;
        struct stat info {};
        std::error_code error;
        if (kind == "old" && ::lstat(target.c_str(), &info) != 0 && errno == ENOENT)
            ::rename(path.c_str(), target.c_str());  // a run killed between its two renames
        else
            fs::remove_all(path, error);
        ::close(fd);
    }
}

NewFolder makeNew(const std::string& target, const std::string& shown) {
    const std::string prefix = siblingPrefix(target);
    for (int n = 1;; ++n) {
        const std::string path = prefix + "new-" + std::to_string(n);
        const InterruptsWait held;  // the folder and the cleanup's knowledge of it come together
        if (::mkdir(path.c_str(), 0777) != 0) {
            if (errno == EEXIST) continue;
            posix::fail("cannot make a folder beside", shown, errno);
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat opened {}, named {};
        // A cleaner that took the folder between its making and the lock has
        // removed it, or is removing it: another name is tried.
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            continue;
        }
        if (fd < 0 || ::fstat(fd, &opened) != 0 || ::lstat(path.c_str(), &named) != 0 ||
            named.st_ino != opened.st_ino || named.st_dev != opened.st_dev) {
            if (fd >= 0) ::close(fd);
            continue;
        }
        installInterruptCleanup();
        if (!watchFolder(path)) {
            ::close(fd);
            ::rmdir(path.c_str());
            posix::fail("cannot make a folder beside", shown, ENAMETOOLONG);
        }
        return {path, fd};
    }
}

void watchFile(const std::string& fileName) {
    const InterruptsWait held;
    watchFolderFile(fileName);
}

void release(NewFolder& folder) {
    {
        const InterruptsWait held;
        unwatchFolder();
    }
    letGo(folder.hold);
    folder.hold = -1;
}

long hold(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

void letGo(long hold) {
    if (hold >= 0) ::close(static_cast<int>(hold));
}

bool syncFile(std::FILE* file) { return std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0; }

int syncFolder(const std::string& folder) { return posix::syncFolder(folder); }

int exchange(const std::string& first, const std::string& second) {
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0) return 0;
    return errno == EINVAL || errno == ENOSYS || errno == ENOTSUP ? kCannotExchange : errno;
#else
    (void)first;
    (void)second;
    return kCannotExchange;
#endif
}

}  // namespace tapelist::platform::folder_steps
