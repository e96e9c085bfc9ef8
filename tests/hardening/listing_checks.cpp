/*
 * Checks the results of one tape run against rules worked out again from the header and the tape
 * bytes, and returns the first fault found as text, or an empty text. The listing has two checks,
 * one for its frame and one that follows the address and byte columns line by line. The second
 * takes the memory image as given, so it speaks for the tape itself only together with the image
 * check, which compares the image with the file region by region. The attribute table is walked
 * page by page against the header's range.
 */
#include "listing_checks.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "listing/output_buffer.h"

namespace tapelist::testing {
namespace {

// The frame lines of a listing whose line breaks are all CR LF, counted in
// one pass over its lines: an org line followed by Begin_:, end_: and
// START:, each after a line break (never as the first line).
struct FrameLineCounts {
    // Counts a Begin_: only when the line directly before it is the org line for the start
    // address.
    std::size_t orgThenBegin = 0;
    std::size_t endLines = 0;
    std::size_t startLabels = 0;
};

// Call this only after lineBreakFault has passed: each line's text is cut at lf - 1, which lies on
// the line only if a CR stands before the LF. Text after the last LF is not looked at.
FrameLineCounts countFrameLines(std::string_view listing, std::string_view orgLine) {
    FrameLineCounts counts;
    bool afterOrg = false;
    std::size_t lineStart = listing.find('\n');  // the first line never counts
    if (lineStart == std::string_view::npos) return counts;
    ++lineStart;
    for (std::size_t lf = listing.find('\n', lineStart); lf != std::string_view::npos;
         lineStart = lf + 1, lf = listing.find('\n', lineStart)) {
        const std::string_view line = listing.substr(lineStart, lf - 1 - lineStart);
        if (afterOrg && line == "Begin_:") ++counts.orgThenBegin;
        if (line == "end_:") ++counts.endLines;
        if (line == "START:") ++counts.startLabels;
        // Set after the comparisons, so that in the next round it tells about the line before.
        afterOrg = line == orgLine;
    }
    return counts;
}

// Every LF follows a CR and every CR comes before an LF. Both searches
// run at memchr speed, which matters on listings of megabytes.
std::string lineBreakFault(std::string_view listing) {
    // This search runs first, so a lone LF is reported even when a lone CR stands earlier in the
    // listing.
    for (std::size_t i = listing.find('\n'); i != std::string_view::npos; i = listing.find('\n', i + 1))
        if (i == 0 || listing[i - 1] != '\r') return "a lone LF at offset " + std::to_string(i);
    // In "\r\r\n" the LF passes the search above, but the CR at offset 0 is followed by another CR
    // and is caught here.
    for (std::size_t i = listing.find('\r'); i != std::string_view::npos; i = listing.find('\r', i + 1))
        if (i + 1 == listing.size() || listing[i + 1] != '\n') return "a lone CR at offset " + std::to_string(i);
    return {};
}

// The text of a body line's two columns, built in place for each address.
class Columns {
public:
    // "{ $4000 / 16384 }{ $3E / 062 }": the address column filled with
    // spaces to 15 characters ("{ $0000 / 0 }  ").
    std::string_view of(Address a, std::uint8_t byte) {
        // Every call writes into the same buffer, so a view returned earlier must be used before
        // the next call. The longest text, for a five-digit address, is 17 + 13 = 30 characters.
        size_ = 0;
        put("{ $");
        putDigits(static_cast<unsigned>(a), 16, 4);
        put(" / ");
        putDigits(static_cast<unsigned>(a), 10, 1);
        put(" }");
        while (size_ < 15) text_[size_++] = ' ';
        put("{ $");
        putDigits(byte, 16, 2);
        put(" / ");
        putDigits(byte, 10, 3);
        put(" }");
        return {text_, size_};
    }

private:
    void put(std::string_view s) {
        for (char c : s) text_[size_++] = c;
    }
    // Digits come out lowest first and are then turned round: 62 in base 10 with three digits
    // gives 2, 6, 0 and so "062". The count is a minimum, and the do loop writes a digit even for
    // 0.
    void putDigits(unsigned value, unsigned base, int digits) {
        char reversed[8];
        int n = 0;
        do {
            reversed[n++] = "0123456789ABCDEF"[value % base];
            value /= base;
        } while (value != 0 || n < digits);
        while (n > 0) text_[size_++] = reversed[--n];
    }

    char text_[48];
    std::size_t size_ = 0;
};

// Whether n bytes at p are all zero, compared a block at a time.
bool allZero(const std::uint8_t* p, std::size_t n) {
    static constexpr std::uint8_t kZeros[4096] = {};
    // The last block is cut to what remains, so 4097 bytes take one comparison of 4096 and one of
    // 1. With n at 0 nothing is compared and the answer is true.
    for (std::size_t done = 0; done < n; done += sizeof kZeros)
        if (std::memcmp(p + done, kZeros, std::min(n - done, sizeof kZeros)) != 0) return false;
    return true;
}

// What is wrong with one entry of the table, or nullptr.
const char* recordFault(const AddressAttributes& r, Address a, const TapeHeader& header) {
    const unsigned flags[] = {r.isLabel,    r.isCode,     r.isDecoded,  r.jumpTarget, r.callTarget,
                              r.lxiTarget,  r.shldTarget, r.lhldTarget, r.staTarget,  r.ldaTarget};
    // This comes first because the tests below compare with exactly 1 and 0: a label flag of 2
    // would slip past the range test.
    for (unsigned flag : flags)
        if (flag > 1) return "a flag other than 0 or 1 at ";
    // When start is above end the range is empty, and a label at any address is a fault.
    if (r.isLabel == 1 && !(header.start <= a && a <= header.end)) return "a label outside start..end at ";
    if (r.isDecoded == 1 && r.isCode == 0) return "decoded but not code at ";
    return nullptr;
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
    // Must come before countFrameLines, which relies on a CR before every LF.
    if (std::string fault = lineBreakFault(listing); !fault.empty()) return fault;
    // The pattern ends in the LF, so it must begin three characters before the first one: for an
    // LF at offset 40, at 37. A listing without any LF fails too, since npos - 3 is not npos.
    if (listing.find("'}\r\n") != listing.find('\n') - 3) return "the first line does not end with '}";

    const std::string org = "org $" + hex4(static_cast<unsigned>(header.start));
    const FrameLineCounts lines = countFrameLines(listing, org);
    if (lines.orgThenBegin != 1) return "no single org line and Begin_: for the start address";
    if (lines.endLines != 1) return "no single end_: line";

    // START is defined either by the line after end_: or by a single START: label. Both together
    // are a fault, and so are neither and a repeated label.
    const std::string startLine = "end_:\r\nSTART = $" + hex4(static_cast<unsigned>(header.run)) + "\r\n";
    if (listing.ends_with(startLine))
        return lines.startLabels == 0 ? std::string() : "both a START: label and the START = line";
    // The leading LF makes end_: a whole line, not the tail of a longer one.
    if (!listing.ends_with("\nend_:\r\n")) return "the listing does not end with end_: or the START = line";
    return lines.startLabels == 1 ? std::string() : "START: written " + std::to_string(lines.startLabels) + " times";
}

std::string checkBodyCoversTape(std::string_view listing, const TapeHeader& header,
                                const MemoryImage& memory) {
    const std::size_t bodyFrom = listing.find("\r\nBegin_:\r\n");
    const std::size_t bodyTo = listing.rfind("\nend_:\r\n");
    if (bodyFrom == std::string_view::npos || bodyTo == std::string_view::npos || bodyTo < bodyFrom)
        return "no body between Begin_: and end_:";
    const std::string_view body = listing.substr(bodyFrom, bodyTo - bodyFrom);
    // With start 0x4000 and end 0x3FFF, last is 0x4000, so exactly one line is expected.
    const Address last = std::max(header.start, header.end);
    Address expected = header.start;
    Columns columns;
    // The LF in the pattern picks only lines that begin with an address column; the byte column
    // further along the same line does not match.
    for (std::size_t at = body.find("\n{ $"); at != std::string_view::npos; at = body.find("\n{ $", at + 1)) {
        if (expected > last) return "a body line after the one for end (" + hex4(static_cast<unsigned>(last)) + ")";
        const std::string_view wanted = columns.of(expected, memory.byteAt(expected));
        if (body.substr(at + 1, wanted.size()) != wanted)
            return "expected a line starting " + std::string(wanted) + ", found " +
                   std::string(body.substr(at + 1, wanted.size()));
        ++expected;
    }
    // After a full body, expected stands one past last, 0x10000 when end is 0xFFFF. A smaller
    // value is the first address without a line.
    if (expected != last + 1) return "the body stops before address " + hex4(static_cast<unsigned>(expected));
    return {};
}

std::string checkAttributes(const AttributeTable& attributes, const TapeHeader& header, bool touchedOnly) {
    for (std::size_t page = 0; page < AttributeTable::kPages; ++page) {
        const bool touched = attributes.touched(page);
        if (touchedOnly && !touched) continue;
        const Address first = static_cast<Address>(page) * AttributeTable::kPageSize;
        for (Address a = first; a < first + AttributeTable::kPageSize; ++a) {
            const AddressAttributes& r = attributes.at(a);
            // A page that was never marked must hold default records, so even a flag that
            // recordFault would accept is a fault here.
            if (!touched && r != AddressAttributes{})
                return "a flag set at " + hex4(static_cast<unsigned>(a)) + " on a page not marked as touched";
            if (const char* fault = recordFault(r, a, header)) return fault + hex4(static_cast<unsigned>(a));
        }
    }
    if (attributes.at(kAddressSpace) != AddressAttributes{}) return "flags read past 0xFFFF are not 0";
    return {};
}

std::string checkMemoryImage(const MemoryImage& memory, const TapeHeader& header, const TapeBytes& tape) {
    const std::int64_t fileRoom = static_cast<std::int64_t>(FileBuffer::kCapacity) - 22;
    // The smallest of three limits counts. For start 0xFC00 and end 0xFFFF, end - start + 2 is
    // 1025, but only 1024 addresses remain below the top, so 1024 are copied. An end two or more
    // below start gives zero or less, which is held to 0.
    const std::int64_t copied = std::max<std::int64_t>(
        0, std::min({std::int64_t{header.end} - header.start + 2, std::int64_t{kAddressSpace} - header.start, fileRoom}));
    // The copied addresses start..start + copied - 1 hold the file's bytes
    // from offset 22 on, as far as the file reaches, then zeros.
    const auto start = static_cast<std::size_t>(header.start);
    const std::size_t fromFile = std::min(static_cast<std::size_t>(copied), tape.body.size());
    const std::uint8_t* image = memory.bytes.data();
    if (!allZero(image, start)) return "a byte below start is not 0";
    // The size test keeps memcmp away from an empty body, whose data pointer may be null.
    if (fromFile > 0 && std::memcmp(image + start, tape.body.data(), fromFile) != 0) {
        const auto at = std::mismatch(image + start, image + start + fromFile, tape.body.begin()).first - image;
        return "the image byte at " + hex4(static_cast<unsigned>(at)) + " is not the copied byte";
    }
    // The four regions (below start, from the file, past the file's end, after the copy) meet
    // without gaps, so every image byte is checked once. Copied never exceeds the room above
    // start, so the lengths below cannot go negative.
    const std::size_t copiedEnd = start + static_cast<std::size_t>(copied);
    if (!allZero(image + start + fromFile, copiedEnd - start - fromFile))
        return "a byte copied from past the file's end is not 0";
    if (!allZero(image + copiedEnd, static_cast<std::size_t>(kAddressSpace) - copiedEnd))
        return "a byte past the copied ones is not 0";
    if (memory.byteAt(kAddressSpace) != 0 || memory.byteAt(-1) != 0) return "bytes read outside the image are not 0";
    return {};
}

}  // namespace tapelist::testing
