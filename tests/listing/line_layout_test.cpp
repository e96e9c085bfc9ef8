// The layout of body lines in real listings: each kind of line under the
// option words, the address, byte and cross-reference columns over their
// boundaries.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "golden.h"
#include "listing/dialects.h"
#include "pipeline.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// Checks the same column layout in whole listings, made by running a small tape through
// `listTape`. `bodyLines` cuts the listing into lines with `linesOf` and keeps those between the
// "Begin_:" and "end_:" lines, and the tests compare them with lines spelled out by hand. Labels
// and cross-reference marks are not set directly here: they come from the instructions placed on
// the tape. A body starts with an empty line and "START:", which is why several tests begin
// reading at index 2 or 3.
std::string spaces(std::size_t n) { return std::string(n, ' '); }

// Splits at CR LF and drops the line ends. Empty lines in between are kept, so "a", an empty line
// and "b" give three entries, while a CR LF at the very end adds no extra entry.
std::vector<std::string> linesOf(const std::string& listing) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < listing.size();) {
        const std::size_t end = listing.find("\r\n", from);
        // Text after the last CR LF is kept as a line of its own, so an unfinished last line still
        // shows up in a comparison.
        if (end == std::string::npos) {
            lines.push_back(listing.substr(from));
            break;
        }
        lines.push_back(listing.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

// The body lines, from the one after "Begin_:" to the one before "end_:".
std::vector<std::string> bodyLines(const TapeSpec& tape, const std::string& optionWord,
                                   const ListingDialect& dialect = kKr580Dialect) {
    // The two markers are found by comparing whole lines, which works under each option word
    // because they are written without columns or padding. "Begin_:" has to come before "end_:"
    // for the two positions to form a range.
    const std::vector<std::string> lines = linesOf(listTape(makeTape(tape), dialect, optionWord));
    std::size_t begin = 0, end = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "Begin_:") begin = i + 1;
        if (lines[i] == "end_:") end = i;
    }
    return {lines.begin() + static_cast<std::ptrdiff_t>(begin), lines.begin() + static_cast<std::ptrdiff_t>(end)};
}

// 4000 JMP 4000: START:, a label line, the instruction and its two operand bytes.
const TapeSpec kJumpToItself{.body = {0xC3, 0x00, 0x40}};

struct KindCase {
    const char* optionWord;
    std::vector<std::string> expected;  // the body lines after "START:"
};

// Operand-byte lines appear only under A or B, so "", `/LW` and `/C` give a single line for the
// three-byte jump. Under C the text is filled to 35: "JMP L4000" has 9 characters and gets 26
// spaces, or 21 after the five-space prefix. Only the line of 4000 shows J, since nothing refers
// to 4001 or 4002.
TEST(LineLayout, EachKindOfLineUnderEveryOptionWord) {
    const std::string jmp = "JMP L4000";
    const std::string a0 = "{ $4000 / 16384 }", a1 = "{ $4001 / 16385 }", a2 = "{ $4002 / 16386 }";
    const std::string b0 = "{ $C3 / 195 }", b1 = "{ $00 / 000 }", b2 = "{ $40 / 064 }";
    const std::string j = "{J           }", none = "{            }";
    const KindCase cases[] = {
        {"", {"", "L4000:", jmp}},
        {"/LW", {"", "L4000:", "JMP_l L4000"}},
        {"/A", {"", spaces(20) + "L4000:", a0 + "     " + jmp, a1 + "     ", a2 + "     "}},
        {"/B", {"", spaces(16) + "L4000:", b0 + "     " + jmp, b1 + "     ", b2 + "     "}},
        {"/C", {"", "L4000:" + spaces(29), jmp + spaces(26) + j}},
        {"/AB", {"", spaces(31) + "L4000:", a0 + b0 + "     " + jmp, a1 + b1 + "     ", a2 + b2 + "     "}},
        {"/AC", {"", spaces(20) + "L4000:" + spaces(24), a0 + "     " + jmp + spaces(21) + j,
                 a1 + spaces(35) + none, a2 + spaces(35) + none}},
        {"/BC", {"", spaces(16) + "L4000:" + spaces(24), b0 + "     " + jmp + spaces(21) + j,
                 b1 + spaces(35) + none, b2 + spaces(35) + none}},
        {"/ABC", {"", spaces(31) + "L4000:" + spaces(24), a0 + b0 + "     " + jmp + spaces(21) + j,
                  a1 + b1 + spaces(35) + none, a2 + b2 + spaces(35) + none}},
    };
    for (const KindCase& c : cases) {
        std::vector<std::string> lines = bodyLines(kJumpToItself, c.optionWord);
        // The two lines must exist before they are read and erased below.
        ASSERT_GE(lines.size(), 2u) << c.optionWord;
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], "START:");
        lines.erase(lines.begin(), lines.begin() + 2);
        EXPECT_EQ(lines, c.expected) << c.optionWord;
    }
}

// The label at 4001 falls inside the LXI, so it cannot have a label line of its own and becomes a
// marker ahead of the instruction. The RET ends the code, which leaves the byte at 4004 to be
// listed as data.
TEST(LineLayout, InnerLabelMarkerAndDataLineInBothDialects) {
    // 4000 LXI H,4001 puts a label on its own operand byte; 4003 RET, 4004 data.
    const TapeSpec tape{.body = {0x21, 0x01, 0x40, 0xC9, 0x5A}};
    EXPECT_EQ(bodyLines(tape, "/AC"),
              (std::vector<std::string>{"", "START:", "", spaces(20) + "LABELp1(L4001);" + spaces(15),
                                        "{ $4000 / 16384 }     Lxi H, L4001" + spaces(18) + "{            }",
                                        "{ $4001 / 16385 }" + spaces(35) + "{  Lx        }",
                                        "{ $4002 / 16386 }" + spaces(35) + "{            }",
                                        "{ $4003 / 16387 }     RET" + spaces(27) + "{            }",
                                        "{ $4004 / 16388 }     DB $5A" + spaces(24) + "{            }"}));
    // The other dialect changes the instruction and data texts but not the columns or the marker.
    // Without C nothing is filled on the right, so operand-byte lines end in the five-space
    // prefix.
    EXPECT_EQ(bodyLines(tape, "/B", kMadlDialect),
              (std::vector<std::string>{"", "START:", "", spaces(16) + "LABELp1(L4001);",
                                        "{ $21 / 033 }     HLr(L4001);", "{ $01 / 001 }     ",
                                        "{ $40 / 064 }     ", "{ $C9 / 201 }     RET;",
                                        "{ $5A / 090 }     DB($5A);"}));
}

// Each tape is a single RET placed at the address under test, so 0xFFFF can be tried without
// running past the address space. Up to 999 the column is filled to 15 characters; from 1000 on it
// is longer and gets no fill.
TEST(LineLayout, AddressColumnIsHexFourAndDecimalFilledToFifteen) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0x0000, "{ $0000 / 0 }  "},   {0x0009, "{ $0009 / 9 }  "},   {0x000A, "{ $000A / 10 } "},
        {0x03E7, "{ $03E7 / 999 }"},   {0x03E8, "{ $03E8 / 1000 }"},  {0x270F, "{ $270F / 9999 }"},
        {0x2710, "{ $2710 / 10000 }"}, {0xABCD, "{ $ABCD / 43981 }"}, {0xFFFF, "{ $FFFF / 65535 }"},
    };
    for (const auto& [address, column] : cases) {
        const std::vector<std::string> lines = bodyLines({.start = address, .body = {0xC9}}, "/A");
        // An empty line, "START:" and the RET; no label line comes between them because nothing
        // refers to the address.
        ASSERT_EQ(lines.size(), 3u) << address;
        EXPECT_EQ(lines[2], std::string(column) + "     RET") << address;
    }
}

// The leading RET ends the code, so the bytes after it are listed as data, one to a line, and not
// decoded as instructions.
TEST(LineLayout, ByteColumnOfEveryByte) {
    // RET, then the 256 byte values as data.
    TapeSpec tape{.body = {0xC9}};
    // The counter is an `int` because a `std::uint8_t` would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) tape.body.push_back(static_cast<std::uint8_t>(b));
    const std::vector<std::string> lines = bodyLines(tape, "/B");
    ASSERT_EQ(lines.size(), 3u + 256u);
    for (int b = 0; b < 256; ++b) {
        char expected[64];
        // For 0x5A this gives "{ $5A / 090 }     DB $5A": two hex digits, and the decimal filled
        // with zeros to three.
        std::snprintf(expected, sizeof expected, "{ $%02X / %03d }     DB $%02X", b, b, b);
        // The first three lines are the empty one, "START:" and the RET, so byte value b stands at
        // index 3 + b.
        EXPECT_EQ(lines[3 + static_cast<std::size_t>(b)], expected);
    }
}

struct XrefCase {
    const char* kinds;
    std::vector<std::uint8_t> references;  // instructions at 4000 that refer to 4020
    const char* column;
};

// Builds each mark from a real reference to 4020. Where a case has several references the JMP
// comes last, since control does not go on past it to the next one.
TEST(LineLayout, CrossReferenceMarksStandAtTheirPlaces) {
    const XrefCase cases[] = {
        {"J", {0xC3, 0x20, 0x40}, "{J           }"},
        {"C", {0xCD, 0x20, 0x40}, "{ C          }"},
        {"Lx", {0x21, 0x20, 0x40}, "{  Lx        }"},
        {"Lh", {0x2A, 0x20, 0x40}, "{    Lh      }"},
        {"Sh", {0x22, 0x20, 0x40}, "{      Sh    }"},
        {"La", {0x3A, 0x20, 0x40}, "{        La  }"},
        {"Sa", {0x32, 0x20, 0x40}, "{          Sa}"},
        {"J C", {0xCD, 0x20, 0x40, 0xC3, 0x20, 0x40}, "{JC          }"},
        {"C Lx", {0x21, 0x20, 0x40, 0xCD, 0x20, 0x40}, "{ CLx        }"},
        {"Lh Sa", {0x2A, 0x20, 0x40, 0x32, 0x20, 0x40}, "{    Lh    Sa}"},
        {"Sh La", {0x22, 0x20, 0x40, 0x3A, 0x20, 0x40}, "{      ShLa  }"},
        {"all", {0x21, 0x20, 0x40, 0x2A, 0x20, 0x40, 0x22, 0x20, 0x40, 0x3A, 0x20, 0x40, 0x32, 0x20,
                 0x40, 0xCD, 0x20, 0x40, 0xC3, 0x20, 0x40},
         "{JCLxLhShLaSa}"},
    };
    for (const XrefCase& c : cases) {
        // The references, RETs up to 401F when they end early, and RET at 4020.
        TapeSpec tape{.body = c.references};
        // 0x21 bytes cover 4000 to 4020, so the last one is the target itself. The longest case
        // has 21 bytes, so `resize` only adds RETs and cuts nothing off.
        tape.body.resize(0x21, 0xC9);
        const std::vector<std::string> lines = bodyLines(tape, "/C");
        std::string target;
        // With C alone there are no columns on the left, so the label line begins with its label
        // and `rfind` from position 0 works as a prefix test. The line after it is the one that
        // carries the marks of 4020.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].rfind("L4020:", 0) == 0) target = lines[i + 1];
        // If the label was not found, `target` is empty and the test stops here; otherwise the
        // unsigned subtraction below would wrap round.
        ASSERT_GE(target.size(), 14u) << c.kinds;
        // Only the last 14 characters are compared, so the result does not depend on how the byte
        // at 4020 is written.
        EXPECT_EQ(target.substr(target.size() - 14), c.column) << c.kinds << ": " << target;
        EXPECT_EQ(target.size(), 35u + 14u) << c.kinds;
    }
}

}  // namespace
}  // namespace tapelist::testing
