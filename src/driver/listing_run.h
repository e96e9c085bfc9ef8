// One run from the guide to the listing, in the one order every run takes:
// load the tape (decode, copy, trace under the guide, the deep analysis
// when switched on), check that the guide fits the tape, resolve what the
// deep analysis found, then list, write the control file and the pages. The programs
// go through it (see run.cpp), and so do the test harnesses.
#pragma once

#include <string>
#include <vector>

#include "analysis/attribute_table.h"
#include "analysis/deep/deep_findings.h"
#include "analysis/guide.h"
#include "analysis/guide_layout.h"
#include "analysis/references.h"
#include "control/control_switches.h"
#include "control/control_writer.h"
#include "listing/dialects.h"
#include "listing/output_buffer.h"
#include "listing/run_options.h"
#include "platform/replacement_folder.h"
#include "tape/lvt_reader.h"

namespace tapelist {

// The tables a run works in. The programs keep one set in static storage;
// the address sanitizer's harness gives each a heap block of its own.
struct RunTables {
    FileBuffer& file;
    TapeHeader& header;
    MemoryImage& memory;
    AttributeTable& attributes;
    References& references;
};

class ListingRun {
public:
    // The guide must outlive the run; the file buffer holds the tape. The
    // switches in force are those asked for and the guide's directives
    // (switchesInForce).
    ListingRun(const RunTables& tables, const Guide& guide, const ControlSwitches& asked);

    // Loads the tape under the guide. False when the header is not that of
    // a machine-code tape (nothing else is done then); a guide that reaches
    // past the tape is a ControlError. Who refers to what is gathered only
    // for its readers: reference comments and the site when one follows; a
    // listing without them (under --deep too) does without it.
    bool load(bool siteFollows = true);

    // The listing of the loaded tape under the option word's options and
    // the switches in force; flushed when it returns.
    void list(const ListingDialect& dialect, RunOptions options, const std::string& fileName, OutputBuffer& out) const;
    // The control file that gives the same listing again, keeping what it
    // keeps of the given ones.
    std::string controlText(const std::string& fileName, const GivenControl& kept = {}) const;
    // The pages of the listing (--html) into the new folder.
    void writeSite(const ListingDialect& dialect, RunOptions options, const std::string& fileName,
                   platform::ReplacementFolder& folder) const;

    const ControlSwitches& switches() const { return switches_; }
    const DeepFindings& findings() const { return findings_; }
    // The guide as the listing reads it: the given one with the deep
    // analysis's tables of code addresses as word ranges and a comment
    // before each gap routine.
    const GuideLayout& layout() const { return findings_.changesGuide() ? found_ : given_; }

private:
    RunTables tables_;
    const Guide& guide_;
    ControlSwitches switches_;
    GuideLayout given_;
    DeepFindings findings_;
    Guide foundGuide_;
    GuideLayout found_;
};

}  // namespace tapelist
