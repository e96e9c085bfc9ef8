// The first decoded address of a stretch, which the gap rule asks four
// addresses at a time: exactly the first whose isDecoded is set, whatever
// other flags the addresses carry, for stretches that start and end at any
// place of a group of four and at the ends of the space.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/attribute_table.h"

namespace tapelist {
namespace {

struct FirstDecodedCase {
    std::string name;
    std::vector<Address> decoded;  // the addresses marked decoded
    Address first;
    Address last;
    Address expected;
};

class FirstDecoded : public ::testing::TestWithParam<FirstDecodedCase> {};

TEST_P(FirstDecoded, IsTheFirstDecodedAddressOrOnePastTheLast) {
    const FirstDecodedCase& c = GetParam();
    auto table = std::make_unique<AttributeTable>();
    const LabelRange all{0x0000, 0xFFFF};
    // Every other flag on the stretch and around it: none of them counts.
    for (Address a = std::max(c.first - 8, 0); a <= std::min(c.last + 8, 0xFFFF); ++a) {
        table->markCode(a);
        table->markLabel(a, all);
        table->markJumpTarget(a, all);
        table->markLxiTarget(a, all);
        table->markShldTarget(a, all);
    }
    for (const Address a : c.decoded) table->markDecoded(a);
    EXPECT_EQ(table->firstDecodedIn(c.first, c.last), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stretches, FirstDecoded,
    ::testing::Values(
        FirstDecodedCase{"NoneDecoded", {}, 0x4000, 0x4040, 0x4041},
        FirstDecodedCase{"AtTheFirst", {0x4000}, 0x4000, 0x4040, 0x4000},
        FirstDecodedCase{"SecondOfAFour", {0x4001}, 0x4000, 0x4040, 0x4001},
        FirstDecodedCase{"LastOfAFour", {0x4003}, 0x4000, 0x4040, 0x4003},
        FirstDecodedCase{"FirstOfTheNextFour", {0x4004}, 0x4000, 0x4040, 0x4004},
        FirstDecodedCase{"TheEarlierOfTwo", {0x4027, 0x4022}, 0x4001, 0x4040, 0x4022},
        FirstDecodedCase{"InTheTailPastTheFours", {0x4006}, 0x4000, 0x4006, 0x4006},
        FirstDecodedCase{"BeforeTheStretch", {0x3FFF}, 0x4000, 0x4040, 0x4041},
        FirstDecodedCase{"JustPastTheLast", {0x4041}, 0x4000, 0x4040, 0x4041},
        FirstDecodedCase{"PastTheLastInTheSameFour", {0x4003}, 0x4000, 0x4002, 0x4003},
        FirstDecodedCase{"OneAddress", {0x4000}, 0x4000, 0x4000, 0x4000},
        FirstDecodedCase{"OneAddressNotDecoded", {0x4001}, 0x4000, 0x4000, 0x4001},
        FirstDecodedCase{"AtTheEndOfTheSpace", {0xFFFF}, 0xFFC0, 0xFFFF, 0xFFFF},
        FirstDecodedCase{"NoneToTheEndOfTheSpace", {}, 0xFFBE, 0xFFFF, 0x10000},
        FirstDecodedCase{"AtTheStartOfTheSpace", {0x0002}, 0x0000, 0x0041, 0x0002}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tapelist
