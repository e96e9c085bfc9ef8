// What must hold of every run, whatever the tape and the options. Each check
// returns an empty text when it holds, else a description of what is wrong.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "analysis/attribute_table.h"
#include "isolated_run.h"
#include "tape/lvt_reader.h"

namespace tapelist::testing {

// The frame of a complete listing: no larger than the output buffer, the org
// line and Begin_: once, "end_:" at the end or followed only by the
// "START = $xxxx" line, START defined exactly once, every line break a
// CR LF, and no byte (0x00, 0x1A) at which FASM would stop reading.
std::string checkListingFrame(std::string_view listing, const TapeHeader& header);

// For a listing made with options A and B: the body has exactly one line
// with an address column for each address start..end (only start when
// start > end), in order, and each shows the image's byte there. So the
// listing holds the tape's bytes, each once, and nothing past end.
std::string checkBodyCoversTape(std::string_view listing, const TapeHeader& header,
                                const MemoryImage& memory);

// Every flag is 0 or 1, labels lie in start..end, and a decoded address is
// code. With touchedOnly, only the pages the table says were marked are
// read; otherwise all of them, and a page not marked must hold only zeros.
std::string checkAttributes(const AttributeTable& attributes, const TapeHeader& header, bool touchedOnly);

// The image holds exactly what the copy must put there: the file bytes from
// offset 22 on (zero past the file's end) at start onward, as many as
// end - start + 2 but none above 0xFFFF or past the file buffer, and zero
// everywhere else.
std::string checkMemoryImage(const MemoryImage& memory, const TapeHeader& header, const TapeBytes& tape);

// "4000" for 0x4000: upper-case hexadecimal with at least four digits.
std::string hex4(unsigned value);

}  // namespace tapelist::testing
