// Follows the 8080 control flow from the run address and records in the
// attribute table where code starts and what the code refers to.
#pragma once

#include "analysis/attribute_table.h"
#include "tape/lvt_reader.h"

namespace tapelist {

// The run address must already be marked as code. The work grows linearly
// with the tape: each address is decoded at most once.
void trace(const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes);

}  // namespace tapelist
