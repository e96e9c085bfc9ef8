// What the deep analysis found, told to the listing as the guide tells it
// what a control file says: each table of code addresses is a range of
// words, and each gap routine gets a comment line. The given guide's own
// ranges come after, so they win where they overlap; its comments come
// first.
#pragma once

#include <string_view>

#include "analysis/deep/deep_findings.h"
#include "analysis/guide.h"

namespace tapelist {

inline constexpr std::string_view kGapRoutineComment = "nothing refers to this code";

Guide guideWithFindings(const Guide& given, const DeepFindings& findings);

}  // namespace tapelist
