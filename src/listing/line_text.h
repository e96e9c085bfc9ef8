// The text of one listing line or column, built without allocating. Like
// every text the listing appends, it holds at most 255 bytes.
#pragma once

#include <cstdint>
#include <string_view>

#include "tables/short_text.h"

namespace tapelist {

using LineText = ShortText<255>;

inline constexpr char kHexDigits[] = "0123456789ABCDEF";

// Upper-case hexadecimal with at least `digits` digits.
inline void appendHex(LineText& text, std::uint32_t value, int digits) {
    char buffer[8];
    int n = 0;
    do {
        buffer[n++] = kHexDigits[value & 0xF];
        value >>= 4;
    } while (value != 0 || n < digits);
    while (n > 0) text.append(std::string_view(&buffer[--n], 1));
}
inline void appendHex2(LineText& text, std::uint32_t value) { appendHex(text, value, 2); }
inline void appendHex4(LineText& text, std::uint32_t value) { appendHex(text, value, 4); }

// Decimal with at least `digits` digits, left-padded with "0".
inline void appendDecimal(LineText& text, std::uint32_t value, int digits = 1) {
    char buffer[12];
    int n = 0;
    do {
        buffer[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0 || n < digits);
    while (n > 0) text.append(std::string_view(&buffer[--n], 1));
}
inline void appendDec3(LineText& text, std::uint32_t value) { appendDecimal(text, value, 3); }

inline void appendSpaces(LineText& text, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) text.append(" ");
}

}  // namespace tapelist
