#include "driver/run.h"

#include <optional>
#include <utility>
#include <vector>

#include "control/control_files.h"
#include "control/control_parser.h"
#include "driver/argument_warnings.h"
#include "driver/command_line.h"
#include "driver/input_causes.h"
#include "driver/listing_run.h"
#include "driver/run_outputs.h"
#include "driver/usage.h"
#include "listing/output_buffer.h"
#include "platform/cp1251.h"
#include "platform/platform.h"
#include "tape/lvt_reader.h"

namespace tapelist {
namespace {

// The working state of the run, allocated once: the file buffer, the memory
// image and the attribute table. It starts as all zero bytes, so it takes
// no room in the program file; the header, whose name starts as spaces,
// lies apart from it.
struct RunState {
    FileBuffer file;
    MemoryImage memory;
    AttributeTable attributes;
    References references;
};

// A control file that cannot be read or breaks a rule: one line, exit 2,
// nothing written.
int controlError(const Program& program, const ControlError& error) {
    platform::reportFailure(program.name, error.what());
    return kExitInputError;
}

// Every output is opened before any is written, and all are put in place
// together when they are complete.
// The names are the listing's, then the control file's when it is asked for.
void writeOutputs(const Program& program, const CommandLine& line, const ListingRun& run,
                  const std::vector<std::string>& names) {
    std::vector<std::unique_ptr<platform::OutputFile>> outputs;
    for (const std::string& name : names) outputs.push_back(openOutput(name));

    {
        // The listing goes to its output as it grows, in blocks.
        FileSink sink(*outputs[0]);
        OutputBuffer out(sink);
        run.list(program.dialect, line.options, line.inputFileName, out);
    }
    if (names.size() > 1) {
        const std::string text = run.controlText(line.inputFileName);
        outputs[1]->write(text.data(), text.size());
    }
    std::vector<platform::StagedOutput*> staged;
    for (const auto& output : outputs) staged.push_back(output.get());
    platform::putInPlaceTogether(staged);
}

int runStages(const Program& program, const CommandLine& line) {
    static RunState state;
    static TapeHeader header;

    if (line.leading.help || line.leading.version) {
        platform::writeStandardOutput(
            line.leading.help
                ? usageText(program.name, program.dialect,
                            macroFolderOf(dataFolders(platform::programFolder()), program.dialect))
                : versionText(program.name));
        return kExitListed;
    }

    if (!line.leading.error.empty()) {
        platform::reportFailure(program.name, line.leading.error);
        return kExitInputError;
    }

    Guide guide;
    try {
        readControlFiles(line.leading.controlFiles, dataFolders(platform::programFolder()), guide);
    } catch (const ControlError& error) {
        return controlError(program, error);
    }

    if (line.missingDefaultInput) {
        platform::showMessage(cp1251::text<u8"Не вказано файл у командному рядку.">);
        platform::writeStandardError(
            noInputCause(program.name, platform::readWriteOpenFailure(std::string(kDefaultInputName))));
        return kExitInputError;
    }

    const std::optional<platform::OpenFailure> openFailure = readInput(line.inputFileName, state.file);
    ListingRun run({state.file, header, state.memory, state.attributes, state.references}, guide,
                   {line.leading.deep, line.leading.text, line.leading.xref, line.leading.koi7,
                    askedBytesPerLine(line.leading)});
    try {
        if (!run.load()) {
            platform::showMessage(cp1251::text<u8"Формат не є LVT-форматом.">);
            platform::writeStandardError(tapeCause(program.name, line.inputFileName, state.file, openFailure));
            return kExitInputError;
        }
    } catch (const ControlError& error) {
        return controlError(program, error);
    }

    // No output may be a file the run read, nor two outputs one file.
    std::vector<std::string> outputs{line.leading.outputName.value_or(std::string(kOutputName))};
    if (line.leading.writeControlName) outputs.push_back(*line.leading.writeControlName);
    checkOutputs(outputs, {line.inputFileName, guide.files});
    writeOutputs(program, line, run, outputs);
    return kExitListed;
}

}  // namespace

int runProgram(const Program& program, int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        CommandLine line = readCommandLine(arguments, platform::isRegularFile, platform::canOpenReadWrite);
        // The warnings follow what the run itself says, so that an input
        // error's sentence stays the first line. They are about the tape
        // name and option word, after the leading options.
        const std::vector<std::string> warnings = argumentWarnings(program.name, line, platform::isDirectory);
        int status = kExitFailure;
        try {
            status = runStages(program, line);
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
