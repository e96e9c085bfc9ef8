#include "isolated_run.h"

#include <algorithm>

#include "analysis/deep/deep_guide.h"
#include "analysis/tape_loading.h"
#include "listing/listing_frame.h"

namespace tapelist::testing {

TapeBytes TapeBytes::of(std::span<const std::uint8_t> file) {
    TapeBytes tape;
    tape.headLength = std::min(file.size(), kHeaderSize);
    std::copy_n(file.begin(), tape.headLength, tape.head.begin());
    if (file.size() > kHeaderSize) tape.body = file.subspan(kHeaderSize);
    return tape;
}

// The buffer holds zeros past the file, as the reader leaves it; only the
// bytes the last file held beyond this one's end need clearing.
void IsolatedRun::load(const TapeBytes& tape, const AnalysisOptions& analysis, const Guide* guide) {
    const std::size_t previous = file->length;
    file->length = std::min(tape.size(), file->bytes.size());
    std::copy_n(tape.head.begin(), std::min(tape.headLength, file->length), file->bytes.begin());
    if (file->length > kHeaderSize)
        std::copy_n(tape.body.begin(), file->length - kHeaderSize, file->bytes.begin() + kHeaderSize);
    if (previous > file->length)
        std::fill(file->bytes.begin() + static_cast<std::ptrdiff_t>(file->length),
                  file->bytes.begin() + static_cast<std::ptrdiff_t>(previous), std::uint8_t{0});
    given = guide != nullptr ? GuideLayout(*guide) : GuideLayout{};
    accepted = loadTape(*file, header, *memory, *attributes, analysis, given, &findings, &references);
    foundGuide = guideWithFindings(guide != nullptr ? *guide : Guide{}, findings);
    found = GuideLayout(foundGuide);
}

std::string_view IsolatedRun::list(const ListingDialect& dialect, const RunOptions& options,
                                   const std::string& fileName) {
    const ListingContext context{dialect, options, fileName, header, *memory, *attributes, *out, found, &references};
    sink->text.clear();
    generateListing(context);
    return sink->text;
}

}  // namespace tapelist::testing
