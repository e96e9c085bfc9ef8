// Small routines that nothing refers to: a short gap between code, after a
// JMP or RET, that decodes exactly to its end as instructions ending in JMP
// or RET, is taken for code when asked (--gaps). Real data passes such a
// look rarely, and the rule leaves alone what is known to be data: bytes
// that an instruction or a table names, data ranges, text.
#pragma once

#include <bitset>
#include <vector>

#include "analysis/attribute_table.h"
#include "analysis/deep/deep_findings.h"
#include "analysis/guide_layout.h"
#include "analysis/references.h"
#include "tape/memory_image.h"

namespace tapelist {

inline constexpr std::int32_t kLongestGapRoutine = 64;

using ByteSet = std::bitset<kAddressSpace>;

// The references that name a byte as data: LXI, reads, writes, words.
constexpr bool namesAsData(ReferenceKind kind) {
    return kind == ReferenceKind::value || kind == ReferenceKind::read || kind == ReferenceKind::write ||
           kind == ReferenceKind::word;
}
// Sets in named the bytes that references names as data; from mark on,
// only those added since References::added() gave it.
void markNamedAsData(const References& references, ByteSet& named);
void markNamedAsData(const References& references, std::size_t mark, ByteSet& named);

// Whether the bytes of span, taken on their own, read as such a routine:
// the instructions from span.first end exactly at span.last, the last is a
// JMP or RET and none is a PCHL; every jump or call goes to an instruction
// of the span, to known code or out of the tape; no byte is named by an
// LXI, a read, a write or a word of a table (is in named, or marked in the
// attribute table as the target of an LXI, LDA, STA, LHLD or SHLD
// operand); no byte lies in a data range;
// and, when the text switch is on, no run of kShortestTextRun printable
// bytes lies in it.
bool readsAsGapRoutine(const MemoryImage& memory, LabelRange tape, const AttributeTable& attributes,
                       const GuideLayout& layout, const ByteSet& named, AddressSpan span, bool textRuns);

// The gaps of the tape that such a routine fills: at most
// kLongestGapRoutine bytes that no decoded instruction covers, after a
// decoded JMP or RET and before a decoded instruction, in address order.
std::vector<AddressSpan> gapRoutines(const MemoryImage& memory, LabelRange tape, const AttributeTable& attributes,
                                     const GuideLayout& layout, const ByteSet& named, bool textRuns);

}  // namespace tapelist
