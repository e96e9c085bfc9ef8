#include "analysis/tape_loading.h"

#include "analysis/guide_application.h"
#include "analysis/tracer.h"

namespace tapelist {

bool loadTape(const FileBuffer& file, TapeHeader& header, MemoryImage& memory, AttributeTable& attributes,
              const AnalysisOptions& /*options*/, const GuideLayout& guide) {
    attributes.clear();
    header = TapeHeader{};
    if (!decodeHeader(file, header)) return false;
    copyBody(file, header, memory);
    attributes.markCode(header.run);
    trace(memory, header, attributes, guide);
    applyGuide(guide, memory, header, attributes);
    return true;
}

}  // namespace tapelist
