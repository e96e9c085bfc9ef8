/*
 * Passes standard output off as one of a run's outputs, tells whether two names reach one existing
 * file, and puts a run's outputs in place. Each step runs over all outputs before the next begins,
 * so a failure to complete or name one comes before any old file is replaced.
 */
#include <optional>
#include <string>

#include "platform/output_file.h"
#include "platform/platform.h"
#include "platform/shown_name.h"

namespace tapelist::platform {
namespace {

class StandardOutputFile final : public OutputFile {
public:
    void write(const char* bytes, std::size_t count) override { writeToStandardOutput({bytes, count}); }
    const std::string& name() const override { return name_; }

private:
    std::string name_ = "-";
};

}  // namespace

std::unique_ptr<OutputFile> standardOutputFile() { return std::make_unique<StandardOutputFile>(); }

bool isSameFile(const std::string& first, const std::string& second) {
    // identityOf also answers for a name that does not exist yet, so two equal new names would
    // match; requiring an empty newName on both sides limits the answer to existing files.
    const std::optional<FileIdentity> a = identityOf(first);
    const std::optional<FileIdentity> b = identityOf(second);
    return a && b && a->newName.empty() && b->newName.empty() && a->sameFileAs(*b);
}

void putInPlaceTogether(std::span<StagedOutput* const> outputs) {
    for (StagedOutput* output : outputs) output->complete();
    for (StagedOutput* output : outputs) output->nameBeside();
    {
        const InterruptsWait waiting;
        std::string placed;
        int count = 0;
        for (StagedOutput* output : outputs) {
            try {
                if (!output->putInPlace()) continue;
            } catch (const RunFailure& failure) {
                // With nothing replaced yet the failure goes on unchanged; after two replacements
                // it gains the line "'a', 'b' were replaced already".
                if (count == 0) throw;
                throw RunFailure(std::string(failure.what()) + "\n" + placed + (count == 1 ? " was" : " were") +
                                 " replaced already");
            }
            placed += (count++ == 0 ? "'" : ", '") + shownName(output->name()) + "'";
        }
    }
    for (StagedOutput* output : outputs) output->settle();
}

}  // namespace tapelist::platform
