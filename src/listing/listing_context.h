// Everything the listing reads, and the buffer it writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/attribute_table.h"
#include "analysis/guide_layout.h"
#include "analysis/references.h"
#include "listing/run_options.h"
#include "listing/dialects.h"
#include "listing/line_capture.h"
#include "listing/output_buffer.h"
#include "tape/lvt_reader.h"

namespace tapelist {

struct ListingContext {
    const ListingDialect& dialect;
    const RunOptions& options;
    const std::string& inputFileName;
    const TapeHeader& header;
    const MemoryImage& memory;
    const AttributeTable& attributes;
    OutputBuffer& out;
    // Names, comments and data ranges; the empty guide lists as always.
    const GuideLayout& guide = kNoGuide;
    // Who refers to each address, when the run kept it.
    const References* references = nullptr;
    // Takes the body lines as texts, when given, instead of the buffer.
    LineCapture* capture = nullptr;
    // When set, a bit per address whose name an operand or word wrote (the
    // equates the listing uses).
    std::vector<std::uint64_t>* usedNames = nullptr;
};

}  // namespace tapelist
