// Clearing the attribute table: every flag that any marking set is 0 again,
// however the table was marked, and clearing twice changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/attribute_table.h"

namespace tapelist {
namespace {

bool allClear(const AttributeTable& table) {
    for (Address a = 0; a < kAddressSpace; ++a)
        if (!(table.at(a) == AddressAttributes{})) return false;
    return true;
}

TEST(AttributeTableClear, EveryMarkingIsUndone) {
    const LabelRange range{0x0000, 0xFFFF};
    using Mark = void (AttributeTable::*)(Address, LabelRange);
    const Mark marks[] = {&AttributeTable::markLabel,      &AttributeTable::markJumpTarget,
                          &AttributeTable::markCallTarget, &AttributeTable::markLxiTarget,
                          &AttributeTable::markShldTarget, &AttributeTable::markLhldTarget,
                          &AttributeTable::markStaTarget,  &AttributeTable::markLdaTarget};
    auto table = std::make_unique<AttributeTable>();
    for (Mark mark : marks) {
        (table.get()->*mark)(0x4010, range);
        EXPECT_FALSE(allClear(*table));
        table->clear();
        EXPECT_TRUE(allClear(*table));
    }
    for (void (AttributeTable::*mark)(Address) : {&AttributeTable::markCode, &AttributeTable::markDecoded}) {
        (table.get()->*mark)(0xFFFF);
        table->clear();
        EXPECT_TRUE(allClear(*table));
    }
}

TEST(AttributeTableClear, ClearingAgainAndMarkingAfterwardsWork) {
    auto table = std::make_unique<AttributeTable>();
    table->clear();
    EXPECT_TRUE(allClear(*table));
    table->markCallTarget(0x0100, {0x0100, 0x0200});
    table->clear();
    table->clear();
    EXPECT_TRUE(allClear(*table));
    table->markStaTarget(0x0150, {0x0100, 0x0200});
    EXPECT_EQ(table->at(0x0150).staTarget, 1);
    EXPECT_EQ(table->at(0x0150).isLabel, 1);
    table->clear();
    EXPECT_TRUE(allClear(*table));
}

// Marks touch only the page of their address, at either side of a page
// boundary and at both ends of the space; clearing empties those pages and
// leaves none touched.
TEST(AttributeTableClear, MarksTouchTheirOwnPageOnly) {
    struct Case {
        Address address;
        std::size_t page;
    };
    const Case cases[] = {{0x0000, 0}, {0x00FF, 0}, {0x0100, 1}, {0x41FF, 0x41}, {0xFF00, 0xFF}, {0xFFFF, 0xFF}};
    auto table = std::make_unique<AttributeTable>();
    for (const Case& c : cases) {
        table->markCallTarget(c.address, {0x0000, 0xFFFF});
        for (std::size_t page = 0; page < AttributeTable::kPages; ++page)
            EXPECT_EQ(table->touched(page), page == c.page) << "mark at " << c.address << ", page " << page;
        table->clear();
        EXPECT_TRUE(allClear(*table));
        EXPECT_FALSE(table->touched(c.page));
    }
    // Marks past the space touch nothing; neither does a label outside its range.
    table->markCode(kAddressSpace);
    table->markLabel(0x5000, {0x4000, 0x4010});
    for (std::size_t page = 0; page < AttributeTable::kPages; ++page) EXPECT_FALSE(table->touched(page));
    EXPECT_FALSE(table->touched(AttributeTable::kPages));
}

}  // namespace
}  // namespace tapelist
