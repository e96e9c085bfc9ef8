/*
 * Builds a new guide from a given one and the deep analysis' findings, with one origin shared by
 * all that is added.
 */
#include "analysis/deep/deep_guide.h"

namespace tapelist {

Guide guideWithFindings(const Guide& given, const DeepFindings& findings) {
    Guide guide = given;
    const GuideOrigin found = guide.startOfFile("deep analysis");
    GuideList<GuideRange> ranges;
    ranges.reserve(findings.wordTables.size() + given.ranges.size());
    for (const AddressSpan& table : findings.wordTables) {
        GuideRange range;
        range.kind = RangeKind::words;
        range.first = table.first;
        range.last = table.last;
        range.origin = found;
        ranges.push_back(range);
    }
    ranges.insert(ranges.end(), given.ranges.begin(), given.ranges.end());
    // Replaces the copied ranges: appending the tables to those instead would put them last and
    // let them override the given ranges.
    guide.ranges = std::move(ranges);
    for (const AddressSpan& routine : findings.gapRoutines)
        guide.comments.push_back(routine.first, kGapRoutineComment, found);
    return guide;
}

}  // namespace tapelist
