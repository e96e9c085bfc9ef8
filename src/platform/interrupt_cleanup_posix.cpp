#include "platform/interrupt_cleanup_posix.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace tapelist::platform {
namespace {

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the handler reads. The path is complete before armed becomes 1.
char armedPath[PATH_MAX];
volatile std::sig_atomic_t armed = 0;
bool installed = false;

sigset_t cleanedSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kCleanedSignals) sigaddset(&set, signal);
    return set;
}

// Only async-signal-safe calls: unlink, signal, raise. The signal stays
// blocked until the handler returns and is then delivered with its
// default action, which ends the program.
extern "C" void removeArmedPathAndEnd(int signal) {
    if (armed) ::unlink(armedPath);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void installInterruptCleanup() {
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = removeArmedPathAndEnd;
    action.sa_mask = cleanedSignals();
    for (int signal : kCleanedSignals) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

bool armInterruptCleanup(const std::string& path) {
    if (path.size() >= sizeof armedPath) return false;
    armed = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(armedPath, path.c_str(), path.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    armed = 1;
    return true;
}

void disarmInterruptCleanup() { armed = 0; }

HeldInterrupts::HeldInterrupts() {
    const sigset_t set = cleanedSignals();
    ::sigprocmask(SIG_BLOCK, &set, &previous_);
}

HeldInterrupts::~HeldInterrupts() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace tapelist::platform
