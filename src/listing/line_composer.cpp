#include "listing/line_composer.h"

#include <algorithm>
#include <cstring>

namespace tapelist {

LineText addressColumn(Address a) {
    LineText text;
    text.append("{ $");
    appendHex4(text, static_cast<std::uint32_t>(a));
    text.append(" / ");
    appendDecimal(text, static_cast<std::uint32_t>(a));
    text.append(" }");
    return text;
}

LineText byteColumn(std::uint8_t b) {
    LineText text;
    text.append("{ $");
    appendHex2(text, b);
    text.append(" / ");
    appendDec3(text, b);
    text.append(" }");
    return text;
}

LineText xrefColumn(const AddressAttributes& attributes) {
    char marks[12];
    std::memset(marks, ' ', sizeof marks);
    auto put = [&](std::uint8_t flag, int position, std::string_view mark) {
        if (flag == 1) std::memcpy(marks + position - 1, mark.data(), mark.size());
    };
    put(attributes.jumpTarget, 1, "J");
    put(attributes.callTarget, 2, "C");
    put(attributes.lxiTarget, 3, "Lx");
    put(attributes.lhldTarget, 5, "Lh");
    put(attributes.shldTarget, 7, "Sh");
    put(attributes.ldaTarget, 9, "La");
    put(attributes.staTarget, 11, "Sa");
    LineText text;
    text.append("{");
    text.append(std::string_view(marks, sizeof marks));
    text.append("}");
    return text;
}

void composeLine(OutputBuffer& out, const RunOptions& options, std::string_view addr,
                 std::string_view bytes, std::string_view instr, std::string_view xref) {
    // Four texts of at most 255 bytes each, the padding and CR LF.
    char line[4 * 255 + 64];
    std::size_t n = 0;
    auto put = [&](std::string_view s) {
        if (s.empty()) return;  // an empty column has no data pointer to copy from
        std::memcpy(line + n, s.data(), s.size());
        n += s.size();
    };
    auto padTo = [&](std::size_t from, std::size_t width) {
        while (n - from < width) line[n++] = ' ';
    };

    if (options.showAddress == 1) {
        std::size_t from = n;
        put(addr);
        padTo(from, kAddressColumnWidth);
    }
    if (options.showBytes == 1) {
        std::size_t from = n;
        put(bytes);
        padTo(from, kByteColumnWidth);
    }
    std::size_t instructionFrom = n;
    if (options.showAddress == 1 || options.showBytes == 1) put(kInstructionPrefix);
    put(instr);
    if (options.showXref == 1) {
        padTo(instructionFrom, kInstructionWidth);
        put(xref);
    }
    put("\r\n");
    out.append(std::string_view(line, std::min<std::size_t>(n, 255)));
}

}  // namespace tapelist
