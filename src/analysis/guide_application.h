// Applies what the guide says to a traced tape: names make labels, code
// ranges and pointer tables are traced. Data ranges need nothing here: the
// tracer never decodes into them and the listing lists them as data.
#pragma once

#include <functional>

#include "analysis/attribute_table.h"
#include "analysis/guide_layout.h"
#include "analysis/references.h"
#include "tape/lvt_reader.h"

namespace tapelist {

// First every named address inside the tape becomes a label, every code
// range is traced from its first address and every word of a pointer range
// that lies inside the tape is labelled and traced (a data-pointer range's
// only labelled; a word given with "n" neither); then each address of a
// code range that no instruction covers is traced from, in address order,
// so that the range lists as instructions. Entries outside the tape are
// left alone (the run checks them before). Every word of a words or
// pointers range goes to references, when given, as a word referring to
// the address it holds.
void applyGuide(const GuideLayout& layout, const MemoryImage& memory, const TapeHeader& header,
                AttributeTable& attributes, References* references = nullptr);

// The same, with traceFrom doing the tracing from an address (it must mark
// the address as code, as the tracer's traceFrom does): the deep analysis
// traces the guide's code with its own rules.
void applyGuide(const GuideLayout& layout, const MemoryImage& memory, const TapeHeader& header,
                AttributeTable& attributes, const std::function<void(Address)>& traceFrom,
                References* references = nullptr);

}  // namespace tapelist
