// How far the analysis looks for code. Off unless asked for: the default
// analysis is the one every listing has always had.
#pragma once

namespace tapelist {

struct AnalysisOptions {
    // Also follow jump tables, RST handlers and self-modified CALL/JMP
    // operands, and take no seed from the word stored at the run address.
    bool deep = false;
    // Also list as code the small routines between code that nothing
    // refers to (see gap_routines.h).
    bool gaps = false;
    // The listing shows printable runs in data as text: the gap rule leaves
    // them alone.
    bool textRuns = false;
};

}  // namespace tapelist
