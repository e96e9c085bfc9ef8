// The control file that describes what a run found, for the user to edit
// and give back with -c: the tape, the code ranges, the data ranges, the
// names and comments in force, and a commented name line for every label.
// The control files given to the run stay as they are: each is an include
// line (or, for the one the written file replaces, its own text), and only
// what the run found beyond them follows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/attribute_table.h"
#include "analysis/guide_layout.h"
#include "analysis/references.h"
#include "control/control_switches.h"
#include "tape/lvt_reader.h"

namespace tapelist {

// What the written file keeps of the control files the run was given.
struct GivenControl {
    // Written first, in order: an "include NAME" line for each given file,
    // the text of the one the written file replaces in its place.
    std::vector<std::string> pieces;
    // The guide's first `files` files are the given ones and what they
    // include: their entries come back through the pieces.
    std::uint32_t files = 0;
    // The text of the file being replaced ("" when none): a commented name
    // line it holds already is not written again.
    std::string replacedText;
    // The switches the given files hold: not written again.
    ControlSwitches switches;
};

// Listing the same tape again with the text as its only control file gives
// the same listing, byte for byte. references, when given, is who refers
// to each address.
std::string controlFileText(const std::string& tapeName, const TapeHeader& header, const MemoryImage& memory,
                            const AttributeTable& attributes, const GuideLayout& guide,
                            const ControlSwitches& switches = {}, const References* references = nullptr,
                            const GivenControl& given = {});

}  // namespace tapelist
