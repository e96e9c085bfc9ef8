// The whole run in process, without files: the programs' own ListingRun on
// tape bytes and a control text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_options.h"
#include "analysis/attribute_table.h"
#include "analysis/deep/deep_findings.h"
#include "analysis/guide.h"
#include "analysis/references.h"
#include "driver/listing_run.h"
#include "listing/run_options.h"
#include "listing/dialects.h"
#include "tape/lvt_reader.h"

namespace tapelist::testing {

struct Pipeline {
    FileBuffer file;
    TapeHeader header;
    MemoryImage memory;
    AttributeTable attributes;
    References references;  // who refers to each address
    bool accepted = false;  // the header check passed
    Guide guide;            // what the control text said
    std::unique_ptr<ListingRun> run;  // the run of the last load
    // Whether the loads gather who refers to what, as for --xref and the
    // site; false loads as a run without them does.
    bool referencesRead = true;

    // What the deep analysis found, when it ran.
    const DeepFindings& findings() const { return run->findings(); }

    // Loads the tape bytes (the first 100,001 of them) and traces them.
    void load(const std::vector<std::uint8_t>& tape);
    // The same with the deep analysis when analysis.deep is set.
    void load(const std::vector<std::uint8_t>& tape, const AnalysisOptions& analysis);
    // The same under the control file text (without includes): read,
    // names checked, applied; its deep and text directives in force. A
    // ControlError propagates, also for a guide that reaches past the tape.
    void load(const std::vector<std::uint8_t>& tape, const std::string& controlText,
              const AnalysisOptions& analysis = {});
    // Lists the loaded tape; returns the listing text.
    std::string list(const ListingDialect& dialect, const std::string& optionWord,
                     const std::string& fileName = "test.lvt");
};

// The file buffer as reading a file of these bytes would leave it: the first
// 100,001 of them, zero past the file. fileBufferOf puts one on the heap.
void fillFileBuffer(const std::vector<std::uint8_t>& bytes, FileBuffer& file);
std::unique_ptr<FileBuffer> fileBufferOf(const std::vector<std::uint8_t>& bytes);

// A fresh pipeline on the heap (its tables are large).
std::unique_ptr<Pipeline> makePipeline();

// Loads and lists in one call; an empty text when the header is rejected.
std::string listTape(const std::vector<std::uint8_t>& tape, const ListingDialect& dialect,
                     const std::string& optionWord = "", const std::string& fileName = "test.lvt");

}  // namespace tapelist::testing
