// Removing a named temporary file when a signal ends the program. A
// signal handler can reach no object of the program, so the one path it
// removes lives in this file's own storage; at most one is armed at a time.
#pragma once

#include <csignal>
#include <string>

namespace tapelist::platform {

// Makes SIGINT, SIGTERM, SIGHUP and SIGQUIT remove the armed path, then end
// the program by the same signal, so that its exit status tells which one.
// A signal the program was started with ignored stays ignored. Calling it
// again changes nothing.
void installInterruptCleanup();

// The path a signal removes from now on. False when it is too long to keep
// (longer than any path the system would open).
bool armInterruptCleanup(const std::string& path);
// No path to remove any more.
void disarmInterruptCleanup();

// Holds the four signals back while it lives, so that a file and the
// cleanup's knowledge of it change together; a signal that came meanwhile
// is handled when the object goes.
class HeldInterrupts {
public:
    HeldInterrupts();
    ~HeldInterrupts();
    HeldInterrupts(const HeldInterrupts&) = delete;
    HeldInterrupts& operator=(const HeldInterrupts&) = delete;

private:
    sigset_t previous_;
};

}  // namespace tapelist::platform
