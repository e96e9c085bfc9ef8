// Removing named temporary files when a signal ends the program. A signal
// handler can reach no object of the program, so the paths it removes live
// in this file's own storage: a few slots, one for each output of a run.
#pragma once

#include <csignal>
#include <string>

namespace tapelist::platform {

// Makes SIGINT, SIGTERM, SIGHUP and SIGQUIT remove the armed paths, then end
// the program by the same signal, so that its exit status tells which one.
// A signal the program was started with ignored stays ignored. Calling it
// again changes nothing.
void installInterruptCleanup();

// How many paths may be armed at once: more than the outputs of any run.
inline constexpr int kMostArmedPaths = 8;

// Arms a free slot with the path a signal removes from now on and returns
// the slot, or -1 when the path is too long to keep (longer than any path
// the system would open) or no slot is free.
int armInterruptCleanup(const std::string& path);
// The slot's path is no longer removed; -1 changes nothing.
void disarmInterruptCleanup(int slot);

// The new folder a signal removes from now on, with the files named in it
// by watchFolderFile (one folder at a time: a run writes one site). False
// when the path is too long to keep. Call these with the signals held
// (InterruptsWait), so that the handler sees the list whole.
bool watchFolder(const std::string& folder);
// Adds a file of the watched folder, before the file is made.
void watchFolderFile(const std::string& fileName);
// The folder and its files are no longer removed.
void unwatchFolder();

// platform::InterruptsWait (output_file.h) holds the four signals back, so
// that a file and the cleanup's knowledge of it change together.

}  // namespace tapelist::platform
