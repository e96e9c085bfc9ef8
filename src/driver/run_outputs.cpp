/*
 * Compares the run's outputs with its inputs and with one another by the file each name reaches,
 * not by spelling, so two paths to one file count as the same. The checks resolve each output
 * once, then throw on the first clash found. The caller runs them before openOutput, which picks
 * between standard output and a named file.
 */
#include "driver/run_outputs.h"

#include <optional>

#include "driver/leading_options.h"
#include "platform/platform.h"
#include "platform/shown_name.h"

namespace tapelist {
namespace {

struct Reached {
    std::string shown;  // "'out.asm'", or "standard output"
    std::optional<platform::FileIdentity> identity;
    bool inPlace = false;  // written where it is, not replaced
};

std::string quoted(const std::string& name) {
    std::string text(1, '\'');
    text += platform::shownName(name);
    text += '\'';
    return text;
}

Reached reached(const std::string& name) {
    if (name == kStandardOutputName) return {"standard output", platform::standardOutputIdentity(), true};
    Reached output{quoted(name), platform::identityOf(name), false};
    // In place means an identity with no newName that is not a regular file, such as a device.
    // Without an identity the flag stays false, so the output is treated as one to be replaced.
    output.inPlace = output.identity && output.identity->newName.empty() && !output.identity->regular;
    return output;
}

// An identity missing on either side counts as different, so such a pair is not refused.
bool same(const Reached& a, const std::optional<platform::FileIdentity>& b) {
    return a.identity && b && a.identity->sameFileAs(*b);
}

std::string action(const Reached& output) { return output.inPlace ? "cannot write " : "cannot replace "; }

}  // namespace

void checkOutputs(const std::vector<RunOutput>& outputs, const ReadFiles& read) {
    std::vector<Reached> reachedOutputs;
    for (const RunOutput& output : outputs) reachedOutputs.push_back(reached(output.name));
    auto isNamedControlFile = [&](const Reached& output) {
        for (const std::string& named : read.namedControlFiles)
            if (same(output, platform::identityOf(named))) return true;
        return false;
    };

    const std::optional<platform::FileIdentity> tape = platform::identityOf(read.tape);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const Reached& output = reachedOutputs[i];
        // Tested before the exemption below, so that even an output allowed to keep a control file
        // may not be the tape.
        if (same(output, tape)) throw platform::RunFailure(action(output) + output.shown + ": it is the tape being listed");
        // The exemption covers control files named with -c; one reached only by inclusion still
        // falls to the loop below and is refused.
        if (outputs[i].keepsNamedControlFiles && isNamedControlFile(output)) continue;
        for (const std::string& control : read.controlFiles)
            if (same(output, platform::identityOf(control)))
                throw platform::RunFailure(action(output) + output.shown + ": it is the control file " +
                                           quoted(control) + " read in this run");
    }
    for (std::size_t i = 0; i < reachedOutputs.size(); ++i)
        for (std::size_t j = i + 1; j < reachedOutputs.size(); ++j) {
            const Reached& first = reachedOutputs[i];
            const Reached& second = reachedOutputs[j];
            // One replaced output is enough to refuse the pair: standard output redirected to
            // out.ctl clashes with --write-control out.ctl, while two outputs that both go to
            // standard output pass.
            if ((!first.inPlace || !second.inPlace) && same(first, second.identity))
                throw platform::RunFailure("cannot write both " + first.shown + " and " + second.shown +
                                           ": they are the same file");
        }
}

std::unique_ptr<platform::OutputFile> openOutput(const std::string& name) {
    return name == kStandardOutputName ? platform::standardOutputFile() : platform::openOutputFile(name);
}

}  // namespace tapelist
