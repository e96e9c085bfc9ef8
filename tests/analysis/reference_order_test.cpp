// The order the reference structure answers in, whatever order the walks
// add in: each target's references by from and kind, doubles kept once,
// asked in the listing's order of addresses or in any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "analysis/references.h"

namespace tapelist::testing {
namespace {

struct Added {
    Address target;
    Address from;
    ReferenceKind kind;
};

using Model = std::map<Address, std::set<std::pair<Address, ReferenceKind>>>;

std::vector<Reference> expected(const Model& model, Address target) {
    std::vector<Reference> list;
    if (const auto it = model.find(target); it != model.end())
        for (const auto& [from, kind] : it->second) list.push_back({from, kind});
    return list;
}

// Adds the batches, reading everything after each one, and checks every
// answer against the model: in the order of the addresses, then backwards.
void checkBatches(const std::vector<std::vector<Added>>& batches) {
    References references;
    Model model;
    for (const std::vector<Added>& batch : batches) {
        for (const Added& a : batch) {
            references.add(a.target, a.from, a.kind);
            if (a.target >= 0 && a.target < kAddressSpace && a.from >= 0 && a.from < kAddressSpace)
                model[a.target].insert({a.from, a.kind});
        }
        std::vector<Address> targets;
        std::size_t size = 0;
        for (const auto& [target, refs] : model) {
            targets.push_back(target);
            size += refs.size();
        }
        ASSERT_EQ(references.targets(), targets);
        ASSERT_EQ(references.size(), size);
        for (Address t = 0; t < kAddressSpace; ++t) {
            const auto got = references.to(t);
            ASSERT_EQ(std::vector<Reference>(got.begin(), got.end()), expected(model, t)) << "target " << t;
        }
        for (Address t = kAddressSpace - 1; t >= 0; t -= 7) {
            const auto got = references.to(t);
            ASSERT_EQ(std::vector<Reference>(got.begin(), got.end()), expected(model, t)) << "target " << t;
        }
    }
}

TEST(ReferenceOrder, ReversedFromsDoublesAndKindsOfOnePlace) {
    std::vector<Added> batch;
    for (Address from = 0x4100; from > 0x4000; from -= 3) batch.push_back({0x4200, from, ReferenceKind::call});
    batch.push_back({0x4200, 0x4010, ReferenceKind::call});  // a double
    batch.push_back({0x4201, 0x4050, ReferenceKind::write});
    batch.push_back({0x4201, 0x4050, ReferenceKind::read});  // one place, two kinds
    batch.push_back({0x4201, 0x4050, ReferenceKind::write});
    batch.push_back({0xFFFF, 0x0000, ReferenceKind::jump});
    batch.push_back({0x0000, 0xFFFF, ReferenceKind::patch});
    batch.push_back({0x10000, 0x4000, ReferenceKind::call});  // outside the space: not noted
    batch.push_back({0x4000, -1, ReferenceKind::call});
    checkBatches({batch});
    References none;
    EXPECT_TRUE(none.to(0x4000).empty());
    EXPECT_TRUE(none.to(-1).empty());
    EXPECT_TRUE(none.to(0x10000).empty());
}

// A target that thousands of places refer to, noted from the last place to
// the first, as a walk down a chain of calls does: the order is still
// exact (and the run is sorted outright, not moved place by place).
TEST(ReferenceOrder, ThousandsOfPlacesNotedBackwards) {
    std::vector<Added> batch;
    for (Address from = 0xFFFE; from >= 0x1000; from -= 2) batch.push_back({0x0100, from, ReferenceKind::call});
    for (Address from = 0x2000; from < 0x2100; ++from) batch.push_back({0x0101, from, ReferenceKind::word});
    checkBatches({batch});
}

// A walk down a chain of calls notes each target below the one before;
// one that breaks the order anywhere, at the last step too, is sorted.
TEST(ReferenceOrder, TargetsNotedDownwardAndAlmostDownward) {
    std::vector<Added> down;
    for (Address target = 0xFFFC; target >= 0; target -= 3) {
        down.push_back({target, target + 3 > 0xFFFF ? 0 : target + 3, ReferenceKind::call});
        down.push_back({target, target, ReferenceKind::jump});
        down.push_back({target, target + 1, ReferenceKind::value});
    }
    checkBatches({down});
    for (const std::size_t at : {std::size_t{1}, down.size() / 2, down.size() - 1}) {
        std::vector<Added> almost = down;
        almost[at].target = 0x8001;
        checkBatches({almost});
    }
}

// Noted in the order of the targets and places, or exactly against it, as
// the walks of a chain note them: kept as noted without a sort, while the
// kinds of one place noted out of order (and again) still come out in
// order, once each.
TEST(ReferenceOrder, InOrderOrAgainstItWithTheKindsOfOnePlaceOutOfOrder) {
    std::vector<Added> upward;
    for (Address target = 0x4000; target < 0x4100; target += 3) {
        upward.push_back({target, target + 0x100, ReferenceKind::call});
        upward.push_back({target, target + 0x200, ReferenceKind::patch});
        upward.push_back({target, target + 0x200, ReferenceKind::write});
        upward.push_back({target, target + 0x200, ReferenceKind::read});
        upward.push_back({target, target + 0x200, ReferenceKind::write});  // a double, after a lower kind
        upward.push_back({target, target + 0x200, ReferenceKind::patch});  // a double, after a lower kind
        upward.push_back({target, target + 0x300, ReferenceKind::value});
        upward.push_back({target, target + 0x300, ReferenceKind::value});  // a double, next to it
    }
    std::vector<Added> downward(upward.rbegin(), upward.rend());
    for (const std::vector<Added>& batch : {upward, downward}) checkBatches({batch});
    // One key out of order in target or place anywhere: sorted, and still exact.
    for (const std::size_t at : {std::size_t{0}, upward.size() / 2, upward.size() - 1})
        for (std::vector<Added> almost : {upward, downward}) {
            almost[at].from = 0x0001;
            checkBatches({almost});
        }
}

// Random references in batches, read between them: what was put in order
// takes the later ones in.
TEST(ReferenceOrder, RandomBatchesReadBetween) {
    std::mt19937 random(21);
    std::uniform_int_distribution<Address> address(0, kAddressSpace - 1);
    std::uniform_int_distribution<Address> near(0x4000, 0x40FF);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<std::vector<Added>> batches(3);
    for (std::vector<Added>& batch : batches)
        for (int i = 0; i < 5000; ++i) {
            // Half of them crowd a few targets and places, so that doubles and long runs occur.
            const bool crowded = i % 2 == 0;
            batch.push_back({crowded ? near(random) : address(random), crowded ? near(random) : address(random),
                             static_cast<ReferenceKind>(kind(random))});
        }
    checkBatches(batches);
}

}  // namespace
}  // namespace tapelist::testing
