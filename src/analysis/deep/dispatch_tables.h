// The tables a PCHL dispatches through: where such a table ends, and the
// code addresses it holds.
#pragma once

#include <optional>
#include <vector>

#include "analysis/attribute_table.h"
#include "analysis/deep/deep_findings.h"

namespace tapelist {

struct DispatchTable {
    AddressSpan span;              // the bytes of the table
    std::vector<Address> targets;  // the code each entry leads to
};

// A table of JMP instructions from first: each entry a JMP (C3) whose
// target lies in the tape, as many as follow one another inside the tape.
// None when first holds no such JMP.
std::optional<DispatchTable> jumpTableAt(const MemoryImage& memory, LabelRange tape, Address first);

// A table of code addresses from first (just the one word when single):
// words that lie in the tape, up to the first word that does not, that
// points into the table itself or into the entries before it, or whose
// bytes are known code, carry a label (other than first's) or are the
// target of an earlier entry. None when the first word already fails.
std::optional<DispatchTable> wordTableAt(const MemoryImage& memory, LabelRange tape,
                                         const AttributeTable& attributes, Address first, bool single);

}  // namespace tapelist
