/*
 * Carries one tape from loading to its outputs. load fills the caller's tables and keeps the
 * findings; list, writeSite and controlText then only read them, all through layout(), so that
 * they describe the same tape in the same way. They need a load that returned true before them.
 */
#include "driver/listing_run.h"

#include "analysis/deep/deep_guide.h"
#include "analysis/tape_loading.h"
#include "control/control_parser.h"
#include "listing/html/site_writer.h"
#include "listing/listing_frame.h"

namespace tapelist {

ListingRun::ListingRun(const RunTables& tables, const Guide& guide, const ControlSwitches& asked)
    : tables_(tables), guide_(guide), switches_(switchesInForce(guide, asked)), given_(guide) {}

bool ListingRun::load(bool siteFollows) {
    AnalysisOptions analysis;
    analysis.deep = switches_.deep;
    analysis.gaps = switches_.gaps;
    analysis.textRuns = switches_.text;
    // Starts from empty findings, so a second load does not build on those of the first.
    findings_ = DeepFindings{};
    // The deep analysis only adds to them; the gap rule keeps its own.
    const bool referencesRead = siteFollows || switches_.xref;
    // The table belongs to the caller and the outputs are handed it regardless, so entries from an
    // earlier run must not stay in it when this one gathers none.
    if (!referencesRead) tables_.references.clear();
    if (!loadTape(tables_.file, tables_.header, tables_.memory, tables_.attributes, analysis, given_, &findings_,
                  referencesRead ? &tables_.references : nullptr))
        return false;
    // Has to follow the loading, which supplies the header checked here.
    checkGuideFitsTape(guide_, tables_.header);
    // layout() chooses found_ by this same test, so the two conditions must stay alike or the
    // outputs would read an unfilled layout.
    if (findings_.changesGuide()) {
        foundGuide_ = guideWithFindings(guide_, findings_);
        found_ = GuideLayout(foundGuide_);
    }
    return true;
}

void ListingRun::list(const ListingDialect& dialect, RunOptions options, const std::string& fileName,
                      OutputBuffer& out) const {
    // options is a copy, so the switches put into it do not reach the caller.
    setListingSwitches(switches_, options);
    const ListingContext context{dialect, options, fileName, tables_.header, tables_.memory, tables_.attributes,
                                 out,     layout(), &tables_.references};
    generateListing(context);
}

void ListingRun::writeSite(const ListingDialect& dialect, RunOptions options, const std::string& fileName,
                           platform::ReplacementFolder& folder) const {
    setListingSwitches(switches_, options);
    // The qualified name is needed, as the member of the same name hides the free function.
    tapelist::writeSite({dialect, options, fileName, tables_.header, tables_.memory, tables_.attributes, layout(),
                         &tables_.references},
                        folder);
}

std::string ListingRun::controlText(const std::string& fileName, const GivenControl& kept) const {
    return controlFileText(fileName, tables_.header, tables_.memory, tables_.attributes, layout(), switches_,
                           &tables_.references, kept);
}

}  // namespace tapelist
