// The text of one listing line or column, built without allocating. Like
// every text the listing appends, it holds at most 255 bytes.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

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
        if (n == 0) return;
        std::memcpy(chars + length, text.data(), n);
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

// The number forms, written at p; each returns the end of what it wrote.
// Upper-case hexadecimal with at least `digits` digits (at most 8 in all).
inline char* putHex(char* p, std::uint32_t value, int digits) {
    // The listing's forms, a byte in two digits and a word in four, a pair at a time.
    if (digits == 2 && value <= 0xFF) {
        std::memcpy(p, &kHexPairs[2 * value], 2);
        return p + 2;
    }
    if (digits == 4 && value <= 0xFFFF) {
        std::memcpy(p, &kHexPairs[2 * (value >> 8)], 2);
        std::memcpy(p + 2, &kHexPairs[2 * (value & 0xFF)], 2);
        return p + 4;
    }
    const int needed = value == 0 ? 1 : (std::bit_width(value) + 3) / 4;
    const int n = std::max(needed, digits);
    for (int i = n - 1; i >= 0; --i, value >>= 4) p[i] = kHexDigits[value & 0xF];
    return p + n;
}

inline constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

inline int decimalDigitCount(std::uint32_t value) {
    int n = 1;
    for (; value >= 100; value /= 100) n += 2;
    return value >= 10 ? n + 1 : n;
}

// Decimal without leading zeros for a value below 100,000, such as every
// address: a digit or a pair at a time, in the fewest steps.
inline char* putShortDecimal(char* p, std::uint32_t value) {
    auto pair = [](std::uint32_t v) { return &kDigitPairs[2 * v]; };
    const std::uint32_t high = value / 100, low = value % 100;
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

// Decimal with at least `digits` digits, left-padded with "0" (at most 10 in all).
inline char* putDecimal(char* p, std::uint32_t value, int digits = 1) {
    if (digits <= 1 && value < 100000) return putShortDecimal(p, value);
    const int count = decimalDigitCount(value);
    const int n = std::max(count, digits);
    char* at = p + n;
    for (; value >= 100; value /= 100) {
        at -= 2;
        std::memcpy(at, &kDigitPairs[2 * (value % 100)], 2);
    }
    if (value >= 10) {
        at -= 2;
        std::memcpy(at, &kDigitPairs[2 * value], 2);
    } else {
        *--at = static_cast<char>('0' + value);
    }
    while (at > p) *--at = '0';
    return p + n;
}

inline void appendHex(LineText& text, std::uint32_t value, int digits) {
    char buffer[8];
    text.append(std::string_view(buffer, static_cast<std::size_t>(putHex(buffer, value, digits) - buffer)));
}
inline void appendHex2(LineText& text, std::uint32_t value) { appendHex(text, value, 2); }
inline void appendHex4(LineText& text, std::uint32_t value) { appendHex(text, value, 4); }

inline void appendDecimal(LineText& text, std::uint32_t value, int digits = 1) {
    char buffer[10];
    text.append(std::string_view(buffer, static_cast<std::size_t>(putDecimal(buffer, value, digits) - buffer)));
}
inline void appendDec3(LineText& text, std::uint32_t value) { appendDecimal(text, value, 3); }

}  // namespace tapelist
