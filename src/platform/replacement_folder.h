// A new folder that replaces the named one as a whole when it is complete,
// or leaves it as it was: the files go into a new folder beside it, which
// takes the name only at commit(). Each file and the new folder are synced
// before the swap, the folder holding both after it. The file system calls
// are the standard library's; what differs between systems (holding the
// new folder, the signal cleanup, syncs, a swap in one step) is in
// folder_steps.h.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/folder_steps.h"
#include "platform/output_file.h"

namespace tapelist::platform {

// Whether path, existing or not, lies inside folder or is folder itself
// (after following links and "..").
bool isInsideFolder(const std::string& path, const std::string& folder);

class ReplacementFolder final : public StagedOutput {
public:
    // Removes the folders that killed runs left beside name, then makes the
    // new folder beside it. A failure is a RunFailure that
    // names the folder being replaced.
    explicit ReplacementFolder(const std::string& name);
    // Removes the new folder and all in it unless it was committed.
    ~ReplacementFolder();
    ReplacementFolder(const ReplacementFolder&) = delete;
    ReplacementFolder& operator=(const ReplacementFolder&) = delete;

    // A file in the new folder, written in pieces and closed before commit.
    class File {
    public:
        File(const ReplacementFolder& folder, std::string_view fileName);
        ~File();
        File(const File&) = delete;
        File& operator=(const File&) = delete;
        void write(std::string_view bytes);
        // A failure to write or close is a RunFailure that names the file.
        void close();

    private:
        std::string path_;
        std::FILE* file_ = nullptr;
    };

    // Writes a whole file into the new folder.
    void writeFile(std::string_view fileName, std::string_view bytes) const;

    // Puts the new folder in place of the named one: complete(),
    // putInPlace(), settle().
    void commit();
    // As an output of a run put in place with the others. complete() syncs
    // the new folder. putInPlace() swaps it with an old folder of the name in
    // one step where the system can (else the old one is moved aside and the
    // new one takes its name; if it cannot, the old one gets it back).
    // It then syncs the folder holding both and removes the old one, the
    // signals still held; settle() tells a failure of that sync.
    void complete() override;
    bool putInPlace() override;
    void settle() override;
    const std::string& name() const override { return name_; }

private:
    std::string name_;       // as given, for the failure lines
    std::string target_;     // the folder replaced: the name with a link followed
    folder_steps::NewFolder folder_;  // the new folder, until it takes the name
    std::string aside_;               // the old folder, from the swap to its removal
    int parentSync_ = 0;              // the error of syncing the folder holding both
    bool committed_ = false;
};

}  // namespace tapelist::platform
