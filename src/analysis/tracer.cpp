#include "analysis/tracer.h"

#include <vector>

#include "analysis/instruction_decoder.h"
#include "analysis/walk_steps.h"

namespace tapelist {

namespace {

// Runs every walk on the pending stack, and the walks they lead to. A plain
// run (kPlain: a layout without ranges or numbers, no references asked)
// looks at nothing at each instruction but the tables it marks.
template <bool kPlain>
void runWalks(std::vector<Address>& pending, const MemoryImage& memory, const TapeHeader& tapeHeader,
              AttributeTable& attributes, const GuideLayout& layout, References* references) {
    // A copy the marks cannot alias, so that the walks keep it in registers.
    const TapeHeader header = tapeHeader;
    // A walk ends where an earlier one has been.
    auto stopAtDecoded = [] { return false; };
    const bool hasNumbers = !kPlain && layout.hasNumbers();
    References* const noted = kPlain ? nullptr : references;
    // Copies, so that the walks keep them in registers (an init-capture:
    // in a plain walk the first is a constant).
    auto decode = [&, numbers = hasNumbers, noted](Address a, const DecodedInstruction& instruction, bool) {
        markDecodedInstruction(a, instruction, header, attributes, noted, pending, numbers && layout.isNumber(a));
        return true;
    };
    while (!pending.empty()) {
        const Address a = pending.back();
        pending.pop_back();
        walkFrom<!kPlain>(a, memory, header, attributes, layout, stopAtDecoded, decode);
    }
}

void runWalks(std::vector<Address>& pending, const MemoryImage& memory, const TapeHeader& header,
              AttributeTable& attributes, const GuideLayout& layout, References* references) {
    if (references == nullptr && !layout.hasRanges() && !layout.hasNumbers())
        runWalks<true>(pending, memory, header, attributes, layout, references);
    else
        runWalks<false>(pending, memory, header, attributes, layout, references);
}

}  // namespace

// A walk's path depends only on where it starts, and marking is idempotent,
// so a walk that reaches an address an earlier walk decoded stops there:
// everything from there on is already marked. The set of walks is the same
// whatever order they run in, so a stack of pending addresses replaces the
// rescan for the first pending one.
void trace(const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
           const GuideLayout& layout, References* references, References* dataNames) {
    const LabelRange range{header.start, header.end};
    std::vector<Address> pending;
    pending.reserve(1024);

    notePending(header.run, header, attributes, pending);
    const Address seed = memory.word(header.run);
    attributes.markCallTarget(seed, range);
    if (References* words = references != nullptr ? references : dataNames) words->add(seed, header.run, ReferenceKind::word);
    notePending(seed, header, attributes, pending);
    runWalks(pending, memory, header, attributes, layout, references);
}

void traceFrom(Address a, const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
               const GuideLayout& layout, References* references) {
    std::vector<Address> pending;
    traceFrom(a, memory, header, attributes, layout, references, pending);
}

void traceFrom(Address a, const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
               const GuideLayout& layout, References* references, std::vector<Address>& pending) {
    attributes.markCode(a);
    if (!mayStartWalk(a, header) || attributes.at(a).isDecoded == 1) return;
    pending.push_back(a);
    runWalks(pending, memory, header, attributes, layout, references);
}

}  // namespace tapelist
