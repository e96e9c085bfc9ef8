// True code maps of fixture programs and how well an analysis meets them:
// the map from the code_here / data_here markers fasm prints while it
// assembles a fixture, its text form (checked in beside the tape), the
// bytes a listing shows as instructions, and recall and precision.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/attribute_table.h"
#include "tape/lvt_reader.h"

namespace tapelist::testing {

// Which bytes of start..end are code.
struct CodeMap {
    Address start = 0;
    std::vector<bool> code;  // one per byte of start..end
};

// The map from fasm's output: every "code XXXX" or "data XXXX" line opens
// a stretch that runs to the next one or to end. Bytes before the first
// marker are data.
CodeMap codeMapFromMarkers(const std::string& fasmOutput, Address start, Address end);

// "code XXXX-YYYY" lines, one per stretch of code, after a comment line.
std::string codeMapText(const CodeMap& map, const std::string& sourceName);
// Reads that text back; throws std::runtime_error on a line it cannot read.
CodeMap parseCodeMap(const std::string& text, Address start, Address end);

// The bytes the listing shows as instructions: it walks start..end and
// lists an instruction where one is known to start and fits before end,
// one data byte otherwise.
CodeMap listedCode(const MemoryImage& memory, const TapeHeader& header, const AttributeTable& attributes);

struct CodeScore {
    std::int32_t trueCode = 0;    // bytes of code in the true map
    std::int32_t listedCode = 0;  // bytes listed as code
    std::int32_t both = 0;        // true code listed as code
    double recall() const { return trueCode == 0 ? 1.0 : static_cast<double>(both) / trueCode; }
    double precision() const { return listedCode == 0 ? 1.0 : static_cast<double>(both) / listedCode; }
};

CodeScore score(const CodeMap& truth, const CodeMap& listed);

}  // namespace tapelist::testing
