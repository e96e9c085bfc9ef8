#include "analysis/guide_application.h"

#include <algorithm>
#include <span>
#include <vector>

#include "analysis/instruction_cover.h"
#include "analysis/instruction_decoder.h"
#include "analysis/tracer.h"

namespace tapelist {
namespace {

std::int32_t lengthAt(const MemoryImage& memory, Address a) {
    return kOpcodeLengths[memory.byteAt(a)];
}

// The first address from a on that no decoded instruction starts at, or
// one past last: a run of decoded instructions is stepped over whole.
Address pastDecoded(Address a, Address last, const MemoryImage& memory, const AttributeTable& attributes) {
    while (a <= last && attributes.at(a).isDecoded == 1) a += lengthAt(memory, a);
    return a;
}

// A run of addresses that one range decides.
struct OwnedRun {
    std::size_t range;  // its index among the layout's ranges
    Address first;
    Address last;
};

// The runs each range decides, in the order of the ranges and within one
// range of the addresses: one pass over the address space, so that ranges
// that lie over each other cost no more than the addresses they decide.
std::vector<OwnedRun> ownedRuns(const GuideLayout& layout) {
    std::vector<OwnedRun> runs;
    if (!layout.hasRanges()) return runs;
    const GuideRange* const first = layout.ranges().data();
    for (Address a = 0; a < kAddressSpace;) {
        const GuideRange* range = layout.rangeAt(a);
        if (range == nullptr) {
            ++a;
            continue;
        }
        Address last = a;
        while (last + 1 < kAddressSpace && layout.rangeAt(last + 1) == range) ++last;
        runs.push_back({static_cast<std::size_t>(range - first), a, last});
        a = last + 1;
    }
    std::stable_sort(runs.begin(), runs.end(), [](const OwnedRun& x, const OwnedRun& y) { return x.range < y.range; });
    return runs;
}

// Visits the address of every word of the range, in the runs the range
// decides, paired from each run's start.
template <typename Visit>
void forEachWord(std::span<const OwnedRun> runs, Visit&& visit) {
    for (const OwnedRun& run : runs)
        for (Address a = run.first; a + 1 <= run.last; a += 2) visit(a);
}

}  // namespace

void applyGuide(const GuideLayout& layout, const MemoryImage& memory, const TapeHeader& header,
                AttributeTable& attributes, References* references) {
    applyGuide(
        layout, memory, header, attributes,
        [&](Address a) { traceFrom(a, memory, header, attributes, layout, references); }, references);
}

void applyGuide(const GuideLayout& layout, const MemoryImage& memory, const TapeHeader& header,
                AttributeTable& attributes, const std::function<void(Address)>& follow,
                References* references) {
    const LabelRange tape{header.start, header.end};
    for (const GuideName& named : layout.names()) attributes.markLabel(named.address(), tape);

    const std::vector<OwnedRun> runs = ownedRuns(layout);
    const std::span<const GuideRange> ranges = layout.ranges();
    // The ranges that decide an address, in their order, each with its
    // runs: a range that decides none has nothing to trace or label.
    for (auto from = runs.begin(); from != runs.end();) {
        auto to = from;
        while (to != runs.end() && to->range == from->range) ++to;
        const std::span<const OwnedRun> owned(from, to);
        const GuideRange& range = ranges[from->range];
        from = to;
        if (range.kind == RangeKind::code && layout.rangeAt(range.first) == &range) {
            follow(range.first);
        } else if (range.kind == RangeKind::words && references != nullptr) {
            forEachWord(owned, [&](Address a) {
                if (!layout.isNumber(a)) references->add(memory.word(a), a, ReferenceKind::word);
            });
        } else if (range.kind == RangeKind::pointers || range.kind == RangeKind::dataPointers) {
            // A data pointer's target is labelled, not traced; a word given
            // with "n" stays a number.
            forEachWord(owned, [&](Address a) {
                if (layout.isNumber(a)) return;
                const Address target = memory.word(a);
                if (references != nullptr) references->add(target, a, ReferenceKind::word);
                if (!tape.contains(target)) return;
                attributes.markLabel(target, tape);
                if (range.kind == RangeKind::pointers) follow(target);
            });
        }
    }

    // Each code range in turn, over the runs it decides.
    for (const OwnedRun& run : runs) {
        if (ranges[run.range].kind != RangeKind::code) continue;
        const Address last = std::min(run.last, header.end);
        for (Address a = run.first; a <= last;) {
            // Past the instructions decoded from here: their operand bytes are covered.
            a = pastDecoded(a, last, memory, attributes);
            if (a > last) break;
            if (decodedInstructionCovering(a, memory, attributes) == kNoInstruction) follow(a);
            if (attributes.at(a).isDecoded == 0) ++a;
        }
    }
}

}  // namespace tapelist
