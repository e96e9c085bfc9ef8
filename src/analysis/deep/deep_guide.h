// What the deep analysis found, told to the listing as the guide tells it
// what a control file says: each table of code addresses is a range of
// words. The given guide's own ranges come after, so they win where they
// overlap.
#pragma once

#include "analysis/deep/deep_findings.h"
#include "analysis/guide.h"

namespace tapelist {

Guide guideWithFindings(const Guide& given, const DeepFindings& findings);

}  // namespace tapelist
