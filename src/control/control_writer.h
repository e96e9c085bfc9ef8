// The control file that describes what a run found, for the user to edit
// and give back with -c: the tape, the code ranges, the data ranges, the
// names and comments in force, and a commented name line for every label.
#pragma once

#include <string>

#include "analysis/attribute_table.h"
#include "analysis/guide_layout.h"
#include "analysis/references.h"
#include "control/control_switches.h"
#include "tape/lvt_reader.h"

namespace tapelist {

// Listing the same tape again with the text as its only control file gives
// the same listing, byte for byte. references, when given, is who refers
// to each address.
std::string controlFileText(const std::string& tapeName, const TapeHeader& header, const MemoryImage& memory,
                            const AttributeTable& attributes, const GuideLayout& guide,
                            const ControlSwitches& switches = {}, const References* references = nullptr);

}  // namespace tapelist
