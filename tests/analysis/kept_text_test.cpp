// The characters a guide keeps for its names: views that stay valid as
// more are kept, in copies of the guide after the original is gone, and
// texts a copy keeps that leave the original's as they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/guide.h"

namespace tapelist {
namespace {

TEST(KeptText, ViewsStayValidAsMoreAreKept) {
    KeptText kept;
    std::vector<std::string_view> views;
    std::vector<std::string> texts;
    // Past several blocks, with a text larger than a block among them.
    for (int i = 0; i < 30000; ++i) {
        texts.push_back(i == 777 ? std::string(200000, 'q') : "name" + std::to_string(i));
        views.push_back(kept.keep(texts.back()));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(views[i], texts[i]) << i;
    EXPECT_TRUE(kept.keep("").empty());
}

TEST(KeptText, ACopiedGuideOutlivesItsOriginal) {
    auto original = std::make_unique<Guide>();
    original->names.push_back({0x4000, original->texts.keep("Main"), {}, original->texts.keep("the start"), true});
    Guide copy = *original;
    Guide assigned;
    assigned = *original;
    // Each keeps texts of its own after the copy, in places of its own.
    const std::string_view ownOriginal = original->texts.keep("Original");
    const std::string_view ownCopy = copy.texts.keep("Copy");
    const std::string_view ownAssigned = assigned.texts.keep("Assigned");
    EXPECT_EQ(ownOriginal, "Original");
    original.reset();
    EXPECT_EQ(copy.names[0].name, "Main");
    EXPECT_EQ(copy.names[0].meaning, "the start");
    EXPECT_EQ(assigned.names[0].name, "Main");
    EXPECT_EQ(ownCopy, "Copy");
    EXPECT_EQ(ownAssigned, "Assigned");
    Guide moved = std::move(copy);
    EXPECT_EQ(moved.names[0].name, "Main");
    EXPECT_EQ(moved.texts.keep("More"), "More");
}

}  // namespace
}  // namespace tapelist
