#include "driver/run.h"

#include <optional>
#include <utility>
#include <vector>

#include "analysis/attribute_table.h"
#include "control/control_parser.h"
#include "control/control_switches.h"
#include "control/control_writer.h"
#include "analysis/deep/deep_guide.h"
#include "analysis/guide_layout.h"
#include "analysis/tape_loading.h"
#include "driver/argument_warnings.h"
#include "driver/basic_run.h"
#include "driver/command_line.h"
#include "control/control_files.h"
#include "driver/input_causes.h"
#include "driver/site_folder_checks.h"
#include "listing/html/site_writer.h"
#include "platform/replacement_folder.h"
#include "platform/platform.h"
#include "driver/usage.h"
#include "platform/cp1251.h"
#include "listing/listing_frame.h"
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

// The tape itself is never the file replaced.
void checkOutputsAreNotTheTape(const CommandLine& line, const std::string& outputName) {
    for (const std::optional<std::string>& written : {std::optional<std::string>(outputName), line.leading.writeControlName})
        if (written && *written != kStandardOutputName && platform::isSameFile(line.inputFileName, *written))
            throw platform::RunFailure("cannot replace '" + *written + "': it is the tape being listed");
}

// Writes the listing through write(out) to the named output.
template <class Write>
void writeListing(const std::string& outputName, Write write) {
    if (outputName == kStandardOutputName) {
        StandardOutputSink sink;
        OutputBuffer out(sink);
        write(out);
    } else {
        // The listing goes to the new file as it grows, in blocks, and
        // replaces the old file only when it is complete.
        platform::ReplacementFile listing{outputName};
        FileSink sink(listing);
        OutputBuffer out(sink);
        write(out);
        listing.commit();
    }
}

// A BASIC tape under --basic: its lines, or its text, and warnings where
// they stop making sense.
int listBasic(const Program& program, const CommandLine& line, const FileBuffer& file, BasicTapeKind kind) {
    if (line.leading.htmlFolder) {
        platform::reportFailure(program.name, "--html cannot show a BASIC tape");
        return kExitInputError;
    }
    const std::string outputName = line.leading.outputName.value_or(std::string(kOutputName));
    checkOutputsAreNotTheTape(line, outputName);
    std::vector<std::string> warnings;
    writeListing(outputName, [&](OutputBuffer& out) {
        warnings = listBasicTape({program.name, program.dialect, line.inputFileName}, file, kind, out);
    });
    for (const std::string& warning : warnings) platform::writeStandardError(warning);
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
    const ControlSwitches switches =
        switchesInForce(guide, {line.leading.deep, line.leading.text, line.leading.xref, line.leading.koi7,
                                askedBytesPerLine(line.leading)});
    AnalysisOptions analysis;
    analysis.deep = switches.deep;
    setListingSwitches(switches, line.options);

    if (line.missingDefaultInput) {
        platform::showMessage(cp1251::text<u8"Не вказано файл у командному рядку.">);
        platform::writeStandardError(
            noInputCause(program.name, platform::readWriteOpenFailure(std::string(kDefaultInputName))));
        return kExitInputError;
    }

    const std::optional<platform::OpenFailure> openFailure = readInput(line.inputFileName, state.file);
    if (line.leading.basic)
        if (const std::optional<BasicTapeKind> kind = basicTapeKind(state.file))
            return listBasic(program, line, state.file, *kind);
    const GuideLayout given(guide);
    DeepFindings findings;
    if (!loadTape(state.file, header, state.memory, state.attributes, analysis, given, &findings, &state.references)) {
        platform::showMessage(cp1251::text<u8"Формат не є LVT-форматом.">);
        platform::writeStandardError(tapeCause(program.name, line.inputFileName, state.file, openFailure));
        return kExitInputError;
    }
    try {
        checkGuideFitsTape(guide, header);
    } catch (const ControlError& error) {
        return controlError(program, error);
    }
    // The tables of code addresses the deep analysis found list as words.
    const Guide foundGuide = findings.wordTables.empty() ? Guide{} : guideWithFindings(guide, findings);
    const GuideLayout found = findings.wordTables.empty() ? GuideLayout{} : GuideLayout(foundGuide);
    const GuideLayout& layout = findings.wordTables.empty() ? given : found;

    const std::string outputName = line.leading.outputName.value_or(std::string(kOutputName));
    checkOutputsAreNotTheTape(line, outputName);

    // The site is made in a new folder first and takes its name after the
    // listing and the control file are written.
    std::optional<platform::ReplacementFolder> site;
    if (line.leading.htmlFolder) {
        std::vector<std::string> outputs;
        for (const std::optional<std::string>& written : {std::optional<std::string>(outputName), line.leading.writeControlName})
            if (written && *written != kStandardOutputName) outputs.push_back(*written);
        checkSiteFolder(*line.leading.htmlFolder, line.inputFileName,
                        std::vector<std::string>(guide.files.begin(), guide.files.end()), outputs);
        site.emplace(*line.leading.htmlFolder);
        writeSite({program.dialect, line.options, line.inputFileName, header, state.memory, state.attributes, layout,
                   &state.references},
                  *site);
    }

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

    std::vector<const GuideComment*> moved;
    writeListing(outputName, [&](OutputBuffer& out) {
        const ListingContext context{program.dialect, line.options, line.inputFileName, header,
                                     state.memory,    state.attributes, out, layout, &state.references,
                                     nullptr,         nullptr,          &moved};
        generateListing(context);
    });
    for (const GuideComment* comment : moved)
        platform::writeStandardError(std::string(program.name) + ": warning: " + movedCommentMessage(guide, *comment));

    if (line.leading.writeControlName) {
        const std::string text = controlFileText(line.inputFileName, header, state.memory, state.attributes,
                                                 layout, switches, &state.references, kept);
        if (*line.leading.writeControlName == kStandardOutputName) {
            platform::writeToStandardOutput(text);
        } else {
            platform::ReplacementFile control{*line.leading.writeControlName};
            control.write(text.data(), text.size());
            control.commit();
        }
    }
    if (site) site->commit();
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
