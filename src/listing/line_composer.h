// Lays out one body line with the annotation columns the options ask for:
// address and byte columns before the line's text, the cross-reference
// column after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/attribute_table.h"
#include "listing/output_buffer.h"
#include "listing/run_options.h"

namespace tapelist {

inline constexpr std::size_t kAddressColumnWidth = 15;
inline constexpr std::size_t kByteColumnWidth = 11;
inline constexpr std::string_view kInstructionPrefix = "     ";
inline constexpr std::size_t kInstructionWidth = 35;

// What the columns of a line about one address show: "{ $4010 / 16400 }",
// "{ $0A / 010 }" and the reference marks of the address.
struct LineAddress {
    Address address;  // 0 to 0xFFFF
    std::uint8_t byte;
    const AddressAttributes& attributes;
};

// Appends one line: text (at most 255 bytes) in the columns the options
// show, filled from `at` or left blank without it (label lines). Widths are
// minimums; the finished line, CR LF included, is cut to 255 bytes.
void composeLine(OutputBuffer& out, const RunOptions& options, std::string_view text,
                 const LineAddress* at = nullptr);

// The same line ended by " ; " and endComment (Windows-1251). A comment that
// would take the line past 255 bytes goes on in comment lines after it.
void composeLine(OutputBuffer& out, const RunOptions& options, std::string_view text, const LineAddress* at,
                 std::string_view endComment);

// "; TEXT" comment lines for a comment in Windows-1251, in the columns the
// options show, each within 255 bytes: a long comment is split at spaces
// where it can. An empty comment is one ";" line.
void composeCommentLines(OutputBuffer& out, const RunOptions& options, std::string_view comment);

}  // namespace tapelist
