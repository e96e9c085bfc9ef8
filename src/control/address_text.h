// An address as control files and their messages write it: four
// hexadecimal digits, in the listing's own number form.
#pragma once

#include <string>

#include "listing/line_text.h"
#include "tape/memory_image.h"

namespace tapelist {

inline std::string hex4(Address a) {
    char digits[4];
    putHex4(digits, static_cast<std::uint16_t>(a));
    return std::string(digits, sizeof digits);
}

}  // namespace tapelist
