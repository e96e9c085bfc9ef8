#include "isolated_run.h"

#include <algorithm>

#include "analysis/tape_loading.h"
#include "listing/listing_frame.h"

namespace tapelist::testing {

void IsolatedRun::load(std::span<const std::uint8_t> tape) {
    file->bytes.fill(0);
    file->length = std::min(tape.size(), file->bytes.size());
    std::copy_n(tape.begin(), file->length, file->bytes.begin());
    accepted = loadTape(*file, header, *memory, *attributes);
}

std::string_view IsolatedRun::list(const ListingDialect& dialect, const RunOptions& options,
                                   const std::string& fileName) {
    const ListingContext context{dialect, options, fileName, header, *memory, *attributes, *out};
    sink->text.clear();
    generateListing(context);
    return sink->text;
}

}  // namespace tapelist::testing
