// composeAddressLine writes the columns of an address straight into the
// buffer: it must give exactly what composeLine gives with the column texts.
#include <gtest/gtest.h>

#include <string>

#include "golden.h"
#include "listing/line_composer.h"
#include "listing_bench.h"

namespace tapelist::testing {
namespace {

// Each case is composed twice, once through the separate column texts and once straight from the
// values, and the two texts are compared over a grid of option words, addresses, bytes,
// instruction lengths and attributes. Both helpers make a fresh bench from the same option word,
// so neither result holds text left by the other. A last test writes two lines into one bench and
// compares them with literal text.
std::string viaColumnTexts(const std::string& optionWord, Address a, std::uint8_t b,
                           const std::string& instr, const AddressAttributes& attributes) {
    auto bench = ListingBench::make(optionWord);
    composeLine(bench->out, bench->options, addressColumn(a).view(), byteColumn(b).view(), instr,
                xrefColumn(attributes).view());
    return bench->text();
}

std::string direct(const std::string& optionWord, Address a, std::uint8_t b, const std::string& instr,
                   const AddressAttributes& attributes) {
    auto bench = ListingBench::make(optionWord);
    composeAddressLine(bench->out, bench->options, a, b, instr, attributes);
    return bench->text();
}

// The chained assignments give each of these flags the value 1, so the xref column is tested with
// many references at once as well as with none.
AddressAttributes everyReference() {
    AddressAttributes all;
    all.isLabel = all.isCode = all.jumpTarget = all.callTarget = all.lxiTarget = 1;
    all.shldTarget = all.lhldTarget = all.staTarget = all.ldaTarget = 1;
    return all;
}

TEST(ComposeAddressLine, MatchesComposeLineWithTheColumnTexts) {
    const char* optionWords[] = {"", "/A", "/B", "/C", "/AB", "/AC", "/BC", "/ABC", "/ABCLW"};
    // The decimal part of the address column grows with the value: these give one, four and five
    // digits, and 0x10000 lies one past the last 16-bit address.
    const Address addresses[] = {0x0000, 0x0009, 0x03E8, 0x4010, 0xFFFF, 0x10000};
    const std::uint8_t bytes[] = {0x00, 0x0A, 0xFF};
    // Empty, short, exactly the instruction width, and long enough for
    // the 255-byte cut to fall inside the instruction or the xref column.
    const std::string instructions[] = {"", "Nop", std::string(30, 'x'), std::string(35, 'y'),
                                        std::string(205, 'z'), std::string(215, 'w'),
                                        std::string(255, 'v')};
    const AddressAttributes attributeSets[] = {AddressAttributes{}, everyReference()};
    // The grid makes 9 * 6 * 3 * 7 * 2 = 2268 comparisons. ASSERT stops at the first mismatch, so
    // the message must name the whole case except the attributes; int{b} prints the byte as a
    // number, not as a character.
    for (const char* word : optionWords)
        for (Address a : addresses)
            for (std::uint8_t b : bytes)
                for (const std::string& instr : instructions)
                    for (const AddressAttributes& attributes : attributeSets)
                        ASSERT_TRUE(sameText(direct(word, a, b, instr, attributes),
                                             viaColumnTexts(word, a, b, instr, attributes)))
                            << word << " address " << a << " byte " << int{b} << " instruction of "
                            << instr.size();
}

TEST(ComposeAddressLine, AppendsAfterWhatTheBufferHolds) {
    auto bench = ListingBench::make("/AB");
    composeAddressLine(bench->out, bench->options, 0x4000, 0x3E, "Mvi A, $2A", AddressAttributes{});
    // The empty instruction must still give a full line with its columns and CR LF, placed after
    // the first line rather than over it.
    composeAddressLine(bench->out, bench->options, 0x4001, 0x2A, "", AddressAttributes{});
    // Both columns give hex and then decimal: 0x3E is 62, padded to 062. Without /C nothing
    // follows the instruction, so it is not padded on the right.
    EXPECT_EQ(bench->text(),
              "{ $4000 / 16384 }{ $3E / 062 }     Mvi A, $2A\r\n"
              "{ $4001 / 16385 }{ $2A / 042 }     \r\n");
}

}  // namespace
}  // namespace tapelist::testing
