// The directives of a control file that switch on what options before the
// tape name also can: text, xref, koi7 and bytes N.
#pragma once

#include "analysis/guide.h"
#include "listing/run_options.h"

namespace tapelist {

// Switches on what the guide's directives ask for. A switch already on
// stays on; bytes N applies only when bytesGiven is false (no --bytes or
// --read before the tape name).
inline void applyListingDirectives(const Guide& guide, RunOptions& options, bool bytesGiven) {
    if (guide.text) options.textRuns = 1;
    if (guide.xref) options.referenceComments = 1;
    if (guide.koi7) options.screenReading = 1;
    if (!bytesGiven && guide.bytesPerLine != 0) options.bytesPerLine = static_cast<std::uint8_t>(guide.bytesPerLine);
}

}  // namespace tapelist
