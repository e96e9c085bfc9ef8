// Lays out one body line with the annotation columns the options ask for:
// address and byte columns before the line's text, the cross-reference
// column after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "analysis/attribute_table.h"
#include "listing/line_text.h"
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

// The most bytes a listing line holds, CR LF included. FASM 1.73 reads
// far longer lines (lines of megabytes assemble), so this is the listing's
// own measure: a text that would make a longer line is split into several
// lines by its writer, and no line is ever cut.
inline constexpr std::size_t kMostLineBytes = 255;

// How many bytes of text a line under the options' columns holds within
// kMostLineBytes: with the address and byte columns of an address when
// `withColumns`, with blank ones when not (label and comment lines).
std::size_t lineTextRoom(const RunOptions& options, bool withColumns);

// Whether the options show a column: the address, byte or cross-reference.
inline bool showsColumns(const RunOptions& options) {
    return options.showAddress == 1 || options.showBytes == 1 || options.showXref == 1;
}

// composeLine() under options that show a column.
void composeColumnLine(OutputBuffer& out, const RunOptions& options, std::string_view text, const LineAddress* at);

// Appends one line: text in the columns the options show, filled from `at`
// or left blank without it (label lines). Widths are minimums; nothing is
// cut, so a text within lineTextRoom() gives a line within kMostLineBytes.
// Without a column, the commonest case, the line is its text and CR LF.
inline void composeLine(OutputBuffer& out, const RunOptions& options, std::string_view text,
                        const LineAddress* at = nullptr) {
    if (showsColumns(options)) return composeColumnLine(out, options, text, at);
    char* const line = out.reserve(text.size() + 2);
    copyShort(line, text.data(), text.size());
    std::memcpy(line + text.size(), "\r\n", 2);
    out.commit(text.size() + 2);
}

// The same line ended by " ; " and endComment (Windows-1251). A comment that
// would take the line past kMostLineBytes goes on in comment lines after it.
void composeLine(OutputBuffer& out, const RunOptions& options, std::string_view text, const LineAddress* at,
                 std::string_view endComment);

// composeCommentLines() for a comment that needs more than one line, or
// under options that show a column, or an empty one.
void composeCommentPieces(OutputBuffer& out, const RunOptions& options, std::string_view comment);

// The most bytes of a comment on one comment line without columns: the line
// is "; ", the comment and CR LF.
inline constexpr std::size_t kOneCommentLine = kMostLineBytes - 4;

// The comment line "; TEXT" without columns, for a comment (in
// Windows-1251) of 1 to kOneCommentLine bytes.
inline void composeOneCommentLine(OutputBuffer& out, std::string_view comment) {
    char* const line = out.reserve(comment.size() + 4);
    std::memcpy(line, "; ", 2);
    copyShort(line + 2, comment.data(), comment.size());
    std::memcpy(line + 2 + comment.size(), "\r\n", 2);
    out.commit(comment.size() + 4);
}

// "; TEXT" comment lines for a comment in Windows-1251, in the columns the
// options show, each within kMostLineBytes: a text too long for one line on
// as many lines as it takes. An empty comment is one ";" line. The
// commonest case, a comment of one line without a column, is written in
// place here.
inline void composeCommentLines(OutputBuffer& out, const RunOptions& options, std::string_view comment) {
    if (comment.empty() || comment.size() > kOneCommentLine || showsColumns(options))
        return composeCommentPieces(out, options, comment);
    composeOneCommentLine(out, comment);
}

// Where a comment line of at most `room` characters ends in text from
// `from`: the whole rest when it fits; else after the last space in the
// second half of the room, which the line break then takes the place of;
// else at the room.
std::size_t commentPieceEnd(std::string_view text, std::size_t from, std::size_t room);

}  // namespace tapelist
