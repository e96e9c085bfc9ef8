#include "analysis/tape_loading.h"

#include "analysis/deep_tracer.h"
#include "analysis/tracer.h"

namespace tapelist {

bool loadTape(const FileBuffer& file, TapeHeader& header, MemoryImage& memory, AttributeTable& attributes,
              const AnalysisOptions& options, DeepFindings* findings) {
    if (findings != nullptr) findings->clear();
    attributes.clear();
    header = TapeHeader{};
    if (!decodeHeader(file, header)) return false;
    copyBody(file, header, memory);
    attributes.markCode(header.run);
    if (options.deep) {
        DeepFindings found;
        traceDeep(memory, header, attributes, findings != nullptr ? *findings : found);
    } else {
        trace(memory, header, attributes);
    }
    return true;
}

}  // namespace tapelist
