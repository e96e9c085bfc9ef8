#include "analysis/guide_application.h"

#include <algorithm>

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

// Visits the address of every word of the range, in the runs the range
// decides, paired from each run's start.
template <typename Visit>
void forEachWord(const GuideLayout& layout, const GuideRange& range, Visit&& visit) {
    for (Address a = range.first; a <= range.last;) {
        if (layout.rangeAt(a) != &range) {
            ++a;
            continue;
        }
        const Address runLast = layout.runEnd(a);
        for (; a + 1 <= runLast; a += 2) visit(a);
        a = runLast + 1;
    }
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
    for (const GuideLayout::Named& named : layout.names()) attributes.markLabel(named.address, tape);

    for (const GuideRange& range : layout.ranges()) {
        if (range.kind == RangeKind::code && layout.rangeAt(range.first) == &range) {
            follow(range.first);
        } else if (range.kind == RangeKind::words && references != nullptr) {
            forEachWord(layout, range, [&](Address a) {
                if (!layout.isNumber(a)) references->add(memory.word(a), a, ReferenceKind::word);
            });
        } else if (range.kind == RangeKind::pointers || range.kind == RangeKind::dataPointers) {
            // A data pointer's target is labelled, not traced; a word given
            // with "n" stays a number.
            forEachWord(layout, range, [&](Address a) {
                if (layout.isNumber(a)) return;
                const Address target = memory.word(a);
                if (references != nullptr) references->add(target, a, ReferenceKind::word);
                if (!tape.contains(target)) return;
                attributes.markLabel(target, tape);
                if (range.kind == RangeKind::pointers) follow(target);
            });
        }
    }

    for (const GuideRange& range : layout.ranges()) {
        if (range.kind != RangeKind::code) continue;
        const Address last = std::min(range.last, header.end);
        for (Address a = range.first; a <= last;) {
            // Past the instructions decoded from here: their operand bytes are covered.
            a = pastDecoded(a, last, memory, attributes);
            if (a > last) break;
            if (layout.rangeAt(a) == &range && decodedInstructionCovering(a, memory, attributes) == kNoInstruction) follow(a);
            if (attributes.at(a).isDecoded == 0) ++a;
        }
    }
}

}  // namespace tapelist
