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
        {0x8001, "d", {7, 0}},       {0x8002, "d again", {7, 4}},  {0x8003, "12345678", {7, 5}},
        {0x8004, "123456789", {7, 6}}, {0x8005, "abc", {7, 7}},
    };
    GuideComments list;
    for (const Given& g : given) list.push_back(g.address, g.text, g.origin);
    ASSERT_EQ(list.size(), given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        EXPECT_EQ(list[i].address(), given[i].address) << i;
        EXPECT_EQ(list[i].text(), given[i].text) << i;
        const char* const data = list[i].text().data();
        if (given[i].text.size() > GuideComment::kHeldText) {
            EXPECT_EQ(data, given[i].text.data()) << i;  // a view, not a copy
        } else if (!given[i].text.empty()) {
            // A short text is held in the entry itself.
            const auto* const entry = reinterpret_cast<const char*>(&list[i]);
            EXPECT_TRUE(data >= entry && data + given[i].text.size() <= entry + sizeof(GuideComment)) << i;
        }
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

// A text of up to kHeldText bytes is the entry's own: it outlives the
// characters it was made from and goes with a copy of the entry; a longer
// one stays a view of its characters.
TEST(GuideComments, ShortTextsAreHeldInTheEntry) {
    for (const std::size_t n : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4}, std::size_t{7},
                                GuideComment::kHeldText, GuideComment::kHeldText + 1}) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += static_cast<char>('a' + i);
        const std::string expected = text;
        const GuideComment made(0x4000, text, 12);
        const GuideComment copied = made;
        if (n <= GuideComment::kHeldText) text.assign(n, '?');  // the characters it was made from change
        EXPECT_EQ(made.text(), n <= GuideComment::kHeldText ? expected : text) << n;
        EXPECT_EQ(copied.text(), made.text()) << n;
        EXPECT_EQ(copied.line(), 12) << n;
        EXPECT_EQ(copied.address(), 0x4000) << n;
    }
}

// A short text given as a word of its bytes, read with those past it,
// makes the entry its view would: the bytes past its end are not kept.
TEST(GuideComments, AHeldWordIsTheTextAlone) {
    const std::string line = "abcdefghXYZ";
    for (std::size_t n = 0; n <= GuideComment::kHeldText; ++n) {
        GuideComments list;
        list.pushHeld(0x4000, GuideComment::heldWord(line.data(), n), n, {2, 7});
        list.push_back(0x4000, line.substr(0, n), {2, 8});
        EXPECT_EQ(list[0].text(), line.substr(0, n)) << n;
        EXPECT_EQ(list[0].heldText(), list[1].heldText()) << n;
        EXPECT_EQ(list.originAt(0).line, 7) << n;
        EXPECT_EQ(list.originAt(0).file, 2u) << n;
    }
    EXPECT_THROW(GuideComment(0x4000, GuideComment::heldWord(line.data(), 1), 1, -1), std::length_error);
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
