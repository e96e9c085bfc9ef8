// How the body of a listing is cut into instructions and data bytes: the
// one rule the listing follows and the control file writer describes.
#pragma once

#include "analysis/attribute_table.h"
#include "analysis/guide_layout.h"
#include "analysis/instruction_decoder.h"
#include "tape/lvt_reader.h"

namespace tapelist {

// Whether the body walk lists an instruction at a: code starts there, the
// instruction ends by the tape's end, and none of its bytes is in a data
// range of the guide. Otherwise the byte at a is listed as data.
inline bool listsAsInstruction(Address a, const MemoryImage& memory, const TapeHeader& header,
                               const AttributeTable& attributes, const GuideLayout& guide) {
    if (attributes.at(a).isCode != 1) return false;
    const std::int32_t length = kOpcodeClasses[memory.byteAt(a)].length();
    return a + length - 1 <= header.end && !guide.touchesData(a, length);
}

// Calls visit(a, length) for each instruction the body walk lists, in
// order: the walk steps over an instruction whole and over a data byte.
template <class Visit>
void forEachListedInstruction(const MemoryImage& memory, const TapeHeader& header, const AttributeTable& attributes,
                              const GuideLayout& guide, Visit visit) {
    for (Address a = header.start; a <= header.end;) {
        if (!listsAsInstruction(a, memory, header, attributes, guide)) {
            ++a;
            continue;
        }
        const std::int32_t length = kOpcodeClasses[memory.byteAt(a)].length();
        visit(a, length);
        a += length;
    }
}

}  // namespace tapelist
