#include "analysis/tape_loading.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/deep/deep_tracer.h"
#include "analysis/gap_routines.h"
#include "analysis/guide_application.h"
#include "analysis/instruction_cover.h"
#include "analysis/tracer.h"

namespace tapelist {
namespace {

// A write into a byte of a decoded instruction patches that instruction:
// STA into its byte, SHLD into its byte or the next.
void notePatches(const MemoryImage& memory, const AttributeTable& attributes, References& references) {
    std::vector<std::pair<Address, Address>> patches;  // instruction, writer
    references.forEach([&](Address target, Address from, ReferenceKind kind) {
        if (kind != ReferenceKind::write) return;
        const bool word = memory.byteAt(from) == 0x22;  // SHLD
        for (Address byte = target; byte <= target + (word ? 1 : 0); ++byte) {
            const Address instruction = decodedInstructionCovering(byte, memory, attributes);
            if (instruction != kNoInstruction) patches.emplace_back(instruction, from);
        }
    });
    for (const auto& [instruction, writer] : patches) references.add(instruction, writer, ReferenceKind::patch);
}

// Traces each gap routine from every instruction of it, in order: the
// walks from its start stop at a JMP or RET inside it.
void listGapRoutines(const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
                     const GuideLayout& guide, const References& references, const AnalysisOptions& options,
                     const std::function<void(Address)>& follow, DeepFindings& found) {
    const LabelRange tape{header.start, header.end};
    auto named = std::make_unique<ByteSet>();
    markNamedAsData(references, *named);
    for (const AddressSpan& gap : gapRoutines(memory, tape, attributes, guide, *named, options.textRuns)) {
        // An earlier routine may name a byte of this one.
        if (!readsAsGapRoutine(memory, tape, attributes, guide, *named, gap, options.textRuns)) continue;
        const std::size_t mark = references.added();
        for (Address a = gap.first; a <= gap.last; a += kOpcodeLengths[memory.byteAt(a)])
            if (attributes.at(a).isDecoded == 0) follow(a);
        markNamedAsData(references, mark, *named);
        found.gapRoutines.push_back(gap);
    }
}

}  // namespace

bool loadTape(const FileBuffer& file, TapeHeader& header, MemoryImage& memory, AttributeTable& attributes,
              const AnalysisOptions& options, const GuideLayout& guide, DeepFindings* findings,
              References* references) {
    DeepFindings unused;
    DeepFindings& found = findings != nullptr ? *findings : unused;
    found.clear();
    // The gap rule needs to know what names each byte as data, asked or not:
    // the attribute table marks the operands' targets, and without
    // references the walks note the few other names in a list of their own.
    References* const noted = references;
    References ownNames;
    References* const dataNames = noted != nullptr ? noted : options.gaps ? &ownNames : nullptr;
    if (noted != nullptr) noted->clear();
    attributes.clear();
    header = TapeHeader{};
    if (!decodeHeader(file, header)) return false;
    copyBody(file, header, memory);
    // About one reference for each three bytes on code that calls or jumps
    // at every instruction; most tapes note fewer.
    if (noted != nullptr && header.start <= header.end)
        noted->reserve(static_cast<std::size_t>(header.end - header.start + 1) / 3 + 64);
    attributes.markCode(header.run);
    std::function<void(Address)> follow;
    std::optional<DeepTracer> tracer;
    if (options.deep) {
        tracer.emplace(memory, header, attributes, guide, found, noted, dataNames);
        tracer->traceFrom(header.run);
        follow = [&](Address a) { tracer->traceFrom(a); };
        applyGuide(guide, memory, header, attributes, follow, dataNames);
    } else {
        trace(memory, header, attributes, guide, noted, dataNames);
        follow = [&, pending = std::vector<Address>()](Address a) mutable {
            traceFrom(a, memory, header, attributes, guide, noted, pending);
        };
        applyGuide(guide, memory, header, attributes, follow, dataNames);
    }
    if (options.gaps) listGapRoutines(memory, header, attributes, guide, *dataNames, options, follow, found);
    if (noted != nullptr) notePatches(memory, attributes, *noted);
    return true;
}

}  // namespace tapelist
