#include "listing/line_composer.h"

#include <algorithm>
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
    bool (*isSet)(const AddressAttributes&);
    int place;
    std::string_view text;
};
constexpr XrefMark kXrefMarks[] = {
    {[](const AddressAttributes& a) { return a.jumpTarget == 1; }, 1, "J"},
    {[](const AddressAttributes& a) { return a.callTarget == 1; }, 2, "C"},
    {[](const AddressAttributes& a) { return a.lxiTarget == 1; }, 3, "Lx"},
    {[](const AddressAttributes& a) { return a.lhldTarget == 1; }, 5, "Lh"},
    {[](const AddressAttributes& a) { return a.shldTarget == 1; }, 7, "Sh"},
    {[](const AddressAttributes& a) { return a.ldaTarget == 1; }, 9, "La"},
    {[](const AddressAttributes& a) { return a.staTarget == 1; }, 11, "Sa"},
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
        set |= std::size_t{kXrefMarks[m].isSet(attributes)} << m;  // without a branch
    return set;
}

char* put(char* p, std::string_view s) {
    copyShort(p, s.data(), s.size());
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

// The widest address column, "{ $4010 / 16400 }".
constexpr std::size_t kAddressColumnLength = 17;

// The room a line of `text` takes in the buffer at most: every column at
// its widest, the text padded to the instruction width, a slot copied past
// the end of the cross-reference column, and CR LF.
std::size_t lineRoom(std::string_view text) {
    return kAddressColumnLength + kByteColumnLength + kInstructionPrefix.size() +
           std::max(text.size(), kInstructionWidth) + sizeof(ColumnSlot) + 2;
}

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
    p = put(p, text);  // copies nothing of an empty text, which may have no data
    if (options.showXref == 1) {
        p = fillTo(p, textFrom, kInstructionWidth);
        if (at != nullptr) p = putSlot(p, kXrefColumns[xrefSet(at->attributes)], kXrefColumnLength);
    }
    return p;
}

// Below this much room left on a line, an end-of-line comment starts on the next line.
constexpr std::size_t kLeastCommentRoom = 16;

}  // namespace

std::size_t commentPieceEnd(std::string_view text, std::size_t from, std::size_t room) {
    if (text.size() - from <= room) return text.size();
    const std::size_t space = text.rfind(' ', from + room);
    return space != std::string_view::npos && space > from + room / 2 ? space : from + room;
}

std::size_t lineTextRoom(const RunOptions& options, bool withColumns) {
    std::size_t columns = 2;  // CR LF
    if (options.showAddress == 1) columns += withColumns ? kAddressColumnLength : kAddressColumnWidth;
    if (options.showBytes == 1) columns += withColumns ? kByteColumnLength : kByteColumnWidth;
    if (options.showAddress == 1 || options.showBytes == 1) columns += kInstructionPrefix.size();
    if (options.showXref == 1 && withColumns) columns += kXrefColumnLength;
    return kMostLineBytes - columns;
}

void composeColumnLine(OutputBuffer& out, const RunOptions& options, std::string_view text, const LineAddress* at) {
    char* const line = out.reserve(lineRoom(text));
    char* p = composeInto(line, options, text, at);
    p = put(p, "\r\n");
    out.commit(static_cast<std::size_t>(p - line));
}

void composeLine(OutputBuffer& out, const RunOptions& options, std::string_view text, const LineAddress* at,
                 std::string_view endComment) {
    if (endComment.empty()) return composeLine(out, options, text, at);
    constexpr std::string_view kHead = " ; ";
    char* const line = out.reserve(lineRoom(text) + kHead.size() + kMostLineBytes);
    char* p = composeInto(line, options, text, at);
    const auto used = static_cast<std::size_t>(p - line);
    // Room for the comment on this line, within kMostLineBytes with CR LF.
    const std::size_t room = used + kHead.size() + 2 < kMostLineBytes ? kMostLineBytes - 2 - used - kHead.size() : 0;
    std::size_t from = 0;
    if (room >= kLeastCommentRoom || endComment.size() <= room) {
        const std::size_t end = commentPieceEnd(endComment, 0, room);
        p = put(p, kHead);
        p = put(p, endComment.substr(0, end));
        from = end < endComment.size() && endComment[end] == ' ' ? end + 1 : end;
    }
    p = put(p, "\r\n");
    out.commit(static_cast<std::size_t>(p - line));
    if (from < endComment.size()) composeCommentLines(out, options, endComment.substr(from));
}

void composeCommentPieces(OutputBuffer& out, const RunOptions& options, std::string_view comment) {
    if (comment.empty()) return composeLine(out, options, ";");
    const std::size_t room = lineTextRoom(options, false) - 2;  // after "; "
    for (std::size_t from = 0; from < comment.size();) {
        const std::size_t end = commentPieceEnd(comment, from, room);
        LineText line;
        line.append("; ");
        line.append(comment.substr(from, end - from));
        composeLine(out, options, line.view());
        from = end < comment.size() && comment[end] == ' ' ? end + 1 : end;
    }
}

}  // namespace tapelist
