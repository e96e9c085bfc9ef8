#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/guide.h"

namespace tapelist {
namespace {

// Each comment keeps its address, text and line, and its file by the
// stretch of the list it lies in: files that come back, one comment to a
// stretch, and a first file other than 0.
TEST(GuideComments, EveryCommentKeepsItsPlace) {
    struct Given {
        Address address;
        std::string text;
        GuideOrigin origin;
    };
    const std::vector<Given> given = {
        {0x0000, "first", {3, 1}},  {0xFFFF, "", {3, 2}},      {0x4000, "in b", {5, 7}},
        {0x4000, "again b", {5, 8}}, {0x1234, "back in a", {3, 9}}, {0x8000, "c", {0, 16777215}},
        {0x8001, "d", {7, 0}},       {0x8002, "d again", {7, 4}},
    };
    GuideComments list;
    for (const Given& g : given) list.push_back(g.address, g.text, g.origin);
    ASSERT_EQ(list.size(), given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        EXPECT_EQ(list[i].address(), given[i].address) << i;
        EXPECT_EQ(list[i].text(), given[i].text) << i;
        EXPECT_EQ(list[i].text().data(), given[i].text.data()) << i;  // a view, not a copy
        EXPECT_EQ(list.originAt(i).file, given[i].origin.file) << i;
        EXPECT_EQ(list.originAt(i).line, given[i].origin.line) << i;
        EXPECT_TRUE(list.holds(&list[i]));
    }
    const GuideComment outside(0x4000, "x", 1);
    EXPECT_FALSE(list.holds(&outside));
    // Moved, a comment keeps its text and line.
    list[2].moveTo(0x5000);
    EXPECT_EQ(list[2].address(), 0x5000);
    EXPECT_EQ(list[2].text(), "in b");
    EXPECT_EQ(list.originAt(2).line, 7);
}

// What no entry can hold is refused, not cut: an address outside the
// space, a negative line or one past the last, a text past the longest.
TEST(GuideComments, WhatAnEntryCannotHoldIsRefused) {
    const std::string longest(GuideComment::kLongestText, 'x');
    EXPECT_EQ(GuideComment(0x4000, longest, GuideComment::kLastLine).text().size(), GuideComment::kLongestText);
    EXPECT_THROW(GuideComment(-1, "x", 1), std::length_error);
    EXPECT_THROW(GuideComment(kAddressSpace, "x", 1), std::length_error);
    EXPECT_THROW(GuideComment(0x4000, "x", -1), std::length_error);
    EXPECT_THROW(GuideComment(0x4000, "x", GuideComment::kLastLine + 1), std::length_error);
    EXPECT_THROW(GuideComment(0x4000, std::string(GuideComment::kLongestText + 1, 'x'), 1), std::length_error);
}

}  // namespace
}  // namespace tapelist
