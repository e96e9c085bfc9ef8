// How the PK-01 screen shows a byte of video memory: four pixels a byte,
// each a two-bit colour index, and the colour of each index set by the
// palette byte written to port C1.
#pragma once

#include <array>
#include <cstdint>

namespace tapelist {

// The palette after reset (and the ROM's COLOR 0,0): black, blue, green, red.
inline constexpr std::uint8_t kDefaultPalette = 0x8F;
// A colour component that is on shows at about 64 % intensity.
inline constexpr std::uint8_t kComponentOn = 0xA4;
inline constexpr int kPixelsPerByte = 4;

// The colour index (0-3) of pixel 0-3 of a byte, counted from the left:
// pixel 0 takes its high bit from bit 7 and its low bit from bit 3, pixel
// 1 from bits 6 and 2, and so on.
constexpr int pixelColourIndex(std::uint8_t byte, int pixel) {
    const int high = (byte >> (7 - pixel)) & 1;
    const int low = (byte >> (3 - pixel)) & 1;
    return low + 2 * high;
}

struct ScreenColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const ScreenColour&, const ScreenColour&) = default;
};

// The colour the palette byte gives index 0-3. With Pn for bit n:
//   index 0: red P3 = P4, green P5, blue P2 = P6
//   index 1: red P0 = P4, green P5, blue not P6
//   index 2: red P4, green not P5, blue P6
//   index 3: red not P4, green P1 = P5, blue P6
constexpr ScreenColour paletteColour(std::uint8_t palette, int index) {
    auto bit = [palette](int n) { return ((palette >> n) & 1) != 0; };
    bool red = false, green = false, blue = false;
    switch (index & 3) {
        case 0: red = bit(3) == bit(4); green = bit(5); blue = bit(2) == bit(6); break;
        case 1: red = bit(0) == bit(4); green = bit(5); blue = !bit(6); break;
        case 2: red = bit(4); green = !bit(5); blue = bit(6); break;
        default: red = !bit(4); green = bit(1) == bit(5); blue = bit(6); break;
    }
    auto level = [](bool on) { return on ? kComponentOn : std::uint8_t{0}; };
    return {level(red), level(green), level(blue)};
}

// The four colours of a palette byte, index 0 first.
constexpr std::array<ScreenColour, 4> paletteColours(std::uint8_t palette) {
    return {paletteColour(palette, 0), paletteColour(palette, 1), paletteColour(palette, 2), paletteColour(palette, 3)};
}

}  // namespace tapelist
