#include "platform/interrupt_cleanup_posix.h"

#include "platform/output_file.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tapelist::platform {
namespace {

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the handler reads. A slot's path is complete before it is armed.
char armedPaths[kMostArmedPaths][PATH_MAX];
volatile std::sig_atomic_t armed[kMostArmedPaths] = {};
bool installed = false;
// The watched folder and the names of its files, each ended by a NUL. The
// names change only while the signals are held, so the handler reads a
// list that no one is changing.
char watchedFolder[PATH_MAX];
volatile std::sig_atomic_t folderWatched = 0;
std::string watchedFiles;

sigset_t cleanedSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kCleanedSignals) sigaddset(&set, signal);
    return set;
}

// The watched folder's files, then the folder itself.
void removeWatchedFolder() {
    if (!folderWatched) return;
    const int folder = ::open(watchedFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        const char* names = watchedFiles.data();
        const std::size_t size = watchedFiles.size();
        for (std::size_t at = 0; at < size; at += std::strlen(names + at) + 1) ::unlinkat(folder, names + at, 0);
        ::close(folder);
    }
    ::rmdir(watchedFolder);
}

// Only async-signal-safe calls: open, unlink, unlinkat, close, rmdir, signal, raise. The signal stays
// blocked until the handler returns and is then delivered with its
// default action, which ends the program.
extern "C" void removeArmedPathsAndEnd(int signal) {
    for (int slot = 0; slot < kMostArmedPaths; ++slot)
        if (armed[slot]) ::unlink(armedPaths[slot]);
    removeWatchedFolder();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void installInterruptCleanup() {
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = removeArmedPathsAndEnd;
    action.sa_mask = cleanedSignals();
    for (int signal : kCleanedSignals) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

int armInterruptCleanup(const std::string& path) {
    if (path.size() >= PATH_MAX) return -1;
    for (int slot = 0; slot < kMostArmedPaths; ++slot) {
        if (armed[slot]) continue;
        std::memcpy(armedPaths[slot], path.c_str(), path.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        armed[slot] = 1;
        return slot;
    }
    return -1;
}

void disarmInterruptCleanup(int slot) {
    if (slot >= 0 && slot < kMostArmedPaths) armed[slot] = 0;
}

bool watchFolder(const std::string& folder) {
    if (folder.size() >= PATH_MAX) return false;
    std::memcpy(watchedFolder, folder.c_str(), folder.size() + 1);
    watchedFiles.clear();
    std::atomic_signal_fence(std::memory_order_seq_cst);
    folderWatched = 1;
    return true;
}

void watchFolderFile(const std::string& fileName) {
    watchedFiles += fileName;
    watchedFiles += '\0';
}

void unwatchFolder() {
    folderWatched = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    watchedFiles.clear();
}

// The outermost wait holds the signals back and puts the mask back.
namespace {
int waits = 0;
sigset_t beforeWaits;
}  // namespace

InterruptsWait::InterruptsWait() {
    if (waits++ > 0) return;
    const sigset_t set = cleanedSignals();
    ::sigprocmask(SIG_BLOCK, &set, &beforeWaits);
}

InterruptsWait::~InterruptsWait() {
    if (--waits == 0) ::sigprocmask(SIG_SETMASK, &beforeWaits, nullptr);
}

}  // namespace tapelist::platform
