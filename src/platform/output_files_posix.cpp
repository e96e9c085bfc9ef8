// The outputs that are not replaced (devices, FIFOs, standard output) and
// what a name reaches, on POSIX systems.
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/posix_failures.h"
#include "platform/posix_paths.h"

namespace tapelist::platform {
namespace {

using posix::fail;

// A file written where it is, from the first byte on, as `cat > name`
// writes it: nothing of it can be kept back or put back.
class InPlaceFile final : public OutputFile {
public:
    explicit InPlaceFile(const std::string& name) : name_(name) {
        fd_ = ::open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) fail("cannot write", name_, errno);
    }
    ~InPlaceFile() override { ::close(fd_); }
    InPlaceFile(const InPlaceFile&) = delete;
    InPlaceFile& operator=(const InPlaceFile&) = delete;

    void write(const char* bytes, std::size_t count) override {
        std::size_t written = 0;
        while (written < count) {
            const ssize_t put = ::write(fd_, bytes + written, count - written);
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) fail("cannot write", name_, put < 0 ? errno : ENOSPC);
            written += static_cast<std::size_t>(put);
        }
    }
    const std::string& name() const override { return name_; }

private:
    std::string name_;
    int fd_ = -1;
};

FileIdentity identityOfStat(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino), {}, S_ISREG(info.st_mode)};
}

}  // namespace

std::unique_ptr<OutputFile> openOutputFile(const std::string& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        return std::make_unique<InPlaceFile>(name);
    return std::make_unique<ReplacementFile>(name);
}

std::optional<FileIdentity> identityOf(const std::string& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0) return identityOfStat(info);
    // A new name, or a dangling link: the folder the file would be made in.
    std::string path;
    try {
        path = posix::followLinks(name);
    } catch (const RunFailure&) {
        return std::nullopt;
    }
    if (::stat(posix::folderOf(path).c_str(), &info) != 0) return std::nullopt;
    FileIdentity identity = identityOfStat(info);
    identity.newName = path.substr(posix::folderPrefix(path).size());
    identity.regular = false;
    return identity;
}

std::optional<FileIdentity> standardOutputIdentity() {
    struct stat info {};
    if (::fstat(1, &info) != 0) return std::nullopt;
    return identityOfStat(info);
}

}  // namespace tapelist::platform
