// The line composer and the three column texts.
#include <gtest/gtest.h>

#include <string>

#include "golden.h"
#include "listing/line_composer.h"
#include "listing_bench.h"

namespace tapelist::testing {
namespace {

// Checks how one listing line is put together from an address text, a byte text, an instruction
// text and a cross-reference text, and how the three column texts are built. Most composer cases
// go through `compose`, which writes a single line into a new bench and returns its text. The
// expected strings rest on minimum widths: 15 for the address, 11 for the bytes, and 35 for the
// instruction together with its five-space prefix. The column functions are checked mostly by
// themselves, at the values where their digit counts change.
std::string spaces(std::size_t n) { return std::string(n, ' '); }

// Each call makes its own bench, so nothing written by an earlier call can show up in the result.
// All four texts are passed whatever the options are; the option word alone decides which of them
// reach the line.
std::string compose(const std::string& optionWord, std::string_view addr, std::string_view bytes,
                    std::string_view instr, std::string_view xref) {
    auto bench = ListingBench::make(optionWord);
    composeLine(bench->out, bench->options, addr, bytes, instr, xref);
    return bench->text();
}

// A label line: three empty columns around "L8000:".
struct LabelLineCase {
    const char* optionWord;
    // Spaces left of the label: the widths of the chosen columns plus the five-space prefix. `/A`
    // gives 15 + 5 = 20, `/B` gives 11 + 5 = 16, and `/AB` gives 15 + 11 + 5 = 31.
    std::size_t before;
    // Spaces right of the label, which appear only under C. The six characters of "L8000:" need 29
    // more to reach 35, but only 24 when A or B has already put in the five-space prefix.
    std::size_t after;
};

class LabelLine : public ::testing::TestWithParam<LabelLineCase> {};

TEST_P(LabelLine, IsPaddedAsTheOptionsAsk) {
    const LabelLineCase& c = GetParam();
    EXPECT_TRUE(sameText(compose(c.optionWord, "", "", "L8000:", ""),
                         spaces(c.before) + "L8000:" + spaces(c.after) + "\r\n"));
}

// The eight rows are all the subsets of A, B and C, so each combination of columns has its own
// padding case.
INSTANTIATE_TEST_SUITE_P(EveryOptionSet, LabelLine,
                         ::testing::Values(LabelLineCase{"", 0, 0}, LabelLineCase{"/A", 20, 0},
                                           LabelLineCase{"/B", 16, 0}, LabelLineCase{"/AB", 31, 0},
                                           LabelLineCase{"/C", 0, 29}, LabelLineCase{"/AC", 20, 24},
                                           LabelLineCase{"/BC", 16, 24}, LabelLineCase{"/ABC", 31, 24}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter name and no empty one. The slash is therefore dropped,
                             // "/AB" becoming "AB", and the empty option word is called "none".
                             std::string name = info.param.optionWord;
                             return name.empty() ? std::string("none") : name.substr(1);
                         });

TEST(ComposeLine, WithoutOptionsWritesOnlyTheInstructionText) {
    EXPECT_EQ(compose("", "{ $4010 / 16400 }", "{ $0A / 010 }", "Inr A", "{J           }"), "Inr A\r\n");
    // The suffix letters change no column.
    EXPECT_EQ(compose("/LW", "{ $4010 / 16400 }", "{ $0A / 010 }", "Inr A", "{J           }"), "Inr A\r\n");
}

// The 16 spaces are written as 11 + 5 to show the two parts: an empty byte column at its minimum
// width, then the prefix.
TEST(ComposeLine, LabelLineUnderBAndCFor4010) {
    EXPECT_EQ(compose("/BC", "", "", "L4010:", ""), spaces(11) + "     L4010:" + spaces(24) + "\r\n");
}

// An empty instruction text still takes up its whole field, so the 35 spaces are the prefix of 5
// and a fill of 30. This keeps the cross-reference in the same place as on the instruction line
// above.
TEST(ComposeLine, OperandByteLineUnderAllThreeColumns) {
    EXPECT_EQ(compose("/ABC", "{ $4001 / 16385 }", "{ $2A / 042 }", "", "{  Lx        }"),
              "{ $4001 / 16385 }{ $2A / 042 }" + spaces(35) + "{  Lx        }\r\n");
}

TEST(ComposeLine, OperandByteLineUnderAAloneEndsInThePrefix) {
    // A 13-character column is filled to 15, then the five-space prefix.
    EXPECT_EQ(compose("/A", "{ $0005 / 5 }", "{ $2A / 042 }", "", "{            }"),
              "{ $0005 / 5 }" + spaces(2) + spaces(5) + "\r\n");
    // Here the address has 17 characters, already over the width of 15, so only the prefix follows
    // it.
    EXPECT_EQ(compose("/A", "{ $4001 / 16385 }", "", "", ""), "{ $4001 / 16385 }" + spaces(5) + "\r\n");
}

// The address is passed but left out, because A is off. The byte text has 13 characters against a
// minimum of 11, so it gets no fill and only the prefix comes after it.
TEST(ComposeLine, OperandByteLineUnderBAlone) {
    EXPECT_EQ(compose("/B", "{ $4001 / 16385 }", "{ $2A / 042 }", "", "{            }"),
              "{ $2A / 042 }" + spaces(5) + "\r\n");
}

// Joins the real address column to the composer: "{ $0000 / 0 }" has 13 characters and needs two
// spaces to reach 15.
TEST(ComposeLine, AddressZeroUnderAIsFilledWithTwoSpaces) {
    EXPECT_EQ(compose("/A", addressColumn(0x0000).view(), "", "Nop", ""),
              "{ $0000 / 0 }" + spaces(2) + "     Nop\r\n");
}

TEST(ComposeLine, SeventeenCharacterAddressGetsNoFill) {
    EXPECT_EQ(compose("/A", addressColumn(0x4010).view(), "", "Nop", ""), "{ $4010 / 16400 }     Nop\r\n");
}

TEST(ComposeLine, WidthsAreMinimumsThatNeverCutAColumn) {
    // Longer texts than the widths pass whole: a 20-character address text,
    // a 16-character byte text.
    EXPECT_EQ(compose("/AB", "[twenty characters!]", "[sixteen chars!]", "X", ""),
              "[twenty characters!][sixteen chars!]     X\r\n");
}

// Tries the lengths around the 35-character field with no prefix: 34 gets one space, 35 gets none,
// and 40 passes whole and pushes the cross-reference to the right.
TEST(ComposeLine, LongInstructionTextUnderCGetsNoPadding) {
    const std::string x34(34, 'x'), x35(35, 'x'), x40(40, 'x');
    EXPECT_EQ(compose("/C", "", "", x34, "{J           }"), x34 + " {J           }\r\n");
    EXPECT_EQ(compose("/C", "", "", x35, "{J           }"), x35 + "{J           }\r\n");
    EXPECT_EQ(compose("/C", "", "", x40, "{J           }"), x40 + "{J           }\r\n");
    // The width counts the prefix: 5 + 30 characters fill it.
    const std::string x30(30, 'x');
    EXPECT_EQ(compose("/AC", "{ $4010 / 16400 }", "", x30, "{ C          }"),
              "{ $4010 / 16400 }     " + x30 + "{ C          }\r\n");
}

// `composeLine` adds to the buffer and does not clear it, so a caller can write a listing line by
// line. Both instruction texts have three characters and get 32 spaces to reach 35.
TEST(ComposeLine, AppendsAfterWhatTheBufferHolds) {
    auto bench = ListingBench::make("/C");
    composeLine(bench->out, bench->options, "", "", "Nop", "{            }");
    composeLine(bench->out, bench->options, "", "", "RET", "{J           }");
    EXPECT_EQ(bench->text(), "Nop" + spaces(32) + "{            }\r\nRET" + spaces(32) + "{J           }\r\n");
}

// The limit of 255 counts the line end too, and the cut is made on the finished line. An overlong
// line can therefore run into the next one, having lost its CR LF.
TEST(ComposeLine, LineIsCutTo255BytesLosingItsEnd) {
    // 253 characters and CR LF fit exactly; one more loses the LF, two more
    // lose CR LF both.
    EXPECT_EQ(compose("", "", "", std::string(253, 'a'), ""), std::string(253, 'a') + "\r\n");
    EXPECT_EQ(compose("", "", "", std::string(254, 'a'), ""), std::string(254, 'a') + "\r");
    EXPECT_EQ(compose("", "", "", std::string(255, 'a'), ""), std::string(255, 'a'));

    // Under A, B and C the columns come first, so the instruction text is
    // cut after 255 - 17 - 13 - 5 = 220 characters and the xref is lost.
    const std::string line = compose("/ABC", "{ $4010 / 16400 }", "{ $0A / 010 }", std::string(255, 'i'),
                                     "{J           }");
    EXPECT_EQ(line, "{ $4010 / 16400 }{ $0A / 010 }     " + std::string(220, 'i'));
}

// The decimal number has no fill of its own, so the text runs from 13 characters at 0 to 17 at
// 65535. The cases sit on both sides of the steps from 9 to 10, 999 to 1000 and 9999 to 10000.
TEST(AddressColumn, HexFourAndDecimalWithoutLeadingZeros) {
    const std::pair<Address, const char*> cases[] = {
        {0x0000, "{ $0000 / 0 }"},      {0x0009, "{ $0009 / 9 }"},
        {0x000A, "{ $000A / 10 }"},     {0x03E7, "{ $03E7 / 999 }"},
        {0x03E8, "{ $03E8 / 1000 }"},   {0x270F, "{ $270F / 9999 }"},
        {0x2710, "{ $2710 / 10000 }"},  {0x4010, "{ $4010 / 16400 }"},
        {0xABCD, "{ $ABCD / 43981 }"},  {0xFFFF, "{ $FFFF / 65535 }"},
        // Past the address space the hex grows a digit rather than wrap.
        {0x10000, "{ $10000 / 65536 }"},
    };
    for (const auto& [address, expected] : cases) EXPECT_EQ(addressColumn(address).view(), expected);
}

TEST(ByteColumn, HexTwoAndDecimalPaddedToThree) {
    const std::pair<int, const char*> cases[] = {
        {0x00, "{ $00 / 000 }"}, {0x07, "{ $07 / 007 }"}, {0x0A, "{ $0A / 010 }"},
        {0x63, "{ $63 / 099 }"}, {0x64, "{ $64 / 100 }"}, {0xC3, "{ $C3 / 195 }"},
        {0xFF, "{ $FF / 255 }"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(byteColumn(static_cast<std::uint8_t>(value)).view(), expected);
}

TEST(ByteColumn, EveryByteIsThirteenCharactersAndReadsBackToItself) {
    for (int value = 0; value < 256; ++value) {
        // The string takes its own copy of the characters, so they stay valid after the temporary
        // column is gone.
        const std::string column(byteColumn(static_cast<std::uint8_t>(value)).view());
        // Stops the test on a wrong size, since the fixed offsets below mean something only in a
        // 13-character text, and `substr` throws when it starts past the end.
        ASSERT_EQ(column.size(), 13u) << column;
        EXPECT_EQ(column.substr(0, 3), "{ $");
        EXPECT_EQ(std::stoi(column.substr(3, 2), nullptr, 16), value) << column;
        EXPECT_EQ(column.substr(5, 3), " / ");
        // `std::stoi` reads base 10 by default, so leading zeros do not make the number octal:
        // "010" reads back as 10.
        EXPECT_EQ(std::stoi(column.substr(8, 3)), value) << column;
        EXPECT_EQ(column.substr(11), " }");
    }
}

// The flags of a cross-reference case, named by their marks.
struct XrefCase {
    const char* marks;  // which kinds are set, for the test name
    AddressAttributes attributes;
    const char* expected;
};

// The parameters follow the order of the marks in the column, so a row of ones and zeros reads
// from left to right like the expected text. The label, code and decoded flags keep their default
// values.
AddressAttributes kinds(bool jump, bool call, bool lxi, bool lhld, bool shld, bool lda, bool sta) {
    AddressAttributes a;
    a.jumpTarget = jump;
    a.callTarget = call;
    a.lxiTarget = lxi;
    a.lhldTarget = lhld;
    a.shldTarget = shld;
    a.ldaTarget = lda;
    a.staTarget = sta;
    return a;
}

// Each mark has a fixed place: one character each for J and C, two for each of the other five, 12
// between the braces. A missing mark leaves blanks, so Lh starts at the fifth place whether or not
// J, C or Lx is set.
TEST(XrefColumn, EachKindWritesItsMarkAtItsPlace) {
    const XrefCase cases[] = {
        {"none", kinds(0, 0, 0, 0, 0, 0, 0), "{            }"},
        {"J", kinds(1, 0, 0, 0, 0, 0, 0), "{J           }"},
        {"C", kinds(0, 1, 0, 0, 0, 0, 0), "{ C          }"},
        {"Lx", kinds(0, 0, 1, 0, 0, 0, 0), "{  Lx        }"},
        {"Lh", kinds(0, 0, 0, 1, 0, 0, 0), "{    Lh      }"},
        {"Sh", kinds(0, 0, 0, 0, 1, 0, 0), "{      Sh    }"},
        {"La", kinds(0, 0, 0, 0, 0, 1, 0), "{        La  }"},
        {"Sa", kinds(0, 0, 0, 0, 0, 0, 1), "{          Sa}"},
        {"J C", kinds(1, 1, 0, 0, 0, 0, 0), "{JC          }"},
        {"C Lx", kinds(0, 1, 1, 0, 0, 0, 0), "{ CLx        }"},
        {"J Lx", kinds(1, 0, 1, 0, 0, 0, 0), "{J Lx        }"},
        {"Lh Sa", kinds(0, 0, 0, 1, 0, 0, 1), "{    Lh    Sa}"},
        {"Sh La", kinds(0, 0, 0, 0, 1, 1, 0), "{      ShLa  }"},
        {"all", kinds(1, 1, 1, 1, 1, 1, 1), "{JCLxLhShLaSa}"},
    };
    for (const XrefCase& c : cases) EXPECT_EQ(xrefColumn(c.attributes).view(), c.expected) << c.marks;
}

// These three flags say what an address is, not which instructions refer to it, so they have no
// place in the column.
TEST(XrefColumn, LabelCodeAndDecodedFlagsShowNothing) {
    AddressAttributes a;
    a.isLabel = 1;
    a.isCode = 1;
    a.isDecoded = 1;
    EXPECT_EQ(xrefColumn(a).view(), "{            }");
}

}  // namespace
}  // namespace tapelist::testing
