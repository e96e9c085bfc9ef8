// The layout of a guide: every address is decided by the last range that
// covers it. A guide whose ranges cover little is painted range by range;
// one whose ranges cover more than four times the address space takes the
// painter that links each painted address to the next unpainted one. Both
// are checked on every address of the same cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/guide_layout.h"

namespace tapelist {
namespace {

struct LayoutCase {
    const char* label;
    std::vector<GuideRange> ranges;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.label; }

GuideRange range(RangeKind kind, Address first, Address last) { return {kind, first, last, kDefaultBytesPerLine, {}}; }

const LayoutCase kLayoutCases[] = {
    {"None", {}},
    {"Disjoint", {range(RangeKind::code, 0x4000, 0x400F), range(RangeKind::bytes, 0x4010, 0x401F)}},
    {"LaterWinsInside", {range(RangeKind::bytes, 0x4000, 0x40FF), range(RangeKind::code, 0x4010, 0x401F)}},
    {"LaterWinsOverBoth", {range(RangeKind::text, 0x4000, 0x4010), range(RangeKind::words, 0x4008, 0x4020),
                           range(RangeKind::pointers, 0x4004, 0x400C)}},
    {"EarlierNarrowHidden", {range(RangeKind::code, 0x4008, 0x4009), range(RangeKind::bytes, 0x4000, 0x40FF)}},
    {"SingleAddresses", {range(RangeKind::code, 0x4000, 0x4000), range(RangeKind::bytes, 0x4001, 0x4001),
                         range(RangeKind::code, 0x4001, 0x4001)}},
    {"EdgesOfTheSpace", {range(RangeKind::bytes, 0x0000, 0x0003), range(RangeKind::words, 0xFFFC, 0xFFFF),
                         range(RangeKind::code, 0xFFFF, 0xFFFF)}},
    {"RepeatedAndNested", {range(RangeKind::bytes, 0x6000, 0x600F), range(RangeKind::code, 0x6000, 0x600F),
                           range(RangeKind::text, 0x6002, 0x6003), range(RangeKind::bytes, 0x6004, 0x6008),
                           range(RangeKind::words, 0x6004, 0x6008), range(RangeKind::code, 0x6005, 0x6006),
                           range(RangeKind::bytes, 0x6000, 0x6009), range(RangeKind::text, 0x6001, 0x6010),
                           range(RangeKind::code, 0x6001, 0x600F)}},
    {"Staircase", {range(RangeKind::bytes, 0x5000, 0x5100), range(RangeKind::code, 0x5080, 0x5180),
                   range(RangeKind::text, 0x5040, 0x50C0), range(RangeKind::words, 0x50FF, 0x5101),
                   range(RangeKind::bytes, 0x5000, 0x5000)}},
};

// The range that decides a: the last that covers it, or null.
const GuideRange* lastCovering(const GuideList<GuideRange>& ranges, Address a) {
    for (std::size_t i = ranges.size(); i-- > 0;)
        if (ranges[i].first <= a && a <= ranges[i].last) return &ranges[i];
    return nullptr;
}

void expectLaidOut(const Guide& guide) {
    const GuideLayout layout(guide);
    std::vector<const GuideRange*> owners(kAddressSpace);
    for (Address a = 0; a < kAddressSpace; ++a) owners[static_cast<std::size_t>(a)] = lastCovering(guide.ranges, a);
    // The run of a range ends where the next address is another's or past the range.
    std::vector<Address> runEnds(kAddressSpace);
    for (Address a = kAddressSpace - 1; a >= 0; --a) {
        const GuideRange* owner = owners[static_cast<std::size_t>(a)];
        const bool goesOn = owner != nullptr && a < owner->last && owners[static_cast<std::size_t>(a) + 1] == owner;
        runEnds[static_cast<std::size_t>(a)] = goesOn ? runEnds[static_cast<std::size_t>(a) + 1] : a;
    }
    for (Address a = 0; a < kAddressSpace; ++a) {
        const GuideRange* expected = owners[static_cast<std::size_t>(a)];
        ASSERT_EQ(layout.rangeAt(a), expected) << "at " << a;
        ASSERT_EQ(layout.isData(a), expected != nullptr && expected->kind != RangeKind::code) << "at " << a;
        // Where a run starts, as the listing asks (runEnd walks the run).
        if (a == 0 || runEnds[static_cast<std::size_t>(a) - 1] < a) {
            ASSERT_EQ(layout.runEnd(a), runEnds[static_cast<std::size_t>(a)]) << "at " << a;
        }
    }
}

class GuideLayoutPainters : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GuideLayoutPainters, TheLastRangeThatCoversAnAddressDecidesIt) {
    Guide few;
    few.ranges.assign(GetParam().ranges.begin(), GetParam().ranges.end());
    {
        SCOPED_TRACE("ranges painted in order");
        expectLaidOut(few);
    }
    // Five ranges over the whole space first: the ranges cover more than
    // four times the space, and the case's ranges still decide where they lie.
    Guide many;
    for (int i = 0; i < 5; ++i)
        many.ranges.push_back(range(i % 2 == 0 ? RangeKind::bytes : RangeKind::code, 0x0000, 0xFFFF));
    many.ranges.insert(many.ranges.end(), few.ranges.begin(), few.ranges.end());
    {
        SCOPED_TRACE("ranges linked past the painted addresses");
        expectLaidOut(many);
    }
    // The case's ranges before and after those: the earlier copy lies under
    // ranges that paint every address left, and decides nothing.
    Guide hidden = few;
    hidden.ranges.insert(hidden.ranges.end(), many.ranges.begin(), many.ranges.end());
    {
        SCOPED_TRACE("ranges before a painted space");
        expectLaidOut(hidden);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GuideLayoutPainters, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.label); });


// The comments of every address: a few are sorted in place, many counted
// into place (more than 262,144 into a whole large block), and many that
// come in address order taken as they are; either
// way each address gives its own in the order given, and an address without
// one gives none, also to hasCommentsIn; a stretch of addresses gives those
// of its addresses one after the other; from each address the next that
// has comment lines is found.
class GuideLayoutComments : public ::testing::TestWithParam<int> {};

// Checks the layout of the guide against the texts given at each address.
void expectCommentsLaidOut(const Guide& guide, const std::vector<std::vector<std::string>>& lines,
                           const std::vector<std::vector<std::string>>& ends) {
    const GuideLayout layout(guide);
    auto texts = [](const CommentRun& comments) {
        std::vector<std::string> all;
        for (const GuideComment* comment : comments) all.emplace_back(comment->text());
        return all;
    };
    for (Address a = 0; a < kAddressSpace; ++a) {
        const auto at = static_cast<std::size_t>(a);
        ASSERT_EQ(texts(layout.commentsAt(a)), lines[at]) << "at " << a;
        ASSERT_EQ(texts(layout.lineCommentsAt(a)), ends[at]) << "at " << a;
        ASSERT_EQ(layout.hasCommentsIn(a, a), !lines[at].empty()) << "at " << a;
        // The stretches of one to three addresses that end at a.
        std::vector<std::string> stretch = lines[at];
        for (Address first = a; first >= 0 && first > a - 3; --first) {
            if (first < a) {
                const auto& before = lines[static_cast<std::size_t>(first)];
                stretch.insert(stretch.begin(), before.begin(), before.end());
            }
            ASSERT_EQ(texts(layout.commentsIn(first, a)), stretch) << first << " to " << a;
        }
    }
    // The first address from each on that has comment lines, and how many there are.
    Address next = kAddressSpace;
    std::size_t count = 0;
    for (Address a = kAddressSpace - 1; a >= 0; --a) {
        const auto& at = lines[static_cast<std::size_t>(a)];
        if (!at.empty()) next = a;
        count += at.size();
        ASSERT_EQ(layout.nextCommentFrom(a), next) << "from " << a;
    }
    EXPECT_EQ(layout.commentCount(), count);
    const bool anyNear4000 = !lines[0x4000].empty() || !lines[0x4001].empty() || !lines[0x4002].empty();
    EXPECT_EQ(layout.hasCommentsIn(0x4000, 0x4002), anyNear4000);
    EXPECT_TRUE(layout.commentsIn(0x4002, 0x4001).empty());
    // All the end-of-line comments, in address order.
    std::vector<std::string> allEnds;
    for (const auto& at : ends) allEnds.insert(allEnds.end(), at.begin(), at.end());
    EXPECT_EQ(texts(layout.lineComments()), allEnds);
}

TEST_P(GuideLayoutComments, EveryAddressGivesItsOwnInTheOrderGiven) {
    Guide guide;
    std::vector<std::vector<std::string>> lines(kAddressSpace);
    std::vector<std::vector<std::string>> ends(kAddressSpace);
    std::uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int i = 0; i < GetParam(); ++i) {
        // Repeats at the edges of the space and around 4000, the rest anywhere.
        const Address a = i % 4 == 0 ? (i % 8 == 0 ? 0xFFFF : 0x0000)
                          : i % 4 == 1 ? 0x4000 + static_cast<Address>(next() >> 16) % 8
                                       : static_cast<Address>(next() >> 16);
        const std::string text = std::to_string(i);
        if (i % 3 == 2) {
            guide.lineComments.push_back(a, guide.texts.keep(text), {});
            ends[static_cast<std::size_t>(a)].push_back(text);
        } else {
            guide.comments.push_back(a, guide.texts.keep(text), {});
            lines[static_cast<std::size_t>(a)].push_back(text);
        }
    }
    expectCommentsLaidOut(guide, lines, ends);
}

// Comments in address order, several on some addresses (0000, 4000 and
// FFFF among them) and none on others.
TEST_P(GuideLayoutComments, InAddressOrderAsGiven) {
    Guide guide;
    std::vector<std::vector<std::string>> lines(kAddressSpace);
    std::vector<std::vector<std::string>> ends(kAddressSpace);
    const int count = GetParam();
    for (int i = 0; i < count; ++i) {
        // From 0000 to FFFF over the comments, in steps that repeat an
        // address or skip some.
        const Address a = count == 1 ? 0x4000 : static_cast<Address>(std::int64_t{i} * (kAddressSpace - 1) / (count - 1));
        const std::string text = std::to_string(i);
        guide.comments.push_back(a, guide.texts.keep(text), {});
        lines[static_cast<std::size_t>(a)].push_back(text);
        if (i % 5 == 0) {
            guide.lineComments.push_back(a, guide.texts.keep(text), {});
            ends[static_cast<std::size_t>(a)].push_back(text);
        }
    }
    expectCommentsLaidOut(guide, lines, ends);
}

INSTANTIATE_TEST_SUITE_P(Counts, GuideLayoutComments, ::testing::Values(1, 7, 4095, 4096, 9000, 200000, 400000),
                         [](const auto& info) { return "Comments" + std::to_string(info.param); });

// The names in force in address order, whatever order the entries came in,
// a later entry for an address over the earlier: at both ends of the space,
// on both sides of a word of bits and in a word of its own.
TEST(GuideLayoutNames, InAddressOrderTheLastOfEachAddress) {
    Guide guide;
    const std::pair<Address, const char*> given[] = {{0xFFFF, "Top"},  {0x0040, "Sixty4"}, {0x0000, "Zero"},
                                                     {0x003F, "Old"},  {0x8000, "Middle"}, {0x003F, "Sixty3"},
                                                     {0x0041, "Next"}, {0x0000, "Nought"}};
    for (const auto& [address, name] : given) guide.names.push_back(GuideName(address, false, {}, name));
    const GuideLayout layout(guide);
    std::vector<std::pair<Address, std::string>> seen;
    for (const GuideName& named : layout.names()) seen.emplace_back(named.address(), std::string(named.name()));
    const std::vector<std::pair<Address, std::string>> expected = {
        {0x0000, "Nought"}, {0x003F, "Sixty3"}, {0x0040, "Sixty4"}, {0x0041, "Next"}, {0x8000, "Middle"}, {0xFFFF, "Top"}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(layout.names().size(), expected.size());
    for (const auto& [address, name] : expected) {
        ASSERT_FALSE(layout.nameAt(address).empty()) << address;
        EXPECT_EQ(layout.nameAt(address), name);
    }
    EXPECT_TRUE(layout.nameAt(0x0001).empty());
    EXPECT_TRUE(GuideLayout(Guide{}).names().empty());
}

}  // namespace
}  // namespace tapelist
