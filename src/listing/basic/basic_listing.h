// The listing of a BASIC tape: FASM source that assembles back into the
// tape's very bytes. A type-D3 program is listed line by line, each with a
// comment showing it as LIST does, a label, its link as a DW of the next
// line's label (so that lines may change length), its number, its text with
// tokens as the constants of BasicPK01.asm, and its closing 00; after the
// last line the end link and whatever bytes follow. A type-EA program is
// listed as its text lines. What cannot be read as lines is listed as bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "analysis/basic/program_reader.h"
#include "analysis/basic/text_reader.h"
#include "listing/dialects.h"
#include "listing/output_buffer.h"

namespace tapelist::basic {

// What both kinds of listing read: the whole file as the run read it.
struct BasicListingInput {
    const ListingDialect& dialect;
    const std::string& inputFileName;
    std::span<const std::uint8_t> file;  // header and program
};

// The program bytes of the file: from byte 16 on (none when it is shorter).
std::span<const std::uint8_t> basicProgramBytes(std::span<const std::uint8_t> file);

// Writes the listing of a type-D3 tape whose program bytes were read into
// reading, and flushes the buffer.
void generateBasicListing(const BasicListingInput& input, const ProgramReading& reading, OutputBuffer& out);

// Writes the listing of a type-EA tape whose program bytes were read into
// reading, and flushes the buffer.
void generateBasicTextListing(const BasicListingInput& input, const TextReading& reading, OutputBuffer& out);

}  // namespace tapelist::basic
