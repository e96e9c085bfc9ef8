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

}  // namespace
}  // namespace tapelist
