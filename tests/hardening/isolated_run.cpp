#include "isolated_run.h"

#include <algorithm>

#include "analysis/deep_guide.h"
#include "analysis/tape_loading.h"
#include "listing/listing_frame.h"

namespace tapelist::testing {

void IsolatedRun::load(std::span<const std::uint8_t> tape, const AnalysisOptions& analysis) {
    file->bytes.fill(0);
    file->length = std::min(tape.size(), file->bytes.size());
    std::copy_n(tape.begin(), file->length, file->bytes.begin());
    accepted = loadTape(*file, header, *memory, *attributes, analysis, {}, &findings);
    foundGuide = guideWithFindings({}, findings);
    found = GuideLayout(foundGuide);
}

std::string_view IsolatedRun::list(const ListingDialect& dialect, const RunOptions& options,
                                   const std::string& fileName) {
    const ListingContext context{dialect, options, fileName, header, *memory, *attributes, *out, found};
    sink->text.clear();
    generateListing(context);
    return sink->text;
}

}  // namespace tapelist::testing
