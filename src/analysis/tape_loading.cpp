#include "analysis/tape_loading.h"

#include <utility>
#include <vector>

#include "analysis/deep/deep_tracer.h"
#include "analysis/guide_application.h"
#include "analysis/instruction_cover.h"
#include "analysis/tracer.h"

namespace tapelist {
namespace {

// A write into a byte of a decoded instruction patches that instruction:
// STA into its byte, SHLD into its byte or the next.
void notePatches(const MemoryImage& memory, const AttributeTable& attributes, References& references) {
    std::vector<std::pair<Address, Address>> patches;  // instruction, writer
    references.forEachNoted(ReferenceKind::write, [&](Address target, Address from) {
        const bool word = memory.byteAt(from) == 0x22;  // SHLD
        for (Address byte = target; byte <= target + (word ? 1 : 0); ++byte) {
            const Address instruction = decodedInstructionCovering(byte, memory, attributes);
            if (instruction != kNoInstruction) patches.emplace_back(instruction, from);
        }
    });
    for (const auto& [instruction, writer] : patches) references.add(instruction, writer, ReferenceKind::patch);
}

}  // namespace

bool loadTape(const FileBuffer& file, TapeHeader& header, MemoryImage& memory, AttributeTable& attributes,
              const AnalysisOptions& options, const GuideLayout& guide, DeepFindings* findings,
              References* references) {
    if (findings != nullptr) findings->clear();
    if (references != nullptr) references->clear();
    attributes.clear();
    header = TapeHeader{};
    if (!decodeHeader(file, header)) return false;
    copyBody(file, header, memory);
    attributes.markCode(header.run);
    if (options.deep) {
        DeepFindings found;
        DeepTracer tracer(memory, header, attributes, guide, findings != nullptr ? *findings : found, references);
        tracer.traceFrom(header.run);
        applyGuide(guide, memory, header, attributes, [&](Address a) { tracer.traceFrom(a); }, references);
    } else {
        trace(memory, header, attributes, guide, references);
        applyGuide(guide, memory, header, attributes, references);
    }
    if (references != nullptr) notePatches(memory, attributes, *references);
    return true;
}

}  // namespace tapelist
