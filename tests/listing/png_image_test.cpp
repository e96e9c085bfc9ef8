// The site's PNG writer: its two checksums on their published check values,
// and a file read back chunk by chunk, its stored deflate blocks included
// (Pillow decodes the site's pictures in the site tests).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listing/html/png_image.h"

namespace tapelist {
namespace {

// The span points into the text without copying it, so the text must outlive the span.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(PngChecksums, MatchTheirCheckValues) {
    EXPECT_EQ(crc32(bytesOf("123456789")), 0xCBF43926u);
    EXPECT_EQ(crc32(bytesOf("")), 0u);
    // Passing the first part's CRC as the second argument must give the same result as one pass
    // over the whole text.
    EXPECT_EQ(crc32(bytesOf("6789"), crc32(bytesOf("12345"))), 0xCBF43926u);  // continued
    EXPECT_EQ(adler32(bytesOf("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(adler32(bytesOf("")), 1u);
    const std::vector<std::uint8_t> ones(100000, 0xFF);  // past the modulus many times
    // Reference sums reduced after every byte, so neither can overflow; unreduced, b would outgrow
    // 32 bits over 100000 bytes of 0xFF.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : ones) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(adler32(ones), (b << 16) | a);
}

std::uint32_t bigEndian(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    // The cast stops a signed char such as 0xFF from spreading its sign bit over the higher bytes.
    // Bytes 00 00 01 2C give 300.
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

struct Chunk {
    std::string type;
    std::string data;
};

// The chunks of a PNG file, each CRC checked.
std::vector<Chunk> chunksOf(const std::string& png) {
    std::vector<Chunk> chunks;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    // Twelve bytes are the length, type and CRC around the data, the size of an empty chunk.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = bigEndian(png, at);
        Chunk chunk{png.substr(at + 4, 4), png.substr(at + 8, length)};
        // The CRC covers type and data but not the length field.
        EXPECT_EQ(bigEndian(png, at + 8 + length), crc32(bytesOf(std::string_view(png).substr(at + 4, 4 + length))))
            << chunk.type;
        chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    return chunks;
}

// The data of a zlib stream of stored blocks, its header and Adler-32 checked.
std::string storedData(const std::string& z, int& blocks) {
    // A zlib header read as a big-endian number is a multiple of 31: 0x78 0x01 is 30721, or 31 *
    // 991.
    EXPECT_EQ((static_cast<std::uint8_t>(z[0]) * 256 + static_cast<std::uint8_t>(z[1])) % 31, 0);
    std::string data;
    std::size_t at = 2;
    blocks = 0;
    // The count includes the final block, since the increment runs before the test of last.
    for (bool last = false; !last; ++blocks) {
        last = (z[at] & 1) != 0;
        EXPECT_EQ(z[at] & 6, 0);  // stored
        // Block lengths are little-endian, unlike the chunk lengths and the Adler-32; the
        // complement follows in the next two bytes.
        const unsigned n = static_cast<std::uint8_t>(z[at + 1]) | static_cast<std::uint8_t>(z[at + 2]) << 8;
        const unsigned complement = static_cast<std::uint8_t>(z[at + 3]) | static_cast<std::uint8_t>(z[at + 4]) << 8;
        EXPECT_EQ(n ^ complement, 0xFFFFu);
        data += z.substr(at + 5, n);
        at += 5 + n;
    }
    EXPECT_EQ(bigEndian(z, at), adler32(bytesOf(data)));
    EXPECT_EQ(at + 4, z.size());
    return data;
}

TEST(PngImage, HoldsTheIndexesRowByRowInStoredBlocks) {
    const std::array<ScreenColour, 4> palette{{{0, 0, 0}, {1, 2, 3}, {0xA4, 0, 0}, {0xFF, 0xFE, 0xFD}}};
    struct Size {
        int width, height, blocks;
    };
    // A stored block holds at most 65535 bytes; 300 rows of 257 bytes make 77100, hence two
    // blocks.
    for (const Size size : {Size{1, 1, 1}, Size{8, 3, 1}, Size{256, 300, 2}}) {
        std::vector<std::uint8_t> indexes;
        // The i / 5 term makes rows differ. With i * 7 alone the pattern repeats every 4 pixels,
        // so at widths 8 and 256 swapped rows would go unnoticed.
        for (int i = 0; i < size.width * size.height; ++i) indexes.push_back(static_cast<std::uint8_t>((i * 7 + i / 5) % 4));
        const std::vector<Chunk> chunks = chunksOf(encodePng(size.width, size.height, indexes, palette));
        ASSERT_EQ(chunks.size(), 4u);
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(bigEndian(chunks[0].data, 0), static_cast<std::uint32_t>(size.width));
        EXPECT_EQ(bigEndian(chunks[0].data, 4), static_cast<std::uint32_t>(size.height));
        // Eight bits a pixel, colour type 3 for palette indexes, then default compression and
        // filtering, no interlace. The explicit length keeps the zero bytes.
        EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x03\x00\x00\x00", 5));
        EXPECT_EQ(chunks[1].type, "PLTE");
        EXPECT_EQ(chunks[1].data, std::string("\x00\x00\x00\x01\x02\x03\xA4\x00\x00\xFF\xFE\xFD", 12));
        EXPECT_EQ(chunks[2].type, "IDAT");
        EXPECT_EQ(chunks[3].type, "IEND");
        int blocks = 0;
        const std::string raw = storedData(chunks[2].data, blocks);
        EXPECT_EQ(blocks, size.blocks);
        // Each row carries one filter byte before its pixels.
        ASSERT_EQ(raw.size(), static_cast<std::size_t>(size.height * (size.width + 1)));
        for (int y = 0; y < size.height; ++y) {
            EXPECT_EQ(raw[static_cast<std::size_t>(y * (size.width + 1))], 0) << "filter of row " << y;
            // Skips the filter bytes: at width 8, the first pixel of row 1 is raw[10] but
            // indexes[8].
            for (int x = 0; x < size.width; ++x)
                ASSERT_EQ(raw[static_cast<std::size_t>(y * (size.width + 1) + 1 + x)], indexes[static_cast<std::size_t>(y * size.width + x)]);
        }
    }
}

}  // namespace
}  // namespace tapelist
