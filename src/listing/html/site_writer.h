// The browsable edition of a tape: a folder of pages that need nothing
// from the network. index.html has the tape's numbers, a memory map coloured
// by kind and tables of routines, data, strings and outside names; the code
// pages show every line with an anchor per address, links for every operand
// and word that names an address of the tape, comments and "used by" links;
// graphics ranges become PNG pictures.
#pragma once

#include <string>

#include "listing/listing_context.h"
#include "platform/replacement_folder.h"

namespace tapelist {

// What the site is made from: what a listing reads, but its text.
struct SiteSources {
    const ListingDialect& dialect;
    const RunOptions& options;  // taken without the annotation columns: the pages have their own
    const std::string& inputFileName;
    const TapeHeader& header;
    const MemoryImage& memory;
    const AttributeTable& attributes;
    const GuideLayout& guide;
    const References* references;  // for "used by"; none when null
};

// Writes the site into the new folder.
void writeSite(const SiteSources& sources, platform::ReplacementFolder& folder);

}  // namespace tapelist
