#include "analysis/guide_application.h"

#include <algorithm>

#include "analysis/instruction_decoder.h"
#include "analysis/tracer.h"

namespace tapelist {
namespace {

std::int32_t lengthAt(const MemoryImage& memory, Address a) {
    return kOpcodeLengths[memory.byteAt(a)];
}

// Whether a decoded instruction starts at a or has a among its operand bytes.
bool coveredByInstruction(Address a, const MemoryImage& memory, const AttributeTable& attributes) {
    for (std::int32_t back = 0; back <= 2; ++back) {
        const Address from = a - back;
        if (from >= 0 && attributes.at(from).isDecoded == 1 && lengthAt(memory, from) > back) return true;
    }
    return false;
}

// The first address from a on that no decoded instruction starts at, or
// one past last: a run of decoded instructions is stepped over whole.
Address pastDecoded(Address a, Address last, const MemoryImage& memory, const AttributeTable& attributes) {
    while (a <= last && attributes.at(a).isDecoded == 1) a += lengthAt(memory, a);
    return a;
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
        } else if (range.kind == RangeKind::pointers || range.kind == RangeKind::dataPointers) {
            // The words of each run the range decides, paired from the run's
            // start; a word given with "n" stays a number.
            for (Address a = range.first; a <= range.last;) {
                if (layout.rangeAt(a) != &range) {
                    ++a;
                    continue;
                }
                const Address runLast = layout.runEnd(a);
                for (; a + 1 <= runLast; a += 2) {
                    const Address target = memory.word(a);
                    if (!tape.contains(target) || layout.isNumber(a)) continue;
                    attributes.markLabel(target, tape);
                    if (range.kind == RangeKind::pointers) follow(target);
                }
                a = runLast + 1;
            }
        }
    }

    for (const GuideRange& range : layout.ranges()) {
        if (range.kind != RangeKind::code) continue;
        const Address last = std::min(range.last, header.end);
        for (Address a = range.first; a <= last;) {
            // Past the instructions decoded from here: their operand bytes are covered.
            a = pastDecoded(a, last, memory, attributes);
            if (a > last) break;
            if (layout.rangeAt(a) == &range && !coveredByInstruction(a, memory, attributes)) follow(a);
            if (attributes.at(a).isDecoded == 0) ++a;
        }
    }
}

}  // namespace tapelist
