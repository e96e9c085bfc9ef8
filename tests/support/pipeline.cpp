/*
 * Runs the listing steps in memory. The load overloads all end in the one with a control text,
 * which parses the guide, fills the file buffer and makes a new ListingRun; list then collects
 * that run's output in a string. load must come before list, because run is null until then, and
 * listTape checks accepted between the two.
 */
#include "pipeline.h"

#include <algorithm>

#include "control/control_parser.h"
#include "driver/command_line.h"
#include "listing/output_buffer.h"
#include "string_sink.h"

namespace tapelist::testing {

std::unique_ptr<Pipeline> makePipeline() { return std::make_unique<Pipeline>(); }

void Pipeline::load(const std::vector<std::uint8_t>& tape) { load(tape, std::string()); }

void Pipeline::load(const std::vector<std::uint8_t>& tape, const AnalysisOptions& analysis) {
    load(tape, std::string(), analysis);
}

void Pipeline::load(const std::vector<std::uint8_t>& tape, const std::string& controlText,
                    const AnalysisOptions& analysis) {
    // Clears the directives of an earlier load. If the control text is refused, the exception
    // leaves run and accepted as that load set them.
    guide = Guide{};
    parseControlText(controlText, "test.ctl", guide, nullptr);
    checkGuideNames(guide);
    fillFileBuffer(tape, file);
    run = std::make_unique<ListingRun>(RunTables{file, header, memory, attributes, references}, guide,
                                       ControlSwitches{.deep = analysis.deep, .text = analysis.textRuns, .gaps = analysis.gaps});
    accepted = run->load(referencesRead);
}

void fillFileBuffer(const std::vector<std::uint8_t>& bytes, FileBuffer& file) {
    // Clearing first keeps the bytes of a longer earlier tape from remaining past the new length.
    file.bytes.fill(0);
    file.length = std::min(bytes.size(), file.bytes.size());
    std::copy_n(bytes.begin(), file.length, file.bytes.begin());
}

std::unique_ptr<FileBuffer> fileBufferOf(const std::vector<std::uint8_t>& bytes) {
    auto file = std::make_unique<FileBuffer>();
    fillFileBuffer(bytes, *file);
    return file;
}

std::string Pipeline::list(const ListingDialect& dialect, const std::string& optionWord,
                           const std::string& fileName) {
    RunOptions options;
    parseOptionWord(optionWord, options);
    StringSink sink;
    OutputBuffer out(sink);
    run->list(dialect, options, fileName, out);
    // text is a member of a local object, so a plain return would copy it.
    return std::move(sink.text);
}

std::string listTape(const std::vector<std::uint8_t>& tape, const ListingDialect& dialect,
                     const std::string& optionWord, const std::string& fileName) {
    auto pipeline = makePipeline();
    pipeline->load(tape);
    return pipeline->accepted ? pipeline->list(dialect, optionWord, fileName) : std::string();
}

}  // namespace tapelist::testing
