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
    original->names.push_back(GuideName(0x4000, true, {}, original->texts.keep("Main"), original->texts.keep("the start")));
    Guide copy = *original;
    Guide assigned;
    assigned = *original;
    // Each keeps texts of its own after the copy, in places of its own.
    const std::string_view ownOriginal = original->texts.keep("Original");
    const std::string_view ownCopy = copy.texts.keep("Copy");
    const std::string_view ownAssigned = assigned.texts.keep("Assigned");
    EXPECT_EQ(ownOriginal, "Original");
    original.reset();
    EXPECT_EQ(copy.names[0].name(), "Main");
    EXPECT_EQ(copy.names[0].meaning(), "the start");
    EXPECT_EQ(assigned.names[0].name(), "Main");
    EXPECT_EQ(ownCopy, "Copy");
    EXPECT_EQ(ownAssigned, "Assigned");
    Guide moved = std::move(copy);
    EXPECT_EQ(moved.names[0].name(), "Main");
    EXPECT_EQ(moved.texts.keep("More"), "More");
}

// A control file's text held whole: the texts inside it are kept where
// they stand and outlive the holder in its copies; a text outside it, or
// one that runs past its end, is copied.
TEST(KeptText, TextsInsideTheHeldBytesAreKeptWhereTheyStand) {
    const std::string file = "l 4000 Main\n; 4000 the start\n";
    platform::LargeBuffer bytes(file.size() + 4);
    std::memcpy(bytes.data(), file.data(), file.size());
    std::memcpy(bytes.data() + file.size(), "tail", 4);
    auto original = std::make_unique<Guide>();
    const std::string_view text = original->texts.hold(std::move(bytes), file.size());
    ASSERT_EQ(text, file);
    const std::string_view name = original->texts.keep(text.substr(7, 4));
    const std::string_view comment = original->texts.keep(text.substr(19, 9));
    EXPECT_EQ(name.data(), text.data() + 7);
    EXPECT_EQ(comment.data(), text.data() + 19);
    const std::string_view pastTheEnd = original->texts.keep({text.data() + text.size() - 1, 5});
    EXPECT_NE(pastTheEnd.data(), text.data() + text.size() - 1);
    EXPECT_EQ(pastTheEnd, "\ntail");
    const std::string outside = "Other";
    EXPECT_NE(original->texts.keep(outside).data(), outside.data());
    original->names.push_back(GuideName(0x4000, true, {}, name, comment));
    Guide copy = *original;
    original.reset();
    EXPECT_EQ(copy.names[0].name(), "Main");
    EXPECT_EQ(copy.names[0].meaning(), "the start");
}

// Texts kept from bytes that may be read past them (a piece of a control
// file): each of 0 to 17 bytes and at 0 to 16 bytes from the readable end,
// over the end of a block, comes back whole, in a copy, and leaves every
// text kept before it as it was; a text of the held bytes stays where it
// stands.
TEST(KeptText, TextsOfAPieceAreCopiedWhateverTheirLengthAndPlace) {
    std::string piece(64, '.');
    for (std::size_t i = 0; i < piece.size(); ++i) piece[i] = static_cast<char>('A' + i % 26);
    const char* const readable = piece.data() + piece.size();
    KeptText kept;
    std::vector<std::pair<std::string_view, std::string>> views;
    // Past the first block: the short copies meet its end.
    for (int round = 0; views.size() < 70000; ++round)
        for (std::size_t length = 0; length <= 17; ++length)
            for (std::size_t left = length; left <= length + 16; ++left) {
                const std::string_view text(readable - left, length);
                const std::string_view view = kept.keep(text, readable);
                ASSERT_EQ(view, text) << length << " " << left;
                if (!text.empty()) {
                    ASSERT_NE(view.data(), text.data());
                }
                views.emplace_back(view, std::string(text));
            }
    for (const auto& [view, text] : views) ASSERT_EQ(view, text);

    const std::string file = "; 4000 c\n# and a line after it\n";
    platform::LargeBuffer bytes(file.size());
    std::memcpy(bytes.data(), file.data(), file.size());
    const std::string_view held = kept.hold(std::move(bytes), file.size());
    const std::string_view comment = kept.keep(held.substr(7, 1), held.data() + held.size());
    EXPECT_EQ(comment.data(), held.data() + 7);
}

}  // namespace
}  // namespace tapelist
