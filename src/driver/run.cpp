#include "driver/run.h"

#include <vector>

#include "analysis/attribute_table.h"
#include "analysis/tape_loading.h"
#include "driver/argument_warnings.h"
#include "driver/command_line.h"
#include "driver/input_causes.h"
#include "platform/platform.h"
#include "driver/usage.h"
#include "platform/cp1251.h"
#include "listing/listing_frame.h"
#include "tape/lvt_reader.h"

namespace tapelist {
namespace {

// The working state of the run, allocated once: the file buffer, the memory
// image and the attribute table.
struct RunState {
    FileBuffer file;
    TapeHeader header;
    MemoryImage memory;
    AttributeTable attributes;
};

int runStages(const Program& program, const std::vector<std::string>& arguments) {
    static RunState state;

    const CommandLine line =
        readCommandLine(arguments, platform::isRegularFile, platform::canOpenReadWrite);
    if (line.missingDefaultInput) {
        platform::showMessage(cp1251::text<u8"Не вказано файл у командному рядку.">);
        platform::writeStandardError(
            noInputCause(program.name, platform::readWriteOpenFailure(std::string(kDefaultInputName))));
        return kExitInputError;
    }

    const std::optional<platform::OpenFailure> openFailure = readInput(line.inputFileName, state.file);
    if (!loadTape(state.file, state.header, state.memory, state.attributes)) {
        platform::showMessage(cp1251::text<u8"Формат не є LVT-форматом.">);
        platform::writeStandardError(tapeCause(program.name, line.inputFileName, state.file, openFailure));
        return kExitInputError;
    }

    // The listing goes to the new file as it grows, in blocks, and replaces
    // the old file only when it is complete.
    // The tape itself is never the file replaced.
    const std::string outputName(kOutputName);
    if (platform::isSameFile(line.inputFileName, outputName))
        throw platform::RunFailure("cannot replace '" + outputName + "': it is the tape being listed");

    // The listing goes to the new file as it grows, in blocks, and replaces
    // the old file only when it is complete.
    platform::ReplacementFile listing{outputName};
    FileSink sink(listing);
    OutputBuffer out(sink);
    const ListingContext context{program.dialect, line.options, line.inputFileName,
                                 state.header,    state.memory, state.attributes,
                                 out};
    generateListing(context);
    listing.commit();
    return kExitListed;
}

}  // namespace

int runProgram(const Program& program, int argc, char** argv) {
    try {
        std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        // Only as the sole argument; a file of that name is ./--help.
        if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "--version")) {
            platform::writeStandardOutput(arguments[0] == "--help" ? usageText(program.name, program.dialect)
                                                                   : versionText(program.name));
            return kExitListed;
        }
        // The warnings follow what the run itself says, so that an input
        // error's sentence stays the first line.
        const std::vector<std::string> warnings =
            argumentWarnings(program.name, arguments, {platform::isRegularFile, platform::isDirectory});
        int status = kExitFailure;
        try {
            status = runStages(program, arguments);
        } catch (const std::exception& failure) {
            platform::reportFailure(program.name, failure.what());
        }
        for (const std::string& warning : warnings) platform::writeStandardError(warning);
        return status;
    } catch (const std::exception& failure) {
        platform::reportFailure(program.name, failure.what());
        return kExitFailure;
    }
}

}  // namespace tapelist
