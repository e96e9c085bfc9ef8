// The whole listing: header comments, the statements that rebuild the
// 22-byte tape header, and the body walked from start to end.
#pragma once

#include "listing/listing_context.h"

namespace tapelist {

// Empties the buffer and leaves the complete listing in it.
void generateListing(const ListingContext& context);

}  // namespace tapelist
