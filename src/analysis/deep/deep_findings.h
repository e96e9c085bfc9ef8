// What the deep analysis found beyond the plain trace: the tables a PCHL
// dispatches through, the RST handlers and the addresses stored into the
// operands of CALL and JMP instructions.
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
    std::vector<Address> rstHandlers;     // 8n for an RST n that the trace decoded
    std::vector<Address> storedTargets;   // addresses stored into a decoded CALL or JMP
    std::vector<Address> loadedTargets;   // addresses loaded by LXI H and jumped to by PCHL

    void clear() { *this = DeepFindings{}; }
};

}  // namespace tapelist
