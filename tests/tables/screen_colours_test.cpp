// The screen's rule for a byte's pixels and a palette byte's colours, on
// cases worked out by hand from the machine's description.
#include <gtest/gtest.h>

#include "tables/screen_colours.h"

namespace tapelist {
namespace {

struct PixelCase {
    std::uint8_t byte;
    int indexes[4];  // left to right
};

TEST(ScreenPixels, LeftmostFromBitsSevenAndThree) {
    const PixelCase cases[] = {
        {0x00, {0, 0, 0, 0}}, {0xFF, {3, 3, 3, 3}}, {0x08, {1, 0, 0, 0}}, {0x80, {2, 0, 0, 0}},
        {0x88, {3, 0, 0, 0}}, {0x01, {0, 0, 0, 1}}, {0x10, {0, 0, 0, 2}}, {0x35, {0, 1, 2, 3}},
        {0xCA, {3, 2, 1, 0}}, {0x0F, {1, 1, 1, 1}}, {0xF0, {2, 2, 2, 2}}, {0x6A, {1, 2, 3, 0}},
    };
    for (const PixelCase& c : cases)
        for (int pixel = 0; pixel < 4; ++pixel)
            EXPECT_EQ(pixelColourIndex(c.byte, pixel), c.indexes[pixel]) << int(c.byte) << " pixel " << pixel;
}

constexpr ScreenColour kBlack{0, 0, 0}, kBlue{0, 0, 0xA4}, kGreen{0, 0xA4, 0}, kRed{0xA4, 0, 0},
    kCyan{0, 0xA4, 0xA4}, kWhite{0xA4, 0xA4, 0xA4}, kMagenta{0xA4, 0, 0xA4}, kYellow{0xA4, 0xA4, 0};

struct PaletteCase {
    std::uint8_t palette;
    ScreenColour colours[4];
};

TEST(ScreenPalette, ColoursOfEachIndex) {
    const PaletteCase cases[] = {
        {0x8F, {kBlack, kBlue, kGreen, kRed}},      // after reset, COLOR 0,0
        {0x0F, {kBlack, kBlue, kGreen, kRed}},      // bit 7 is the sound only
        {0xC8, {kBlack, kRed, kCyan, kWhite}},
        {0x00, {kMagenta, kMagenta, kGreen, kYellow}},
        {0x7F, {kWhite, kYellow, kMagenta, kCyan}},
    };
    for (const PaletteCase& c : cases) {
        const auto colours = paletteColours(c.palette);
        for (int index = 0; index < 4; ++index) EXPECT_EQ(colours[index], c.colours[index]) << int(c.palette) << " index " << index;
    }
    EXPECT_EQ(kDefaultPalette, 0x8F);
}

}  // namespace
}  // namespace tapelist
