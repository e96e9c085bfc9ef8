#include "analysis/tape_loading.h"

#include "analysis/tracer.h"

namespace tapelist {

bool loadTape(const FileBuffer& file, TapeHeader& header, MemoryImage& memory, AttributeTable& attributes,
              const AnalysisOptions& /*options*/) {
    attributes.clear();
    header = TapeHeader{};
    if (!decodeHeader(file, header)) return false;
    copyBody(file, header, memory);
    attributes.markCode(header.run);
    trace(memory, header, attributes);
    return true;
}

}  // namespace tapelist
