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

inline void appendHex2(LineText& text, std::uint8_t value) {
    char digits[2];
    text.append(std::string_view(digits, static_cast<std::size_t>(putHex2(digits, value) - digits)));
}
inline void appendHex4(LineText& text, std::uint16_t value) {
    char digits[4];
    text.append(std::string_view(digits, static_cast<std::size_t>(putHex4(digits, value) - digits)));
}
inline void appendDecimal(LineText& text, std::uint16_t value) {
    char digits[5];
    text.append(std::string_view(digits, static_cast<std::size_t>(putDecimal(digits, value) - digits)));
}

}  // namespace tapelist
