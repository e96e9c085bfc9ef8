// The whole run in process, without files: decode, copy, trace and list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_options.h"
#include "analysis/attribute_table.h"
#include "analysis/deep/deep_findings.h"
#include "analysis/guide.h"
#include "analysis/guide_layout.h"
#include "listing/run_options.h"
#include "listing/dialects.h"
#include "tape/lvt_reader.h"

namespace tapelist::testing {

struct Pipeline {
    FileBuffer file;
    TapeHeader header;
    MemoryImage memory;
    AttributeTable attributes;
    bool accepted = false;  // the header check passed
    Guide guide;            // what the control text said
    GuideLayout layout;     // the guide resolved, as the analysis reads it
    DeepFindings findings;  // what the deep analysis found, when it ran
    Guide foundGuide;       // the guide with the deep analysis's tables of code addresses as word ranges
    GuideLayout found;      // that guide resolved, as the listing reads it

    // Loads the tape bytes (the first 100,001 of them) and traces them.
    void load(const std::vector<std::uint8_t>& tape);
    // The same with the deep analysis when analysis.deep is set.
    void load(const std::vector<std::uint8_t>& tape, const AnalysisOptions& analysis);
    // The same under the control file text (without includes): read,
    // names checked, applied. A ControlError propagates.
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
