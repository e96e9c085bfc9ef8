// A small PNG writer for the site's pictures of graphics: an image of up
// to four colours as an indexed PNG, compressed with stored deflate blocks,
// with its CRC-32 and Adler-32 checks. No library, the same on every system.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "tables/screen_colours.h"

namespace tapelist {

// The CRC-32 of PNG chunks and zip files, continued from crc (0 to start).
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
// The Adler-32 of zlib streams, continued from adler (1 to start).
std::uint32_t adler32(std::span<const std::uint8_t> bytes, std::uint32_t adler = 1);

// The PNG file of a width x height image given as one colour index (0-3)
// a pixel, row by row, in the four colours of the palette.
std::string encodePng(int width, int height, std::span<const std::uint8_t> indexes,
                      const std::array<ScreenColour, 4>& palette);

}  // namespace tapelist
