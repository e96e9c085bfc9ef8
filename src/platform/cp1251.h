// Windows-1251, the single-byte code page of every text the programs write
// or show. Texts are written in UTF-8 in the sources and converted here at
// compile time, so the programs hold them as Windows-1251 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tapelist::cp1251 {

// The Unicode code point of each byte 0x80..0xFF; 0 where the code page
// has no character (0x98).
inline constexpr std::array<char32_t, 128> kUpperHalf = {
    /*80*/ 0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    /*88*/ 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    /*90*/ 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    /*98*/ 0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    /*A0*/ 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    /*A8*/ 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    /*B0*/ 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    /*B8*/ 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0..0xFF: А..я, U+0410..U+044F, filled in below.
};

constexpr char32_t toUnicode(std::uint8_t byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
    return kUpperHalf[byte - 0x80];
}

// The Windows-1251 byte of a code point, or -1 when the code page lacks it.
constexpr int fromUnicode(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(0xC0 + (cp - 0x0410));
    for (int i = 0; i < 64; ++i)
        if (kUpperHalf[i] == cp && cp != 0) return 0x80 + i;
    return -1;
}

// One UTF-8 sequence decoded from text at pos; on success pos moves past it.
// Returns false for a malformed, overlong or surrogate sequence.
constexpr bool decodeUtf8(std::string_view text, std::size_t& pos, char32_t& cp) {
    auto unit = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    std::uint8_t lead = unit(pos);
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2
              : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return false;
    char32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if (pos + i >= text.size()) return false;
        std::uint8_t next = unit(pos + i);
        if ((next & 0xC0) != 0x80) return false;
        value = (value << 6) | (next & 0x3F);
    }
    constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (value < kMinimum[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    pos += extra + 1;
    cp = value;
    return true;
}

// A UTF-8 literal as a template argument, for the compile-time conversion.
template <std::size_t N>
struct Utf8Literal {
    char units[N] = {};
    constexpr Utf8Literal(const char8_t (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) units[i] = static_cast<char>(text[i]);
    }
    constexpr std::string_view view() const { return {units, N - 1}; }
};

template <Utf8Literal Text>
struct Converted {
    static constexpr std::size_t kLength = [] {
        std::string_view in = Text.view();
        std::size_t pos = 0, n = 0;
        for (char32_t cp = 0; pos < in.size(); ++n)
            if (!decodeUtf8(in, pos, cp) || fromUnicode(cp) < 0) throw "not a Windows-1251 text";
        return n;
    }();
    static constexpr std::array<char, kLength> kBytes = [] {
        std::array<char, kLength> out{};
        std::string_view in = Text.view();
        std::size_t pos = 0;
        for (std::size_t i = 0; i < kLength; ++i) {
            char32_t cp = 0;
            decodeUtf8(in, pos, cp);
            out[i] = static_cast<char>(fromUnicode(cp));
        }
        return out;
    }();
};

// text<u8"Формат LVT"> is the Windows-1251 bytes of the text, as a string_view
// into constant storage.
template <Utf8Literal Text>
inline constexpr std::string_view text{Converted<Text>::kBytes.data(), Converted<Text>::kLength};

// For showing a Windows-1251 text where the platform speaks UTF-8.
std::string toUtf8(std::string_view bytes);

}  // namespace tapelist::cp1251
