// Lays out one body line with the annotation columns the options ask for:
// address and byte columns before the instruction text, the cross-reference
// column after it.
#pragma once

#include <cstdint>
#include <string_view>

#include "analysis/attribute_table.h"
#include "listing/run_options.h"
#include "listing/line_text.h"
#include "listing/output_buffer.h"

namespace tapelist {

inline constexpr std::size_t kAddressColumnWidth = 15;
inline constexpr std::size_t kByteColumnWidth = 11;
inline constexpr std::string_view kInstructionPrefix = "     ";
inline constexpr std::size_t kInstructionWidth = 35;

// The text of one annotation column: short, and cheap to copy.
struct ColumnText {
    std::uint8_t length = 0;
    char chars[32];
    std::string_view view() const { return {chars, length}; }
};

// "{ $4010 / 16400 }"
ColumnText addressColumn(Address a);
// "{ $0A / 010 }", always 13 characters
ColumnText byteColumn(std::uint8_t b);
// "{" + twelve characters + "}": J, C, Lx, Lh, Sh, La, Sa at fixed places.
ColumnText xrefColumn(const AddressAttributes& attributes);

// Appends one line: any of the four texts may be empty. Widths are minimums;
// the finished line, CR LF included, is cut to 255 bytes.
void composeLine(OutputBuffer& out, const RunOptions& options, std::string_view addr,
                 std::string_view bytes, std::string_view instr, std::string_view xref);

// composeLine for a line about address a, which holds the byte b, with the
// columns of that address; builds only the columns that the options show.
void composeAddressLine(OutputBuffer& out, const RunOptions& options, Address a, std::uint8_t b,
                        std::string_view instr, const AddressAttributes& attributes);

}  // namespace tapelist
