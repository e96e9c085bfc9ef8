// A graphics range drawn as the screen would show its bytes: W bytes a row,
// four pixels a byte, in the colours of the range's palette byte.
#pragma once

#include <string>

#include "analysis/guide.h"
#include "tape/memory_image.h"

namespace tapelist {

struct GraphicsSize {
    int width = 0;   // pixels: 4 a byte
    int height = 0;  // rows; a last row cut short is filled with colour 0
};

GraphicsSize graphicsSize(const GuideRange& range);

// The PNG file of the picture of bytes first..last of the range.
std::string graphicsPicture(const MemoryImage& memory, const GuideRange& range);

}  // namespace tapelist
