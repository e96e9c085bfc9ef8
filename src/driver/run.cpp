#include "driver/run.h"

#include <optional>
#include <utility>
#include <vector>

#include "control/control_files.h"
#include "control/control_parser.h"
#include "control/covered_comments.h"
#include "driver/argument_warnings.h"
#include "driver/basic_run.h"
#include "driver/command_line.h"
#include "driver/input_causes.h"
#include "driver/listing_run.h"
#include "driver/run_outputs.h"
#include "driver/site_folder_checks.h"
#include "driver/usage.h"
#include "listing/html/site_writer.h"
#include "listing/output_buffer.h"
#include "platform/cp1251.h"
#include "platform/platform.h"
#include "platform/replacement_folder.h"
#include "tape/basic_tape.h"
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

// The names of the outputs: the listing's, then the control file's when
// it is asked for.
std::vector<std::string> outputNames(const CommandLine& line) {
    std::vector<std::string> names{line.leading.outputName.value_or(std::string(kOutputName))};
    if (line.leading.writeControlName) names.push_back(*line.leading.writeControlName);
    return names;
}

// No output may be a file the run read (the control file written may be
// one named with -c, whose text it keeps), nor two outputs one file.
void checkOutputsOf(const CommandLine& line, const std::vector<std::string>& names, const Guide& guide) {
    std::vector<RunOutput> outputs;
    for (std::size_t i = 0; i < names.size(); ++i) outputs.push_back({names[i], i == 1});
    checkOutputs(outputs, {line.inputFileName, guide.files, line.leading.controlFiles});
}

// Every output is opened before any is written; the listing goes to its
// output as it grows, in blocks (write(out)), the control text after it,
// and all are put in place together when they are complete, the site
// folder too.
template <class Write>
void writeOutputs(const std::vector<std::string>& names, Write write, const std::string& controlText = {},
                  platform::StagedOutput* site = nullptr) {
    std::vector<std::unique_ptr<platform::OutputFile>> outputs;
    for (const std::string& name : names) outputs.push_back(openOutput(name));
    {
        FileSink sink(*outputs[0]);
        OutputBuffer out(sink);
        write(out);
    }
    if (outputs.size() > 1) outputs[1]->write(controlText.data(), controlText.size());
    std::vector<platform::StagedOutput*> staged;
    for (const auto& output : outputs) staged.push_back(output.get());
    if (site != nullptr) staged.push_back(site);
    platform::putInPlaceTogether(staged);
}

// With --html, the new folder of the site, once it is known that it may
// replace the folder named: not the tape, a control file or an output.
void openSite(const CommandLine& line, const std::vector<std::string>& names, const Guide& guide,
              std::optional<platform::ReplacementFolder>& site) {
    if (!line.leading.htmlFolder) return;
    std::vector<std::string> written;
    for (const std::string& name : names)
        if (name != kStandardOutputName) written.push_back(name);
    checkSiteFolder(*line.leading.htmlFolder, line.inputFileName,
                    std::vector<std::string>(guide.files.begin(), guide.files.end()), written);
    site.emplace(*line.leading.htmlFolder);
}

// A BASIC tape under --basic: its lines, or its text, and warnings where
// they stop making sense.
int listBasic(const Program& program, const CommandLine& line, const FileBuffer& file, BasicTapeKind kind,
              const Guide& guide) {
    const std::vector<std::string> names = outputNames(line);
    checkOutputsOf(line, names, guide);
    // The site's page is made in a new folder, which takes its name with the listing.
    std::optional<platform::ReplacementFolder> site;
    openSite(line, names, guide, site);
    std::vector<std::string> warnings;
    writeOutputs(
        names,
        [&](OutputBuffer& out) {
            warnings = listBasicTape({program.name, program.dialect, line.inputFileName}, file, kind, out,
                                     site ? &*site : nullptr);
        },
        {}, site ? &*site : nullptr);
    for (const std::string& warning : warnings) platform::writeStandardError(warning);
    for (const std::string& warning : unusedOptionWarnings(program.name, line)) platform::writeStandardError(warning);
    return kExitListed;
}

int runStages(const Program& program, CommandLine line) {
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

    // A control file describes machine code; a BASIC listing has none to describe.
    if (line.leading.basic && line.leading.writeControlName) {
        platform::reportFailure(program.name, "--write-control cannot be used with --basic: a control file "
                                              "describes machine code, not BASIC lines");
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

    const std::optional<platform::OpenFailure> openFailure = readInput(line.inputFileName, state.file, state.memory);
    if (line.leading.basic)
        if (const std::optional<BasicTapeKind> kind = basicTapeKind(state.file))
            return listBasic(program, line, state.file, *kind, guide);
    ListingRun run({state.file, header, state.memory, state.attributes, state.references}, guide,
                   {line.leading.deep, line.leading.text, line.leading.xref, line.leading.koi7,
                    askedBytesPerLine(line.leading), line.leading.gaps});
    try {
        if (!run.load(line.leading.htmlFolder.has_value())) {
            platform::showMessage(cp1251::text<u8"Формат не є LVT-форматом.">);
            platform::writeStandardError(tapeCause(program.name, line.inputFileName, state.file, openFailure));
            return kExitInputError;
        }
    } catch (const ControlError& error) {
        return controlError(program, error);
    }
    writeCoveredCommentWarnings(guide, run.layout(), state.memory, header, state.attributes,
                                std::string(program.name) + ": warning: ", platform::writeStandardErrorLines);

    const std::vector<std::string> names = outputNames(line);
    checkOutputsOf(line, names, guide);

    // The site is made in a new folder first and takes its name with the
    // listing and the control file.
    std::optional<platform::ReplacementFolder> site;
    openSite(line, names, guide, site);
    if (site) run.writeSite(program.dialect, line.options, line.inputFileName, *site);

    // What the written control file keeps of the given ones, read before
    // anything is written.
    GivenControl kept;
    if (line.leading.writeControlName) {
        try {
            kept = givenControl(line.leading.controlFiles, *line.leading.writeControlName, guide);
        } catch (const ControlError& error) {
            return controlError(program, error);
        }
    }

    writeOutputs(names, [&](OutputBuffer& out) { run.list(program.dialect, line.options, line.inputFileName, out); },
                 names.size() > 1 ? run.controlText(line.inputFileName, kept) : std::string(), site ? &*site : nullptr);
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
            status = runStages(program, std::move(line));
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
