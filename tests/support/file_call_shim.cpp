// Preloaded into a program under test (LD_PRELOAD) to put it in situations
// the machine may not offer on its own. Set in the program's environment:
//   TAPELIST_SHIM_NO_UNNAMED=1        opening an unnamed file (O_TMPFILE)
//                                     fails as on a file system without them;
//   TAPELIST_SHIM_FSYNC_PAUSE_MS=N    every fsync waits N ms first, so a test
//                                     can act while the new file exists;
//   TAPELIST_SHIM_RENAME_PAUSE_MS=N   every rename and renameat2 waits N ms
//                                     first: the new files are complete and
//                                     named;
//   TAPELIST_SHIM_PAUSE_MARK=PATH     a pause first creates the file PATH,
//                                     which tells the test it has begun;
//   TAPELIST_SHIM_RESUME_MARK=PATH    a pause ends early once the file PATH
//                                     exists;
//   TAPELIST_SHIM_FSYNC_FAIL=file     fsync of a file fails with EIO, as on a
//                                     disk that lost the write;
//   TAPELIST_SHIM_FSYNC_FAIL=folder   fsync of a directory fails with EIO.
// Every other call goes to the C library unchanged.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <cstring>

namespace {

bool rejectsUnnamed(int flags) {
#ifdef O_TMPFILE
    const char* setting = std::getenv("TAPELIST_SHIM_NO_UNNAMED");
    return (flags & O_TMPFILE) == O_TMPFILE && setting != nullptr && setting[0] == '1';
#else
    (void)flags;
    return false;
#endif
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

using OpenFunction = int (*)(const char*, int, ...);

int openVia(const char* name, const char* path, int flags, mode_t mode) {
    if (rejectsUnnamed(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return next<OpenFunction>(name)(path, flags, mode);
}

mode_t modeArgument(int flags, va_list arguments) {
#ifdef O_TMPFILE
    const bool hasMode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
#else
    const bool hasMode = (flags & O_CREAT) != 0;
#endif
    return hasMode ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openVia("open", path, flags, mode);
}

extern "C" __attribute__((visibility("default"))) int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openVia("open64", path, flags, mode);
}

namespace {

// Waits as long as the setting says, after making the pause mark.
void pauseFor(const char* setting) {
    const char* pause = std::getenv(setting);
    if (pause == nullptr) return;
    if (const char* mark = std::getenv("TAPELIST_SHIM_PAUSE_MARK")) {
        const int fd = next<OpenFunction>("open")(mark, O_WRONLY | O_CREAT, 0644);
        if (fd >= 0) next<int (*)(int)>("close")(fd);
    }
    const long ms = std::strtol(pause, nullptr, 10);
    const char* resume = std::getenv("TAPELIST_SHIM_RESUME_MARK");
    struct stat info {};
    for (long waited = 0; waited < ms; ++waited) {
        if (resume != nullptr && ::stat(resume, &info) == 0) return;
        timespec wait{0, 1'000'000};
        while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
        }
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to) {
    pauseFor("TAPELIST_SHIM_RENAME_PAUSE_MS");
    return next<int (*)(const char*, const char*)>("rename")(from, to);
}

extern "C" __attribute__((visibility("default"))) int renameat2(int fromFolder, const char* from, int toFolder,
                                                                const char* to, unsigned flags) {
    pauseFor("TAPELIST_SHIM_RENAME_PAUSE_MS");
    return next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from, toFolder, to,
                                                                                    flags);
}

extern "C" __attribute__((visibility("default"))) int fsync(int fd) {
    pauseFor("TAPELIST_SHIM_FSYNC_PAUSE_MS");
    if (const char* failing = std::getenv("TAPELIST_SHIM_FSYNC_FAIL")) {
        struct stat info {};
        const bool folder = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
        if (std::strcmp(failing, folder ? "folder" : "file") == 0) {
            errno = EIO;
            return -1;
        }
    }
    return next<int (*)(int)>("fsync")(fd);
}
