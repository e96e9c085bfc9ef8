// What the deep analysis found beyond the plain trace: the tables a PCHL
// dispatches through and the RST handlers.
#pragma once

#include <vector>

#include "tape/memory_image.h"

namespace tapelist {

struct AddressSpan {
    Address first = 0;
    Address last = 0;  // included
    friend bool operator==(const AddressSpan&, const AddressSpan&) = default;
};

struct DeepFindings {
    std::vector<AddressSpan> jumpTables;  // tables of JMP instructions, each entry code
    std::vector<AddressSpan> wordTables;  // tables of code addresses: data, listed as words
    std::vector<Address> rstHandlers;     // 8n for an RST n that the trace decoded, each once, as found
    std::vector<AddressSpan> gapRoutines; // --gaps: code between code that nothing refers to

    // Whether the listing needs the findings as a guide (see deep_guide.h).
    bool changesGuide() const { return !wordTables.empty() || !gapRoutines.empty(); }

    void clear() { *this = DeepFindings{}; }
};

}  // namespace tapelist
