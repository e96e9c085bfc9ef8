// What replacing a folder whole (ReplacementFolder) asks of the system: the
// new folder held against the cleaners of other runs and known to the
// signal cleanup, the syncs, and the swap.
#pragma once

#include <cstdio>
#include <string>

namespace tapelist::platform::folder_steps {

// A new folder beside the one it replaces and what holds it.
struct NewFolder {
    std::string path;
    long hold = -1;  // a descriptor that keeps the folder's lock, or -1
};

// Removes what runs killed earlier left beside target (an absolute path):
// new folders ".NAME.tapelist-new-N" of this user that no living run holds,
// and old folders ".NAME.tapelist-old-N" that no living run holds, which
// get target's name back where target is missing. Anything unclear is left.
void removeLeftovers(const std::string& target);
// Makes ".NAME.tapelist-new-N" beside target with the first free N, held
// while it lives and removed by a signal that ends the program. A failure
// is a RunFailure that names shown.
NewFolder makeNew(const std::string& target, const std::string& shown);
// A file about to be made in the new folder, for the signal cleanup.
void watchFile(const std::string& fileName);
// The folder is no longer held nor removed by a signal.
void release(NewFolder& folder);
// Holds an existing folder while it is moved aside; -1 where it cannot.
long hold(const std::string& folder);
void letGo(long hold);

// Makes the file's bytes durable; false on a failure.
bool syncFile(std::FILE* file);
// Makes the folder's names durable; 0 or the system's error number.
int syncFolder(const std::string& folder);
// Swaps the two existing folders' names in one step: 0, kCannotExchange
// where the system cannot, or the system's error number.
inline constexpr int kCannotExchange = -1;
int exchange(const std::string& first, const std::string& second);

}  // namespace tapelist::platform::folder_steps
