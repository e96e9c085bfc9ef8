/*
 * Turns Windows-1251 bytes into UTF-8 one at a time, each through toUnicode() and then into one to
 * three bytes.
 */
#include "platform/cp1251.h"

namespace tapelist::cp1251 {

std::string toUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        char32_t cp = toUnicode(static_cast<std::uint8_t>(c));
        // Zero for a nonzero byte marks a gap in the code page: 0x98 becomes U+FFFD, while a real
        // NUL stays.
        if (cp == 0 && c != 0) cp = 0xFFFD;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // Byte 0x80 is U+0402, written D0 82.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            // No code point here passes U+FFFD, so three bytes are enough.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace tapelist::cp1251
