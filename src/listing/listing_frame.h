// The whole listing: header comments, the statements that rebuild the
// 22-byte tape header, and the body walked from start to end.
#pragma once

#include "listing/listing_context.h"

namespace tapelist {

// Writes the whole listing through the context's buffer and flushes it, so
// that the sink holds the complete listing.
void generateListing(const ListingContext& context);

}  // namespace tapelist
