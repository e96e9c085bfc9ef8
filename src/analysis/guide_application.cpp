#include "analysis/guide_application.h"

#include "analysis/instruction_decoder.h"
#include "analysis/tracer.h"

namespace tapelist {
namespace {

std::int32_t lengthAt(const MemoryImage& memory, Address a) {
    return kOpcodeClasses[memory.byteAt(a)].length();
}

// Whether a decoded instruction starts at a or has a among its operand bytes.
bool coveredByInstruction(Address a, const MemoryImage& memory, const AttributeTable& attributes) {
    for (std::int32_t back = 0; back <= 2; ++back) {
        const Address from = a - back;
        if (from >= 0 && attributes.at(from).isDecoded == 1 && lengthAt(memory, from) > back) return true;
    }
    return false;
}

}  // namespace

void applyGuide(const GuideLayout& layout, const MemoryImage& memory, const TapeHeader& header,
                AttributeTable& attributes) {
    applyGuide(layout, memory, header, attributes,
               [&](Address a) { traceFrom(a, memory, header, attributes, layout); });
}

void applyGuide(const GuideLayout& layout, const MemoryImage& memory, const TapeHeader& header,
                AttributeTable& attributes, const std::function<void(Address)>& follow) {
    const LabelRange tape{header.start, header.end};
    for (const GuideLayout::Named& named : layout.names()) attributes.markLabel(named.address, tape);

    for (const GuideRange& range : layout.ranges()) {
        if (range.kind == RangeKind::code && layout.rangeAt(range.first) == &range) {
            follow(range.first);
        } else if (range.kind == RangeKind::pointers) {
            // The words of each run the range decides, paired from the run's start.
            for (Address a = range.first; a <= range.last;) {
                if (layout.rangeAt(a) != &range) {
                    ++a;
                    continue;
                }
                const Address runLast = layout.runEnd(a);
                for (; a + 1 <= runLast; a += 2) {
                    const Address target = memory.word(a);
                    if (!tape.contains(target)) continue;
                    attributes.markLabel(target, tape);
                    follow(target);
                }
                a = runLast + 1;
            }
        }
    }

    for (const GuideRange& range : layout.ranges()) {
        if (range.kind != RangeKind::code) continue;
        for (Address a = range.first; a <= range.last && a <= header.end;) {
            if (attributes.at(a).isDecoded == 0 && layout.rangeAt(a) == &range &&
                !coveredByInstruction(a, memory, attributes))
                follow(a);
            // Past the instruction decoded here, if any: its operand bytes are covered.
            a += attributes.at(a).isDecoded == 1 ? lengthAt(memory, a) : 1;
        }
    }
}

}  // namespace tapelist
