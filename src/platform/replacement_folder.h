// A new folder that replaces the named one as a whole when it is complete,
// or leaves it as it was: the files go into a new folder beside it, which
// takes the name only at commit(). Written with the standard library's
// file system calls, the same on every system.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/output_file.h"

namespace tapelist::platform {

// Whether path, existing or not, lies inside folder or is folder itself
// (after following links and "..").
bool isInsideFolder(const std::string& path, const std::string& folder);

class ReplacementFolder final : public StagedOutput {
public:
    // Makes the new folder beside name. A failure is a RunFailure that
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

    // Puts the new folder in place of the named one: an old folder of that
    // name is moved aside, the new one takes its name, and the old one is
    // removed. If the new one cannot take the name, the old one gets it back.
    void commit();
    // As an output of a run put in place with the others: commit().
    bool putInPlace() override {
        commit();
        return true;
    }
    const std::string& name() const override { return name_; }

private:
    std::string name_;       // as given, for the failure lines
    std::string target_;     // the folder replaced: the name with a link followed
    std::string temporary_;  // the new folder, until commit
    bool committed_ = false;
};

}  // namespace tapelist::platform
