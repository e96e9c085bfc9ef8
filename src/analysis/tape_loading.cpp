#include "analysis/tape_loading.h"

#include "analysis/deep/deep_tracer.h"
#include "analysis/guide_application.h"
#include "analysis/tracer.h"

namespace tapelist {

bool loadTape(const FileBuffer& file, TapeHeader& header, MemoryImage& memory, AttributeTable& attributes,
              const AnalysisOptions& options, const GuideLayout& guide, DeepFindings* findings) {
    if (findings != nullptr) findings->clear();
    attributes.clear();
    header = TapeHeader{};
    if (!decodeHeader(file, header)) return false;
    copyBody(file, header, memory);
    attributes.markCode(header.run);
    if (options.deep) {
        DeepFindings found;
        DeepTracer tracer(memory, header, attributes, guide, findings != nullptr ? *findings : found);
        tracer.traceFrom(header.run);
        applyGuide(guide, memory, header, attributes, [&](Address a) { tracer.traceFrom(a); });
    } else {
        trace(memory, header, attributes, guide);
        applyGuide(guide, memory, header, attributes);
    }
    return true;
}

}  // namespace tapelist
