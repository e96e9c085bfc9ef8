/*
 * Builds a PNG file as a string: the pixel rows are laid out with their filter bytes, wrapped in a
 * zlib stream that stores them uncompressed, and framed as chunks. Each chunk carries a CRC-32,
 * and the zlib stream ends with an Adler-32 of the unwrapped rows.
 */
#include "listing/html/png_image.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace tapelist {
namespace {

// Computed at compile time: each entry is the CRC step for one byte value, worked out bit by bit
// from the low end.
constexpr auto kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

// A stored deflate block holds at most this many bytes.
constexpr std::size_t kStoredBlock = 65535;

void putBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Length, type, data and the CRC of type and data.
void putChunk(std::string& out, std::string_view type, std::string_view data) {
    // The length counts the data alone, while the CRC also covers the type; from therefore marks
    // the place after the length.
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t from = out.size();
    out.append(type);
    out.append(data);
    putBigEndian(out, crc32(bytesOf(std::string_view(out).substr(from))));
}

// A zlib stream of stored blocks: header, blocks, Adler-32 of the data.
std::string zlibStored(std::span<const std::uint8_t> data) {
    std::string out;
    // Each block adds five bytes of its own; the 16 covers the first or last block's five, the two
    // header bytes and the four of the checksum.
    out.reserve(data.size() + data.size() / kStoredBlock * 5 + 16);
    // The two header bytes read as one big-endian number must be a multiple of 31: 0x7801 is 31 *
    // 991.
    out.push_back(static_cast<char>(0x78));
    out.push_back(static_cast<char>(0x01));
    std::size_t at = 0;
    // Runs at least once, so empty data still gets the final block that a deflate stream needs.
    do {
        const std::size_t n = std::min(kStoredBlock, data.size() - at);
        const bool last = at + n == data.size();
        // Bit 0 marks the last block, and the zero type bits above it mean stored. The length
        // follows low byte first, then its complement: 300 gives 2C 01 D3 FE.
        out.push_back(static_cast<char>(last ? 1 : 0));
        out.push_back(static_cast<char>(n & 0xFF));
        out.push_back(static_cast<char>(n >> 8));
        out.push_back(static_cast<char>(~n & 0xFF));
        out.push_back(static_cast<char>((~n >> 8) & 0xFF));
        out.append(reinterpret_cast<const char*>(data.data() + at), n);
        at += n;
    } while (at < data.size());
    putBigEndian(out, adler32(data));
    return out;
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    // Inverting on the way in undoes the inversion on the way out, so an earlier result can be
    // passed back in to continue it.
    crc = ~crc;
    for (const std::uint8_t b : bytes) crc = kCrcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t adler32(std::span<const std::uint8_t> bytes, std::uint32_t adler) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = adler & 0xFFFF, b = adler >> 16;
    for (const std::uint8_t byte : bytes) {
        // Reducing after each byte keeps both sums below 65521, so each fits its 16-bit half of
        // the result.
        a = (a + byte) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

// indexes must hold at least width * height entries; nothing here checks it.
std::string encodePng(int width, int height, std::span<const std::uint8_t> indexes,
                      const std::array<ScreenColour, 4>& palette) {
    // Each row: filter type 0, then one byte a pixel.
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x)
            raw.push_back(indexes[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] & 3);
    }

    std::string png("\x89PNG\r\n\x1A\n", 8);
    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    // The explicit length is needed because the literal contains zero bytes, at which the string
    // would otherwise end.
    header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, indexed colour, deflate, no filter, no interlace
    putChunk(png, "IHDR", header);
    std::string colours;
    for (const ScreenColour& c : palette) {
        colours.push_back(static_cast<char>(c.red));
        colours.push_back(static_cast<char>(c.green));
        colours.push_back(static_cast<char>(c.blue));
    }
    putChunk(png, "PLTE", colours);
    putChunk(png, "IDAT", zlibStored(raw));
    putChunk(png, "IEND", {});
    return png;
}

}  // namespace tapelist
