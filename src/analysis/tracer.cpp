#include "analysis/tracer.h"

#include <vector>

#include "analysis/instruction_decoder.h"
#include "analysis/walk_steps.h"

namespace tapelist {

namespace {

// Runs every walk on the pending stack, and the walks they lead to.
void runWalks(std::vector<Address>& pending, const MemoryImage& memory, const TapeHeader& header,
              AttributeTable& attributes, const GuideLayout& layout, References* references) {
    // A walk ends where an earlier one has been.
    auto stopAtDecoded = [] { return false; };
    auto decode = [&](Address a, const DecodedInstruction& instruction, bool) {
        markDecodedInstruction(a, instruction, header, attributes, references, pending, layout.isNumber(a));
        return true;
    };
    while (!pending.empty()) {
        const Address a = pending.back();
        pending.pop_back();
        walkFrom(a, memory, header, attributes, layout, stopAtDecoded, decode);
    }
}

}  // namespace

// A walk's path depends only on where it starts, and marking is idempotent,
// so a walk that reaches an address an earlier walk decoded stops there:
// everything from there on is already marked. The set of walks is the same
// whatever order they run in, so a stack of pending addresses replaces the
// rescan for the first pending one.
void trace(const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
           const GuideLayout& layout, References* references) {
    const LabelRange range{header.start, header.end};
    std::vector<Address> pending;
    pending.reserve(1024);

    notePending(header.run, header, attributes, pending);
    const Address seed = memory.word(header.run);
    attributes.markCallTarget(seed, range);
    if (references != nullptr) references->add(seed, header.run, ReferenceKind::word);
    notePending(seed, header, attributes, pending);
    runWalks(pending, memory, header, attributes, layout, references);
}

void traceFrom(Address a, const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
               const GuideLayout& layout, References* references) {
    attributes.markCode(a);
    if (!mayStartWalk(a, header) || attributes.at(a).isDecoded == 1) return;
    std::vector<Address> pending{a};
    runWalks(pending, memory, header, attributes, layout, references);
}

}  // namespace tapelist
