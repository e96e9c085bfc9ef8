/*
 * Cuts paths after their last slash as plain text, without asking the file system, and uses that
 * to resolve symbolic links one step at a time. Link failures are thrown, while syncing a folder
 * returns its error for the caller to judge.
 */
#include "platform/posix_paths.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix_failures.h"

namespace tapelist::platform::posix {
namespace {

// Links lead at most this many times to another link, as the kernel allows.
constexpr int kMostLinksFollowed = 40;

}  // namespace

std::string folderPrefix(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string folderOf(const std::string& path) {
    const std::string prefix = folderPrefix(path);
    return prefix.empty() ? std::string(".") : prefix;
}

std::string followLinks(const std::string& name) {
    std::string path = name;
    // Forty links still resolve, as the 41st turn finds the final name; a 41st link ends in ELOOP.
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        char link[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), link, sizeof link);
        if (length < 0) fail("cannot create", name, errno);
        // A full buffer may hold a cut target.
        if (static_cast<std::size_t>(length) == sizeof link) fail("cannot create", name, ENAMETOOLONG);
        const std::string target(link, static_cast<std::size_t>(length));
        // From "a/l" the target "b" gives "a/b", while "/b" replaces the whole path.
        path = target.starts_with('/') ? target : folderPrefix(path) + target;
    }
    fail("cannot create", name, ELOOP);
}

int syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    const int result = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return result;
}

}  // namespace tapelist::platform::posix
