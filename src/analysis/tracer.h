// Follows the 8080 control flow from the run address and records in the
// attribute table where code starts and what the code refers to.
#pragma once

#include <vector>

#include "analysis/attribute_table.h"
#include "analysis/guide_layout.h"
#include "analysis/references.h"
#include "tape/lvt_reader.h"

namespace tapelist {

// The run address must already be marked as code. The work grows linearly
// with the tape: each address is decoded at most once. An instruction with
// a byte in one of the layout's data ranges is never decoded: the walk that
// reaches it stops there. What each decoded instruction refers to goes to
// references when given. Without them, the run address's stored word (a
// name of data the attribute table does not mark) goes to dataNames when
// given, as in the deep tracer.
void trace(const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
           const GuideLayout& layout = {}, References* references = nullptr, References* dataNames = nullptr);

// Marks a as code and follows every walk that starts there, as trace does
// from the run address (without the run address's stored word).
void traceFrom(Address a, const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
               const GuideLayout& layout = {}, References* references = nullptr);
// The same with the stack of pending walks kept by the caller (empty
// before and after each call), so that the many starts of a guide's
// pointer tables make it once.
void traceFrom(Address a, const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
               const GuideLayout& layout, References* references, std::vector<Address>& pending);

}  // namespace tapelist
