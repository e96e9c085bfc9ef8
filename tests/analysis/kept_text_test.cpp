// The characters a guide keeps for its names: views that stay valid as
// more are kept, in copies of the guide after the original is gone, and
// texts a copy keeps that leave the original's as they were.
#include <gtest/gtest.h>

#include <cstring>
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

TEST(KeptText, TextsInsideHeldBytesStayWhereTheyAreAndLiveOn) {
    auto original = std::make_unique<Guide>();
    // Two held files, small and large, and a text kept apart from them.
    const std::string small = "l 4000 Main ; the start\n";
    const std::string large(3 * platform::kLargeBlock, 'x');
    const char* smallStart = nullptr;
    const char* largeStart = nullptr;
    for (const std::string* text : {&small, &large}) {
        platform::LargeBuffer bytes(text->size());
        std::memcpy(bytes.data(), text->data(), text->size());
        (text == &small ? smallStart : largeStart) = reinterpret_cast<const char*>(bytes.data());
        original->texts.hold(std::move(bytes));
    }
    struct Case {
        const char* label;
        std::string_view text;
        bool inPlace;
    };
    const std::string apart = "Main";
    const Case cases[] = {
        {"a name inside the first", {smallStart + 7, 4}, true},
        {"the whole first", {smallStart, small.size()}, true},
        {"the end of the large one", {largeStart + large.size() - 64, 64}, true},
        {"the whole large one", {largeStart, large.size()}, true},
        {"a text held by no one", apart, false},
    };
    std::vector<std::string_view> kept;
    for (const Case& c : cases) {
        kept.push_back(original->texts.keep(c.text));
        EXPECT_EQ(kept.back(), c.text) << c.label;
        EXPECT_EQ(kept.back().data() == c.text.data(), c.inPlace) << c.label;
    }
    // A copy of the guide holds the bytes too: the views outlive the original.
    Guide copy = *original;
    original.reset();
    EXPECT_EQ(kept[0], "Main");
    EXPECT_EQ(kept[2], std::string(64, 'x'));
    EXPECT_EQ(kept.back(), "Main");
    EXPECT_EQ(copy.texts.keep(kept[1]).data(), kept[1].data());
}

}  // namespace
}  // namespace tapelist
