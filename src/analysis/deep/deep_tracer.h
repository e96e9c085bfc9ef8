// The deep analysis: the trace without the seed from the word stored at the
// run address, which also follows
//   - PCHL through a table of JMP instructions whose address was loaded by
//     LXI and indexed by DAD (every entry is code),
//   - PCHL to a word read from such a table (MOV E,M / INX H / MOV D,M /
//     XCHG / PCHL and the like: every word of the table is code, and the
//     table is data),
//   - PCHL to an address loaded by LXI H,
//   - RST n to 8n when that lies in the tape,
//   - an address loaded by LXI H and stored by SHLD into the operand of a
//     CALL or JMP that the trace decoded (the CALL or JMP leads there).
// A PCHL ends a walk: the bytes after it are reached only if something else
// leads there.
#pragma once

#include <memory>

#include "analysis/attribute_table.h"
#include "analysis/deep/deep_findings.h"
#include "analysis/guide_layout.h"
#include "analysis/references.h"
#include "tape/lvt_reader.h"

namespace tapelist {

class DeepTrace;

// Each address is decoded at most once; a walk that reaches decoded code
// goes on over at most a few instructions to see the registers they use.
// An instruction with a byte in a data range of the layout is never
// decoded. The findings are kept up to date; everything given must outlive
// the tracer. Who refers to what goes to references when given. Without
// them, the bytes named as data that the attribute table does not mark (the
// words of a table of code addresses, the bytes STAX and LDAX reach through
// a pair LXI loaded) go to dataNames when given: the gap rule reads them,
// and a run without references pays for these few only.
class DeepTracer {
public:
    DeepTracer(const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
               const GuideLayout& layout, DeepFindings& findings, References* references = nullptr,
               References* dataNames = nullptr);
    ~DeepTracer();
    DeepTracer(const DeepTracer&) = delete;
    DeepTracer& operator=(const DeepTracer&) = delete;

    // Marks a as code and follows everything that leads on from it.
    void traceFrom(Address a);

private:
    std::unique_ptr<DeepTrace> trace_;
};

}  // namespace tapelist
