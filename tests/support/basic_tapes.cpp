/*
 * Builds type-D3 BASIC tapes byte by byte and reads them back with a small decoder of its own.
 * Lines are joined behind a 16-byte header, and their links are memory addresses counted from
 * 0x1723, the address of the first byte after that header. The builders store any link they are
 * given, which is how the table of bad programs gets its faults; the decoder accepts a link only
 * if it leads to the byte right after the line's closing 00.
 */
#include "basic_tapes.h"

#include <algorithm>

namespace tapelist::testing {
namespace {

// Nine bytes of signature, the type byte 0xD3 and a six-character name.
constexpr std::size_t kHeader = 16;
constexpr std::uint32_t kStart = 0x1723;

// Writes the low 16 bits as $ and four capital digits, the form used in the expected warnings:
// 0x1723 gives $1723.
std::string hex4(std::uint32_t value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "$";
    for (int shift = 12; shift >= 0; shift -= 4) text.push_back(kDigits[(value >> shift) & 0xF]);
    return text;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> joined(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

std::vector<std::uint8_t> basicTape(const std::vector<std::uint8_t>& program) {
    // The \xD3 escape ends there only because P is not a hexadecimal digit; a name starting with A
    // to F would be drawn into it.
    std::vector<std::uint8_t> tape = bytesOf("LVOV/2.0/\xD3PROG  ");
    tape.insert(tape.end(), program.begin(), program.end());
    return tape;
}

// The link is not checked against the length. A line takes 2 + 2 + text + 1 bytes, so four bytes
// of text at 0x1723 put the next line at 0x172C.
std::vector<std::uint8_t> basicLine(std::uint16_t link, std::uint16_t number, const std::vector<std::uint8_t>& text) {
    std::vector<std::uint8_t> line;
    line.reserve(4 + text.size() + 1);
    for (const std::uint16_t word : {link, number}) {
        line.push_back(static_cast<std::uint8_t>(word));
        line.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    line.insert(line.end(), text.begin(), text.end());
    line.push_back(0);
    return line;
}

std::vector<BadBasicCase> badBasicCases() {
    // Two such lines occupy 0x1723 to 0x172B and 0x172C to 0x1734, so the right links are 0x172C
    // and 0x1735. Changing the length of this text would shift the addresses in nearly all the
    // warnings below.
    const std::vector<std::uint8_t> print = {0x95, '"', 'A', '"'};      // PRINT"A": a line of 9 bytes
    const std::vector<std::uint8_t> end = {0x00, 0x00};
    const std::string tokenAt = "the token ";
    return {
        {"LinkBackwards", basicTape(joined({basicLine(0x1723, 10, print), end})),
         {"from $1723 on listed as bytes: the link of the line at $1723 points back to $1723"}},
        {"SecondLinkBackwards",
         basicTape(joined({basicLine(0x172C, 10, print), basicLine(0x1723, 20, print), end})),
         {"from $172C on listed as bytes: the link of the line at $172C points back to $1723"}},
        {"LinkPastTape", basicTape(joined({basicLine(0x9000, 10, print), end})),
         {"from $1723 on listed as bytes: the link of the line at $1723 points to $9000, past the tape's last "
          "byte at $172D"}},
        {"LinkIntoLine", basicTape(joined({basicLine(0x172E, 10, print), basicLine(0x1735, 20, print), end})),
         {"from $1723 on listed as bytes: the link of the line at $1723 points to $172E, not to the line after it"}},
        {"NoLineEnd", basicTape(joined({basicLine(0x172C, 10, print), {0x35, 0x17, 0x14, 0x00, 0x95, '"'}})),
         {"from $172C on listed as bytes: the line at $172C has no 00 at its end before the tape ends"}},
        {"CutInLineNumber", basicTape(joined({basicLine(0x172C, 10, print), {0x35, 0x17, 0x14}})),
         {"from $172C on listed as bytes: the line at $172C has no 00 at its end before the tape ends"}},
        {"NoEndLink", basicTape(basicLine(0x172C, 10, print)),
         {"from $172C on listed as bytes: the tape ends at $172C without the end link 0000"}},
        {"HalfAnEndLink", basicTape(joined({basicLine(0x172C, 10, print), {0x00}})),
         {"from $172C on listed as bytes: the tape ends at $172C without the end link 0000"}},
        {"NoProgram", basicTape({}),
         {"from $1723 on listed as bytes: the tape ends at $1723 without the end link 0000"}},
        {"NameCutShort", bytesOf("LVOV/2.0/\xD3PR"),
         {"from $1723 on listed as bytes: the tape ends at $1723 without the end link 0000"}},
        {"TokensWithoutKeyword",
         basicTape(joined({basicLine(0x172B, 10, {'X', 0xCA, 0xEE}), basicLine(0x1735, 20, {0xB5, 0xFF, '"', 0xEF, '"'}),
                           end})),
         {tokenAt + "$EE at $1729 names no keyword and is listed as $EE (3 such bytes)"}},
        {"EndLinkFirst", basicTape({0x00, 0x00, 0x41, 0x0D, 0x00}), {}},
    };
}

DecodedProgram decodeBasicTape(const std::vector<std::uint8_t>& tape) {
    DecodedProgram program;
    // The size is tested first, so the comparisons after it never read past a short tape.
    if (tape.size() < kHeader || !std::equal(tape.begin(), tape.begin() + 9, "LVOV/2.0/") || tape[9] != 0xD3) {
        program.fault = "not a type-D3 tape";
        return program;
    }
    std::uint32_t address = kStart;
    for (;;) {
        const std::size_t at = kHeader + (address - kStart);
        if (at + 2 > tape.size()) {
            program.fault = "the tape ends at " + hex4(address) + " before the end link";
            return program;
        }
        const std::uint32_t link = tape[at] + 256u * tape[at + 1];
        // Whatever follows the end link is ignored, so EndLinkFirst decodes to no lines and no
        // fault.
        if (link == 0) return program;
        // The search begins after the link and number, whose own zero bytes must not end the line:
        // number 10 is stored as 0A 00. The min keeps the starting iterator inside a tape that is
        // cut within those four bytes.
        const auto zero = std::find(tape.begin() + static_cast<std::ptrdiff_t>(std::min(at + 4, tape.size())),
                                    tape.end(), std::uint8_t{0});
        if (at + 4 > tape.size() || zero == tape.end()) {
            program.fault = "the line at " + hex4(address) + " has no end";
            return program;
        }
        // Turns the offset of the 00 into the address after it: for a 00 at offset 24, 0x1723 + 24
        // + 1 - 16 = 0x172C.
        const std::uint32_t next = kStart + static_cast<std::uint32_t>(zero - tape.begin()) + 1 - kHeader;
        // Insisting on this one address also makes the loop end, since each step then moves
        // forward, where a link back to 0x1723 would go round forever. Lines read before the fault
        // stay in the result.
        if (link != next) {
            program.fault = "the line at " + hex4(address) + " links to " + hex4(link) + ", not " + hex4(next);
            return program;
        }
        program.lines.push_back({static_cast<std::uint16_t>(tape[at + 2] + 256 * tape[at + 3]),
                                 std::vector<std::uint8_t>(tape.begin() + static_cast<std::ptrdiff_t>(at + 4), zero)});
        address = next;
    }
}

}  // namespace tapelist::testing
