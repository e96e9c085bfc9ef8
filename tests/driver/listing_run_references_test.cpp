// Who refers to what is gathered only for its readers: the reference
// comments (--xref) and the site. A run under --deep or --deep --gaps
// without them gathers nothing and lists exactly what the run that gathers
// them lists; with --xref the places are there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "driver/listing_run.h"
#include "golden.h"
#include "listing/dialects.h"
#include "listing/output_buffer.h"
#include "pipeline.h"
#include "string_sink.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

struct Tables {
    FileBuffer file;
    TapeHeader header;
    MemoryImage memory;
    AttributeTable attributes;
    References references;
};

struct Loaded {
    std::string listing;
    std::size_t references = 0;
};

Loaded loadAndList(const std::string& fixture, ControlSwitches asked, bool siteFollows) {
    auto tables = std::make_unique<Tables>();
    fillFileBuffer(readBytes(testData("deep/" + fixture + ".lvt")), tables->file);
    // Something left from a run before must not be taken for this run's.
    tables->references.add(0x4000, 0x4001, ReferenceKind::call);
    const Guide guide;
    ListingRun run({tables->file, tables->header, tables->memory, tables->attributes, tables->references}, guide,
                   asked);
    EXPECT_TRUE(run.load(siteFollows));
    StringSink sink;
    OutputBuffer out(sink);
    run.list(kKr580Dialect, RunOptions{}, "t.lvt", out);
    out.flush();
    return {std::move(sink.text), tables->references.size()};
}

TEST(ListingRunReferences, GatheredOnlyForTheirReaders) {
    for (const std::string fixture : {"callbacks", "jump_table", "patched_return", "gap_data", "game"}) {
        for (const bool gaps : {false, true}) {
            SCOPED_TRACE(fixture + (gaps ? " --deep --gaps" : " --deep"));
            const ControlSwitches deep{.deep = true, .gaps = gaps};
            const Loaded without = loadAndList(fixture, deep, false);
            const Loaded forSite = loadAndList(fixture, deep, true);
            EXPECT_EQ(without.references, 0u);
            EXPECT_GT(forSite.references, 0u);
            EXPECT_EQ(without.listing, forSite.listing);
            ControlSwitches xref = deep;
            xref.xref = true;
            const Loaded withXref = loadAndList(fixture, xref, false);
            EXPECT_EQ(withXref.references, forSite.references);
            EXPECT_NE(withXref.listing.find("; called from: "), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace tapelist::testing
