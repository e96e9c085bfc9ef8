// Comments whose address an instruction covers past its first byte: the
// listing puts each before that instruction (an end-of-line comment at the
// end of its line), and the run says so.
#pragma once

#include <string>
#include <string_view>

#include "analysis/attribute_table.h"
#include "analysis/guide.h"
#include "analysis/guide_layout.h"
#include "tape/lvt_reader.h"

namespace tapelist {

// One warning line for each such comment, in the order of the listing,
// after its place, each prefix + the warning + "\n", all in one text:
// "game.ctl:12: the comment's address 4011 is inside the instruction at
// 4010; it goes before that instruction" ("it ends that instruction's
// line" for an end-of-line comment). The guide gives the file names of
// the layout's comments. A run with many such comments builds no string
// for each.
std::string coveredCommentWarnings(const Guide& guide, const GuideLayout& layout, const MemoryImage& memory,
                                   const TapeHeader& header, const AttributeTable& attributes,
                                   std::string_view prefix);

}  // namespace tapelist
