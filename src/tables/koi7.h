// KOI-7 N2, the machine's character set: 20-5F as ASCII, 60-7E the
// Cyrillic capitals (60 is Ю, 7E is Ч). The listing shows them in
// Windows-1251, the code page of the whole listing.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/cp1251.h"

namespace tapelist::koi7 {

inline constexpr std::uint8_t kFirstCyrillic = 0x60;
inline constexpr std::uint8_t kLastCyrillic = 0x7E;

// The Windows-1251 bytes of the letters 60..7E, in code order.
inline constexpr std::string_view kCyrillicCp1251 = cp1251::text<u8"ЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧ">;
static_assert(kCyrillicCp1251.size() == kLastCyrillic - kFirstCyrillic + 1);

// Whether the byte is a character the screen shows: 20..7E.
inline constexpr bool isShown(std::uint8_t byte) { return byte >= 0x20 && byte <= kLastCyrillic; }

// The Windows-1251 byte that shows a character 20..7E.
inline constexpr char toCp1251(std::uint8_t byte) {
    return byte >= kFirstCyrillic ? kCyrillicCp1251[byte - kFirstCyrillic] : static_cast<char>(byte);
}

}  // namespace tapelist::koi7
