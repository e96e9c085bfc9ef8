#include "listing_checks.h"

#include <algorithm>
#include <cstdio>

#include "listing/output_buffer.h"

namespace tapelist::testing {
namespace {

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Every LF follows a CR, and there are as many CRs as LFs, so every CR is
// followed by an LF as well.
std::string lineBreakFault(std::string_view listing) {
    for (std::size_t i = listing.find('\n'); i != std::string_view::npos; i = listing.find('\n', i + 1))
        if (i == 0 || listing[i - 1] != '\r') return "a lone LF at offset " + std::to_string(i);
    if (std::count(listing.begin(), listing.end(), '\r') != std::count(listing.begin(), listing.end(), '\n'))
        return "a lone CR";
    return {};
}

void putDigits(std::string& text, unsigned value, unsigned base, int digits) {
    char reversed[8];
    int n = 0;
    do {
        reversed[n++] = "0123456789ABCDEF"[value % base];
        value /= base;
    } while (value != 0 || n < digits);
    while (n > 0) text += reversed[--n];
}

// "{ $4000 / 16384 }{ $3E / 062 }": the two columns of a body line, the
// address column filled with spaces to 15 characters ("{ $0000 / 0 }  ").
void columnsOf(std::string& text, Address a, std::uint8_t byte) {
    text = "{ $";
    putDigits(text, static_cast<unsigned>(a), 16, 4);
    text += " / ";
    putDigits(text, static_cast<unsigned>(a), 10, 1);
    text += " }";
    if (text.size() < 15) text.append(15 - text.size(), ' ');
    text += "{ $";
    putDigits(text, byte, 16, 2);
    text += " / ";
    putDigits(text, byte, 10, 3);
    text += " }";
}

}  // namespace

std::string hex4(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

std::string checkListingFrame(std::string_view listing, const TapeHeader& header) {
    if (listing.size() > OutputBuffer::kLargestListing) return "the listing is larger than any tape can give";
    if (!listing.starts_with(";{")) return "the listing does not start with the header comments";
    if (listing.find('\0') != std::string_view::npos) return "the listing holds a 0x00 byte";
    if (listing.find('\x1A') != std::string_view::npos) return "the listing holds a 0x1A byte";
    if (std::string fault = lineBreakFault(listing); !fault.empty()) return fault;
    if (listing.find("'}\r\n") != listing.find('\n') - 3) return "the first line does not end with '}";

    const std::string org = "\r\norg $" + hex4(static_cast<unsigned>(header.start)) + "\r\nBegin_:\r\n";
    if (occurrences(listing, org) != 1) return "no single org line and Begin_: for the start address";
    if (occurrences(listing, "\nend_:\r\n") != 1) return "no single end_: line";

    const std::string startLine = "end_:\r\nSTART = $" + hex4(static_cast<unsigned>(header.run)) + "\r\n";
    const std::size_t startLabels = occurrences(listing, "\r\nSTART:\r\n");
    if (listing.ends_with(startLine))
        return startLabels == 0 ? std::string() : "both a START: label and the START = line";
    if (!listing.ends_with("\nend_:\r\n")) return "the listing does not end with end_: or the START = line";
    return startLabels == 1 ? std::string() : "START: written " + std::to_string(startLabels) + " times";
}

std::string checkBodyCoversTape(std::string_view listing, const TapeHeader& header,
                                const MemoryImage& memory) {
    const std::size_t bodyFrom = listing.find("\r\nBegin_:\r\n");
    const std::size_t bodyTo = listing.rfind("\nend_:\r\n");
    if (bodyFrom == std::string_view::npos || bodyTo == std::string_view::npos || bodyTo < bodyFrom)
        return "no body between Begin_: and end_:";
    const std::string_view body = listing.substr(bodyFrom, bodyTo - bodyFrom);
    const Address last = std::max(header.start, header.end);
    Address expected = header.start;
    std::string columns;
    for (std::size_t at = body.find("\n{ $"); at != std::string_view::npos; at = body.find("\n{ $", at + 1)) {
        if (expected > last) return "a body line after the one for end (" + hex4(static_cast<unsigned>(last)) + ")";
        columnsOf(columns, expected, memory.byteAt(expected));
        if (body.substr(at + 1, columns.size()) != columns)
            return "expected a line starting " + columns + ", found " + std::string(body.substr(at + 1, columns.size()));
        ++expected;
    }
    if (expected != last + 1) return "the body stops before address " + hex4(static_cast<unsigned>(expected));
    return {};
}

std::string checkAttributes(const AttributeTable& attributes, const TapeHeader& header) {
    for (Address a = 0; a < kAddressSpace; ++a) {
        const AddressAttributes& r = attributes.at(a);
        for (std::uint8_t flag : {r.isLabel, r.isCode, r.isDecoded, r.jumpTarget, r.callTarget, r.lxiTarget,
                                  r.shldTarget, r.lhldTarget, r.staTarget, r.ldaTarget})
            if (flag > 1) return "a flag other than 0 or 1 at " + hex4(static_cast<unsigned>(a));
        if (r.isLabel == 1 && !(header.start <= a && a <= header.end))
            return "a label outside start..end at " + hex4(static_cast<unsigned>(a));
        if (r.isDecoded == 1 && r.isCode == 0) return "decoded but not code at " + hex4(static_cast<unsigned>(a));
    }
    if (attributes.at(kAddressSpace) != AddressAttributes{}) return "flags read past 0xFFFF are not 0";
    return {};
}

std::string checkMemoryImage(const MemoryImage& memory, const TapeHeader& header,
                             std::span<const std::uint8_t> tape) {
    const std::int64_t fileRoom = static_cast<std::int64_t>(FileBuffer::kCapacity) - 22;
    const std::int64_t copied = std::min({std::int64_t{header.end} - header.start + 2,
                                          std::int64_t{kAddressSpace} - header.start, fileRoom});
    for (Address a = 0; a < kAddressSpace; ++a) {
        const std::int64_t offset = 22 + std::int64_t{a} - header.start;
        const bool isCopied = a >= header.start && a - header.start < copied;
        const std::uint8_t expected =
            isCopied && offset < static_cast<std::int64_t>(tape.size()) ? tape[static_cast<std::size_t>(offset)] : 0;
        if (memory.bytes[static_cast<std::size_t>(a)] != expected)
            return "the image byte at " + hex4(static_cast<unsigned>(a)) + " is not the copied byte";
    }
    if (memory.byteAt(kAddressSpace) != 0 || memory.byteAt(-1) != 0) return "bytes read outside the image are not 0";
    return {};
}

}  // namespace tapelist::testing
