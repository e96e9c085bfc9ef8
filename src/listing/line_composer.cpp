#include "listing/line_composer.h"

#include <algorithm>
#include <cstring>

namespace tapelist {
namespace {

// The column texts, written at p; each returns the end of what it wrote,
// at most kLongestColumn bytes further on.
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

char* putByteColumn(char* p, std::uint8_t b) {
    p = putText(p, "{ $");
    p = putHex(p, b, 2);
    p = putText(p, " / ");
    p = putDecimal(p, b, 3);
    return putText(p, " }");
}

char* putXrefColumn(char* p, const AddressAttributes& attributes) {
    *p++ = '{';
    std::memset(p, ' ', 12);
    auto mark = [&](std::uint8_t flag, int position, std::string_view text) {
        if (flag == 1) std::memcpy(p + position - 1, text.data(), text.size());
    };
    mark(attributes.jumpTarget, 1, "J");
    mark(attributes.callTarget, 2, "C");
    mark(attributes.lxiTarget, 3, "Lx");
    mark(attributes.lhldTarget, 5, "Lh");
    mark(attributes.shldTarget, 7, "Sh");
    mark(attributes.ldaTarget, 9, "La");
    mark(attributes.staTarget, 11, "Sa");
    p += 12;
    *p++ = '}';
    return p;
}

template <class Put, class... Args>
ColumnText columnText(Put put, const Args&... args) {
    static_assert(sizeof ColumnText::chars >= kLongestColumn - 1);
    ColumnText column;
    column.length = static_cast<std::uint8_t>(put(column.chars, args...) - column.chars);
    return column;
}

// Writes one line straight into the free space at the end of the output
// buffer and keeps only its first 255 bytes, as cutting the whole line
// would. A column, or a run of padding, may be written past the cut: the
// room reserved beyond it takes the longest of either.
class LineWriter {
public:
    explicit LineWriter(OutputBuffer& out)
        : out_(out), line_(out.reserve(kMostLineBytes + std::max(kLongestColumn, kWidestPadding))) {}

    std::size_t size() const { return size_; }
    void put(std::string_view s) {
        const std::size_t n = std::min(s.size(), kMostLineBytes - size_);
        if (n == 0) return;  // an empty text may have no data pointer
        std::memcpy(line_ + size_, s.data(), n);
        size_ += n;
    }
    template <class Put, class... Args>
    void putColumn(Put put, const Args&... args) {
        const char* end = put(line_ + size_, args...);
        size_ = std::min(static_cast<std::size_t>(end - line_), kMostLineBytes);
    }
    // Spaces until the text written since `from` is `width` characters long.
    void padTo(std::size_t from, std::size_t width) {
        const std::size_t target = std::min(from + width, kMostLineBytes);
        if (size_ >= target) return;
        std::memset(line_ + size_, ' ', kWidestPadding);  // a fixed size is cheaper to write
        size_ = target;
    }
    void finish() { out_.commit(size_); }

private:
    static constexpr std::size_t kMostLineBytes = 255;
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
