#include "listing/line_composer.h"

#include <array>
#include <cstring>

#include "listing/line_text.h"

namespace tapelist {
namespace {

// The byte and cross-reference columns have a fixed length; each is kept
// in a 16-byte slot and copied whole, which is cheaper than its length.
using ColumnSlot = std::array<char, 16>;

// "{ $0A / 010 }" for every byte.
constexpr std::size_t kByteColumnLength = 13;
constexpr auto kByteColumns = [] {
    std::array<ColumnSlot, 256> columns{};
    for (int b = 0; b < 256; ++b) {
        const char text[kByteColumnLength] = {
            '{', ' ', '$', kHexDigits[b >> 4], kHexDigits[b & 0xF], ' ', '/', ' ',
            static_cast<char>('0' + b / 100), static_cast<char>('0' + b / 10 % 10),
            static_cast<char>('0' + b % 10), ' ', '}'};
        for (std::size_t i = 0; i < kByteColumnLength; ++i) columns[b][i] = text[i];
    }
    return columns;
}();

// The marks of the cross-reference column, in the order of the bits of a
// mark set, with their 1-based places among the twelve characters.
struct XrefMark {
    std::uint8_t AddressAttributes::*flag;
    int place;
    std::string_view text;
};
constexpr XrefMark kXrefMarks[] = {
    {&AddressAttributes::jumpTarget, 1, "J"},  {&AddressAttributes::callTarget, 2, "C"},
    {&AddressAttributes::lxiTarget, 3, "Lx"},  {&AddressAttributes::lhldTarget, 5, "Lh"},
    {&AddressAttributes::shldTarget, 7, "Sh"}, {&AddressAttributes::ldaTarget, 9, "La"},
    {&AddressAttributes::staTarget, 11, "Sa"},
};

// "{" + twelve characters + "}" for every set of marks.
constexpr std::size_t kXrefColumnLength = 14;
constexpr auto kXrefColumns = [] {
    std::array<ColumnSlot, 1 << std::size(kXrefMarks)> columns{};
    for (std::size_t set = 0; set < columns.size(); ++set) {
        ColumnSlot& column = columns[set];
        for (std::size_t i = 0; i < kXrefColumnLength; ++i) column[i] = ' ';
        column[0] = '{';
        column[kXrefColumnLength - 1] = '}';
        for (std::size_t m = 0; m < std::size(kXrefMarks); ++m)
            if ((set >> m) & 1)
                for (std::size_t i = 0; i < kXrefMarks[m].text.size(); ++i)
                    column[kXrefMarks[m].place + i] = kXrefMarks[m].text[i];
    }
    return columns;
}();

std::size_t xrefSet(const AddressAttributes& attributes) {
    std::size_t set = 0;
    for (std::size_t m = 0; m < std::size(kXrefMarks); ++m)
        set |= std::size_t{attributes.*kXrefMarks[m].flag == 1} << m;  // without a branch
    return set;
}

char* put(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

char* putSlot(char* p, const ColumnSlot& slot, std::size_t length) {
    std::memcpy(p, slot.data(), sizeof slot);
    return p + length;
}

// Spaces after p until the text from `from` is `width` characters long.
char* fillTo(char* p, char* from, std::size_t width) {
    char* const end = from + width;
    if (p >= end) return p;
    std::memset(p, ' ', static_cast<std::size_t>(end - p));
    return end;
}

constexpr std::size_t kMostLineBytes = 255;
// The longest line before the cut, and a slot copied past its end.
constexpr std::size_t kLineRoom = 17 + kByteColumnLength + kInstructionPrefix.size() + kMostLineBytes +
                                  kInstructionWidth + sizeof(ColumnSlot) + 2;

// Writes the line from `line` on, without its CR LF, and returns its end.
char* composeInto(char* const line, const RunOptions& options, std::string_view text, const LineAddress* at) {
    char* p = line;
    if (options.showAddress == 1) {
        char* const from = p;
        if (at != nullptr) {
            p = put(p, "{ $");
            p = putHex4(p, static_cast<std::uint16_t>(at->address));
            p = put(p, " / ");
            p = putDecimal(p, static_cast<std::uint16_t>(at->address));
            p = put(p, " }");
        }
        p = fillTo(p, from, kAddressColumnWidth);
    }
    if (options.showBytes == 1) {
        char* const from = p;
        if (at != nullptr) p = putSlot(p, kByteColumns[at->byte], kByteColumnLength);
        p = fillTo(p, from, kByteColumnWidth);
    }
    char* const textFrom = p;
    if (options.showAddress == 1 || options.showBytes == 1) p = put(p, kInstructionPrefix);
    if (!text.empty()) p = put(p, text.substr(0, kMostLineBytes));  // an empty text may have no data
    if (options.showXref == 1) {
        p = fillTo(p, textFrom, kInstructionWidth);
        if (at != nullptr) p = putSlot(p, kXrefColumns[xrefSet(at->attributes)], kXrefColumnLength);
    }
    return p;
}

// How much of a comment goes on a line with room for `room` bytes: all of
// it when it fits, else up to the last space that fits (or `room` bytes
// when there is none).
std::size_t commentPiece(std::string_view comment, std::size_t room) {
    if (comment.size() <= room) return comment.size();
    const std::size_t space = comment.substr(0, room + 1).rfind(' ');
    return space != std::string_view::npos && space > 0 ? space : room;
}

// What is left of a comment after a piece: the space it was split at goes.
std::string_view afterPiece(std::string_view comment, std::size_t piece) {
    comment.remove_prefix(piece);
    if (!comment.empty() && comment.front() == ' ') comment.remove_prefix(1);
    return comment;
}

// A line of the comment column: the columns' room before a comment line's text.
std::size_t columnsWidth(const RunOptions& options) {
    std::size_t width = 0;
    if (options.showAddress == 1) width += kAddressColumnWidth;
    if (options.showBytes == 1) width += kByteColumnWidth;
    if (options.showAddress == 1 || options.showBytes == 1) width += kInstructionPrefix.size();
    return width;
}

// Below this much room left on a line, an end-of-line comment starts on the next line.
constexpr std::size_t kLeastCommentRoom = 16;

}  // namespace

void composeLine(OutputBuffer& out, const RunOptions& options, std::string_view text, const LineAddress* at) {
    char* const line = out.reserve(kLineRoom);
    char* p = composeInto(line, options, text, at);
    p = put(p, "\r\n");
    out.commit(std::min(static_cast<std::size_t>(p - line), kMostLineBytes));
}

void composeLine(OutputBuffer& out, const RunOptions& options, std::string_view text, const LineAddress* at,
                 std::string_view endComment) {
    if (endComment.empty()) return composeLine(out, options, text, at);
    char* const line = out.reserve(kLineRoom + kMostLineBytes);
    char* p = composeInto(line, options, text, at);
    constexpr std::string_view kHead = " ; ";
    const std::size_t used = std::min(static_cast<std::size_t>(p - line), kMostLineBytes - 2);
    p = line + used;
    const std::size_t room = kMostLineBytes - 2 - used;
    if (room >= kHead.size() + kLeastCommentRoom || endComment.size() + kHead.size() <= room) {
        const std::size_t piece = commentPiece(endComment, room - kHead.size());
        p = put(p, kHead);
        p = put(p, endComment.substr(0, piece));
        endComment = afterPiece(endComment, piece);
    }
    p = put(p, "\r\n");
    out.commit(static_cast<std::size_t>(p - line));
    if (!endComment.empty()) composeCommentLines(out, options, endComment);
}

void composeCommentLines(OutputBuffer& out, const RunOptions& options, std::string_view comment) {
    constexpr std::string_view kHead = "; ";
    const std::size_t room = kMostLineBytes - 2 - columnsWidth(options) - kHead.size();
    do {
        const std::size_t piece = commentPiece(comment, room);
        LineText line;
        line.append(comment.empty() ? ";" : kHead);
        line.append(comment.substr(0, piece));
        composeLine(out, options, line.view());
        comment = afterPiece(comment, piece);
    } while (!comment.empty());
}

}  // namespace tapelist
