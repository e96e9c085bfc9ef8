// Large blocks: mapped, aligned and whole for large sizes, plain for small
// ones, usable when the huge-page advice is refused, and as the storage of
// lists that grow.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/large_blocks.h"

namespace tapelist::platform {
namespace {

bool refuse(void*, std::size_t) noexcept { return false; }

std::size_t addressOf(const void* data) { return reinterpret_cast<std::uintptr_t>(data); }

// Every byte of [data, data + bytes) takes a value and keeps it.
void expectWritable(void* data, std::size_t bytes) {
    auto* const bytesAt = static_cast<unsigned char*>(data);
    for (std::size_t at = 0; at < bytes; at += 4093) bytesAt[at] = static_cast<unsigned char>(at * 7 + 1);
    for (std::size_t at = 0; at < bytes; at += 4093) ASSERT_EQ(bytesAt[at], static_cast<unsigned char>(at * 7 + 1)) << at;
    bytesAt[bytes - 1] = 0xA5;
    EXPECT_EQ(bytesAt[bytes - 1], 0xA5);
}

// Whether the system takes the advice: transparent huge pages on madvise or always.
bool hugePagesOffered() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(setting, text);
    return text.find("[always]") != std::string::npos || text.find("[madvise]") != std::string::npos;
}

TEST(LargeBlocks, MappedBlocksAreAlignedWholeAndZero) {
    // One byte, exactly a block, a block and a byte, several blocks.
    for (const std::size_t bytes : {std::size_t{1}, kLargeBlock, kLargeBlock + 1, 5 * kLargeBlock - 4096}) {
        for (const HugePageAdvice advice : {&adviseHugePages, &refuse}) {
            const MappedBlock block = mapLargeBlock(bytes, advice);
            ASSERT_NE(block.data, nullptr);
            if (kMapsBlocks) {
                EXPECT_EQ(addressOf(block.data) % kLargeBlock, 0u) << bytes;
                // A fresh mapping reads as zeros, at the start and the end.
                const auto* const at = static_cast<const unsigned char*>(block.data);
                EXPECT_EQ(at[0], 0);
                EXPECT_EQ(at[bytes - 1], 0);
            }
            // A refused advice leaves a block that works all the same.
            if (advice == &refuse || !kMapsBlocks) {
                EXPECT_FALSE(block.huge);
            } else if (hugePagesOffered()) {
                EXPECT_TRUE(block.huge) << bytes;
            }
            expectWritable(block.data, bytes);
            unmapLargeBlock(block.data, bytes);
        }
    }
}

TEST(LargeBlocks, SmallAndLargeBlocksHoldTheirBytes) {
    // Below, at and above the size from which blocks are mapped; several
    // at once, so that each is shown to be its own.
    const std::size_t sizes[] = {1, 64, 4096, kMappedFrom - 1, kMappedFrom, kLargeBlock, 3 * kLargeBlock + 17};
    void* blocks[std::size(sizes)];
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        blocks[i] = allocateBlock(sizes[i]);
        std::memset(blocks[i], static_cast<int>('a' + i), sizes[i]);
    }
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        const auto* const at = static_cast<const unsigned char*>(blocks[i]);
        EXPECT_EQ(at[0], 'a' + i);
        EXPECT_EQ(at[sizes[i] - 1], 'a' + i);
        if (kMapsBlocks && kHugePageLists && sizes[i] >= kMappedFrom) {
            EXPECT_EQ(addressOf(blocks[i]) % kLargeBlock, 0u);
        }
        releaseBlock(blocks[i], sizes[i]);
    }
}

TEST(LargeBlocks, AListGrowsFromSmallToMappedStorageKeepingItsEntries) {
    struct Entry {
        std::uint32_t address;
        std::uint64_t tag;
    };
    LargeList<Entry> list;
    // Past several blocks, one entry at a time: the storage moves from
    // operator new to mapped blocks and between mapped blocks.
    const std::size_t count = 3 * kLargeBlock / sizeof(Entry) + 5;
    for (std::size_t i = 0; i < count; ++i) list.push_back({static_cast<std::uint32_t>(i), i * 0x9E3779B97F4A7C15u});
    ASSERT_EQ(list.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(list[i].address, i);
        ASSERT_EQ(list[i].tag, i * 0x9E3779B97F4A7C15u);
    }
    if (kMapsBlocks && kHugePageLists) {
        EXPECT_EQ(addressOf(list.data()) % kLargeBlock, 0u);
    }
    // Reserved once, filled without moving; copied into a list of its own.
    LargeList<Entry> reserved;
    reserved.reserve(count);
    const Entry* const start = reserved.data();
    reserved.assign(list.begin(), list.end());
    EXPECT_EQ(reserved.data(), start);
    LargeList<Entry> copy = reserved;
    EXPECT_NE(copy.data(), reserved.data());
    EXPECT_EQ(copy.back().address, count - 1);
    // Shrunk back below a block: the small storage holds what is left.
    copy.resize(10);
    copy.shrink_to_fit();
    EXPECT_EQ(copy[9].address, 9u);
}

}  // namespace
}  // namespace tapelist::platform
