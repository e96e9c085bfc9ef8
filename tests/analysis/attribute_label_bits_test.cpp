// The label bits of a stretch of addresses: bit i for address first + i
// exactly where isLabel is set, whatever other flags the addresses carry,
// for stretches that start and end anywhere, and ORed into what the words
// held.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "analysis/attribute_table.h"

namespace tapelist {
namespace {

struct Stretch {
    Address first;
    std::size_t count;
};

class LabelBits : public ::testing::TestWithParam<Stretch> {};

// Labels at random addresses; every other flag at others, and at some of
// the labels too: code, decoded, jump and call targets outside the label
// range (no label), data-access targets inside it.
std::unique_ptr<AttributeTable> markedTable() {
    auto table = std::make_unique<AttributeTable>();
    std::mt19937 random(18);
    std::uniform_int_distribution<Address> address(0, kAddressSpace - 1);
    const LabelRange all{0x0000, 0xFFFF};
    const LabelRange none{0x0001, 0x0000};
    for (int i = 0; i < 20000; ++i) {
        const Address a = address(random);
        switch (i % 6) {
            case 0: table->markLabel(a, all); break;
            case 1: table->markDecoded(a); break;
            case 2: table->markJumpTarget(a, none); break;
            case 3: table->markCallTarget(a, none); break;
            case 4: table->markLdaTarget(a, all); break;
            case 5: table->markShldTarget(a, none); break;
        }
    }
    // The stretches' edges: a label at each end of the space.
    table->markLabel(0x0000, all);
    table->markLabel(0xFFFF, all);
    return table;
}

TEST_P(LabelBits, AreTheLabelsOfTheStretch) {
    const Stretch s = GetParam();
    static const std::unique_ptr<AttributeTable> table = markedTable();
    const std::size_t words = (s.count + 63) / 64 + 1;
    // What the words held stays: a pattern in every other bit.
    std::vector<std::uint64_t> bits(words, 0x5555'5555'5555'5555);
    table->labelBits(s.first, s.count, bits.data());
    for (std::size_t i = 0; i < words * 64; ++i) {
        const bool held = (i % 2) == 0;
        const bool label = i < s.count && table->at(s.first + static_cast<Address>(i)).isLabel == 1;
        ASSERT_EQ((bits[i / 64] >> (i % 64) & 1) != 0, held || label) << "bit " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Stretches, LabelBits,
                         ::testing::Values(Stretch{0x0000, 0x10000}, Stretch{0x0000, 0}, Stretch{0x0000, 15},
                                           Stretch{0x0001, 17}, Stretch{0x4003, 1000}, Stretch{0x7FF9, 64},
                                           Stretch{0xFFF0, 16}, Stretch{0xFFFF, 1}, Stretch{0x1234, 0x10000 - 0x1234}),
                         [](const auto& info) { return "from" + std::to_string(info.param.first) + "count" +
                                                       std::to_string(info.param.count); });

}  // namespace
}  // namespace tapelist
