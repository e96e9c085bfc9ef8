/*
 * Unpacks a range of memory into one colour index a pixel and passes the result to the PNG writer.
 */
#include "listing/html/graphics_picture.h"

#include <vector>

#include "listing/html/png_image.h"
#include "tables/screen_colours.h"

namespace tapelist {

GraphicsSize graphicsSize(const GuideRange& range) {
    const int bytes = range.last - range.first + 1;
    const int perRow = range.bytesPerLine;
    // Rounds up to whole rows: 20 bytes at 8 a row give (20 + 7) / 8 = 3. bytesPerLine must not be
    // zero.
    return {perRow * kPixelsPerByte, (bytes + perRow - 1) / perRow};
}

std::string graphicsPicture(const MemoryImage& memory, const GuideRange& range) {
    const GraphicsSize size = graphicsSize(range);
    // Starting from 0 gives a short last row its fill.
    std::vector<std::uint8_t> indexes(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), 0);
    for (Address a = range.first; a <= range.last; ++a) {
        const std::size_t at = static_cast<std::size_t>(a - range.first) * kPixelsPerByte;
        for (int pixel = 0; pixel < kPixelsPerByte; ++pixel)
            indexes[at + static_cast<std::size_t>(pixel)] = static_cast<std::uint8_t>(pixelColourIndex(memory.byteAt(a), pixel));
    }
    // A negative palette means that the range names none.
    const std::uint8_t palette = range.palette >= 0 ? static_cast<std::uint8_t>(range.palette) : kDefaultPalette;
    return encodePng(size.width, size.height, indexes, paletteColours(palette));
}

}  // namespace tapelist
