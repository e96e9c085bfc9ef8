#include "listing/line_composer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tapelist {
namespace {

// The column texts, written at p; each returns the end of its text and
// writes nothing beyond kLongestColumn bytes from p.
constexpr std::size_t kLongestColumn = 32;
// The most spaces that padding adds: the widest column width.
constexpr std::size_t kWidestPadding = std::max({kAddressColumnWidth, kByteColumnWidth, kInstructionWidth});

char* putText(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

char* putAddressColumn(char* p, Address a) {
    p = putText(p, "{ $");
    p = putHex(p, static_cast<std::uint32_t>(a), 4);
    p = putText(p, " / ");
    p = putDecimal(p, static_cast<std::uint32_t>(a));
    return putText(p, " }");
}

// A column of fixed length kept in a 16-byte slot, copied whole.
using ColumnSlot = std::array<char, 16>;

// "{ $0A / 010 }" for every byte.
constexpr auto kByteColumns = [] {
    std::array<ColumnSlot, 256> columns{};
    for (int b = 0; b < 256; ++b) {
        const char text[] = {'{', ' ', '$', kHexDigits[b >> 4], kHexDigits[b & 0xF], ' ', '/', ' ',
                             static_cast<char>('0' + b / 100), static_cast<char>('0' + b / 10 % 10),
                             static_cast<char>('0' + b % 10), ' ', '}'};
        for (std::size_t i = 0; i < sizeof text; ++i) columns[b][i] = text[i];
    }
    return columns;
}();
constexpr std::size_t kByteColumnLength = 13;

char* putByteColumn(char* p, std::uint8_t b) {
    std::memcpy(p, kByteColumns[b].data(), sizeof(ColumnSlot));
    return p + kByteColumnLength;
}

// The marks of the cross-reference column, in the order of the bits of a
// mark set, with their 1-based positions among the twelve characters.
struct XrefMark {
    std::uint8_t AddressAttributes::*flag;
    int position;
    std::string_view text;
};
constexpr XrefMark kXrefMarks[] = {
    {&AddressAttributes::jumpTarget, 1, "J"},  {&AddressAttributes::callTarget, 2, "C"},
    {&AddressAttributes::lxiTarget, 3, "Lx"},  {&AddressAttributes::lhldTarget, 5, "Lh"},
    {&AddressAttributes::shldTarget, 7, "Sh"}, {&AddressAttributes::ldaTarget, 9, "La"},
    {&AddressAttributes::staTarget, 11, "Sa"},
};
constexpr std::size_t kXrefColumnLength = 14;

// "{" + twelve characters + "}" for every set of marks.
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
                    column[kXrefMarks[m].position + i] = kXrefMarks[m].text[i];
    }
    return columns;
}();

char* putXrefColumn(char* p, const AddressAttributes& attributes) {
    std::size_t set = 0;
    for (std::size_t m = 0; m < std::size(kXrefMarks); ++m)
        set |= std::size_t{attributes.*kXrefMarks[m].flag == 1} << m;  // without a branch
    std::memcpy(p, kXrefColumns[set].data(), sizeof(ColumnSlot));
    return p + kXrefColumnLength;
}

template <class Put, class... Args>
ColumnText columnText(Put put, const Args&... args) {
    static_assert(sizeof ColumnText::chars >= kLongestColumn);
    ColumnText column;
    column.length = static_cast<std::uint8_t>(put(column.chars, args...) - column.chars);
    return column;
}

// Writes one line straight into the free space at the end of the output
// buffer, whole, and then keeps only its first 255 bytes. The room it
// takes is enough for the longest line before that cut, and for a column
// or a run of padding written in one piece past its end.
class LineWriter {
public:
    explicit LineWriter(OutputBuffer& out)
        : out_(out), line_(out.reserve(kLongestUncutLine + std::max(kLongestColumn, kWidestPadding))) {}

    std::size_t size() const { return size_; }
    // A text of at most 255 bytes; what a longer one holds past them would
    // be cut anyway.
    void put(std::string_view s) {
        const std::size_t n = std::min(s.size(), kMostLineBytes);
        if (n == 0) return;  // an empty text may have no data pointer
        std::memcpy(line_ + size_, s.data(), n);
        size_ += n;
    }
    template <class Put, class... Args>
    void putColumn(Put put, const Args&... args) {
        size_ = static_cast<std::size_t>(put(line_ + size_, args...) - line_);
    }
    // Spaces until the text written since `from` is `width` characters long.
    void padTo(std::size_t from, std::size_t width) {
        if (size_ >= from + width) return;
        std::memset(line_ + size_, ' ', kWidestPadding);  // a fixed size is cheaper to write
        size_ = from + width;
    }
    void finish() { out_.commit(std::min(size_, kMostLineBytes)); }

private:
    static constexpr std::size_t kMostLineBytes = 255;
    // Four texts of 255 bytes, the prefix, padding and CR LF.
    static constexpr std::size_t kLongestUncutLine = 4 * kMostLineBytes + 64;
    OutputBuffer& out_;
    char* line_;
    std::size_t size_ = 0;
};

// Column texts that the caller made.
struct GivenColumns {
    std::string_view addr, bytes, xref;
    void putAddress(LineWriter& line) const { line.put(addr); }
    void putBytes(LineWriter& line) const { line.put(bytes); }
    void putXref(LineWriter& line) const { line.put(xref); }
};

// The columns of one address, written straight into the line.
struct AddressColumns {
    Address a;
    std::uint8_t b;
    const AddressAttributes& attributes;
    void putAddress(LineWriter& line) const { line.putColumn(putAddressColumn, a); }
    void putBytes(LineWriter& line) const { line.putColumn(putByteColumn, b); }
    void putXref(LineWriter& line) const { line.putColumn(putXrefColumn, attributes); }
};

// The layout of every body line: the columns that the options show, padded
// to their widths, around the instruction text.
template <class Columns>
void layOutLine(OutputBuffer& out, const RunOptions& options, const Columns& columns,
                std::string_view instr) {
    LineWriter line(out);
    if (options.showAddress == 1) {
        const std::size_t from = line.size();
        columns.putAddress(line);
        line.padTo(from, kAddressColumnWidth);
    }
    if (options.showBytes == 1) {
        const std::size_t from = line.size();
        columns.putBytes(line);
        line.padTo(from, kByteColumnWidth);
    }
    const std::size_t instructionFrom = line.size();
    if (options.showAddress == 1 || options.showBytes == 1) line.put(kInstructionPrefix);
    line.put(instr);
    if (options.showXref == 1) {
        line.padTo(instructionFrom, kInstructionWidth);
        columns.putXref(line);
    }
    line.put("\r\n");
    line.finish();
}

}  // namespace

ColumnText addressColumn(Address a) { return columnText(putAddressColumn, a); }

ColumnText byteColumn(std::uint8_t b) { return columnText(putByteColumn, b); }

ColumnText xrefColumn(const AddressAttributes& attributes) { return columnText(putXrefColumn, attributes); }

void composeLine(OutputBuffer& out, const RunOptions& options, std::string_view addr,
                 std::string_view bytes, std::string_view instr, std::string_view xref) {
    layOutLine(out, options, GivenColumns{addr, bytes, xref}, instr);
}

void composeAddressLine(OutputBuffer& out, const RunOptions& options, Address a, std::uint8_t b,
                        std::string_view instr, const AddressAttributes& attributes) {
    layOutLine(out, options, AddressColumns{a, b, attributes}, instr);
}

}  // namespace tapelist
