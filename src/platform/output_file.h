// The files a run writes. Each output is made complete beside its place and
// put there only when every output of the run is complete, so that a
// failure of any of them leaves every old file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace tapelist::platform {

// The steps that bring a complete output to its place. An output that has
// nothing to do in a step (a device written as the bytes come) does
// nothing. A failure is a RunFailure and abandons that output's new
// content; the others are abandoned by their owners.
class StagedOutput {
public:
    // Makes the new content complete and durable; nothing the user sees changes.
    virtual void complete() {}
    // Gives the complete content a name beside its place where it has none
    // yet. Quick: a signal that ends the run between this step and the next
    // leaves that name (see ReplacementFile).
    virtual void nameBeside() {}
    // Puts the content in place of the old one; false when there was
    // nothing to put (the bytes went where they belong as they came).
    virtual bool putInPlace() { return false; }
    // Makes the placing itself durable.
    virtual void settle() {}
    // The name the output was given, for messages.
    virtual const std::string& name() const = 0;

protected:
    ~StagedOutput() = default;
};

// An output that takes bytes.
class OutputFile : public StagedOutput {
public:
    virtual ~OutputFile() = default;
    // Appends the bytes; a failure is a RunFailure.
    virtual void write(const char* bytes, std::size_t count) = 0;
};

// The output for a name: a file that exists and is neither a regular file
// nor a directory (a FIFO, a terminal, /dev/null) is opened and written in
// place, as a shell's redirection does; any other name gets a
// ReplacementFile. A failure to open is a RunFailure.
std::unique_ptr<OutputFile> openOutputFile(const std::string& name);
// Standard output, written as the bytes come.
std::unique_ptr<OutputFile> standardOutputFile();

// Completes every output, then names each, then puts each in place, then
// settles each. A failure before the first is put in place leaves every old
// file as it was; one after it says, on a line of its own, which outputs
// were replaced already. The signals that end a run wait while the outputs
// are put in place, so that a run they end has put all of them there or
// none.
void putInPlaceTogether(std::span<StagedOutput* const> outputs);

// Holds back the signals that end a run while it lives (nothing on
// Windows); one that came meanwhile is handled when it goes.
class InterruptsWait {
public:
    InterruptsWait();
    ~InterruptsWait();
    InterruptsWait(const InterruptsWait&) = delete;
    InterruptsWait& operator=(const InterruptsWait&) = delete;
};

// What a name reaches: the file it leads to (symbolic links followed), or,
// for a name that does not exist yet, the folder it would be made in and
// its last part there. Two names that reach the same file have equal
// identities.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;   // the file's, or the folder's for a new name
    std::string newName;      // empty for an existing file
    bool regular = false;     // an existing regular file
    bool sameFileAs(const FileIdentity& other) const {
        return device == other.device && file == other.file && newName == other.newName;
    }
};
// Nothing when the name leads nowhere (its folder does not exist).
std::optional<FileIdentity> identityOf(const std::string& name);
// Nothing when the program has no standard output.
std::optional<FileIdentity> standardOutputIdentity();

}  // namespace tapelist::platform
