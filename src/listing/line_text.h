// The text of one listing line, built without allocating, and the number
// forms the listing writes: bytes in two hexadecimal digits, words in four,
// addresses in decimal. Like every text the listing appends, a line holds
// at most 255 bytes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/short_copy.h"

namespace tapelist {

// A length byte and room for 255 characters, like the short texts of the
// opcode table, but built for speed: a new text leaves its characters
// unset (only the first `length` are ever read), and appends copy blocks.
struct LineText {
    std::uint8_t length = 0;
    char chars[255];

    static constexpr std::size_t capacity() { return sizeof chars; }
    // Texts beyond the capacity are cut to it.
    void append(std::string_view text) {
        const std::size_t n = std::min(text.size(), capacity() - length);
        copyShort(chars + length, text.data(), n);
        length = static_cast<std::uint8_t>(length + n);
    }
    std::string_view view() const { return {chars, length}; }
};

inline constexpr char kHexDigits[] = "0123456789ABCDEF";

// "00" to "FF", the two hexadecimal digits of every byte.
inline constexpr auto kHexPairs = [] {
    std::array<char, 512> pairs{};
    for (int i = 0; i < 256; ++i) {
        pairs[2 * i] = kHexDigits[i >> 4];
        pairs[2 * i + 1] = kHexDigits[i & 0xF];
    }
    return pairs;
}();

// "00" to "99".
inline constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The number forms, written at p; each returns the end of what it wrote.
inline char* putHex2(char* p, std::uint8_t value) {
    std::memcpy(p, &kHexPairs[2 * value], 2);
    return p + 2;
}

inline char* putHex4(char* p, std::uint16_t value) {
    std::memcpy(p, &kHexPairs[2 * (value >> 8)], 2);
    std::memcpy(p + 2, &kHexPairs[2 * (value & 0xFF)], 2);
    return p + 4;
}

// Decimal without leading zeros, a digit or a pair at a time.
inline char* putDecimal(char* p, std::uint16_t value) {
    auto pair = [](unsigned v) { return &kDigitPairs[2 * v]; };
    const unsigned high = value / 100u, low = value % 100u;
    if (value >= 10000) {
        *p = static_cast<char>('0' + high / 100);
        std::memcpy(p + 1, pair(high % 100), 2);
        std::memcpy(p + 3, pair(low), 2);
        return p + 5;
    }
    if (value >= 1000) {
        std::memcpy(p, pair(high), 2);
        std::memcpy(p + 2, pair(low), 2);
        return p + 4;
    }
    if (value >= 100) {
        *p = static_cast<char>('0' + high);
        std::memcpy(p + 1, pair(low), 2);
        return p + 3;
    }
    if (value >= 10) {
        std::memcpy(p, pair(value), 2);
        return p + 2;
    }
    *p = static_cast<char>('0' + value);
    return p + 1;
}

// The same for a number below 10^8 (a line number of a control file, say),
// its digits counted first and then written a pair at a time from the last.
inline char* putLargeDecimal(char* p, std::uint32_t value) {
    if (value < 10000) return putDecimal(p, static_cast<std::uint16_t>(value));
    const int digits = value < 100000 ? 5 : value < 1000000 ? 6 : value < 10000000 ? 7 : 8;
    char* at = p + digits;
    for (int left = digits; left > 1; left -= 2) {
        at -= 2;
        std::memcpy(at, &kDigitPairs[2 * (value % 100)], 2);
        value /= 100;
    }
    if (digits % 2 != 0) *p = static_cast<char>('0' + value);
    return p + digits;
}

// Appends what put writes, at most `most` characters, in place when the
// text has room for them, else cut to the room as append() does.
template <class Put>
inline void appendNumber(LineText& text, std::size_t most, Put put) {
    char* const end = text.chars + text.length;
    if (text.capacity() - text.length >= most) {
        text.length = static_cast<std::uint8_t>(text.length + (put(end) - end));
        return;
    }
    char digits[5];
    const auto n = std::min(static_cast<std::size_t>(put(digits) - digits), text.capacity() - text.length);
    std::memcpy(end, digits, n);
    text.length = static_cast<std::uint8_t>(text.length + n);
}

inline void appendHex2(LineText& text, std::uint8_t value) {
    appendNumber(text, 2, [value](char* p) { return putHex2(p, value); });
}
inline void appendHex4(LineText& text, std::uint16_t value) {
    appendNumber(text, 4, [value](char* p) { return putHex4(p, value); });
}
inline void appendDecimal(LineText& text, std::uint16_t value) {
    appendNumber(text, 5, [value](char* p) { return putDecimal(p, value); });
}

}  // namespace tapelist
