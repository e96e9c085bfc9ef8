// Text into the site's pages: escaped for HTML, UTF-8 kept, bytes that are
// not UTF-8 shown as "?", and the number forms of the pages.
#pragma once

#include <cstdint>
#include <string_view>

#include "listing/line_text.h"
#include "listing/output_buffer.h"
#include "tape/memory_image.h"

namespace tapelist::html {

// The text with <, >, & and " escaped; control bytes and bytes that are not
// UTF-8 become "?".
void putText(OutputBuffer& out, std::string_view text);

// A byte of a text: printable ASCII as it is (60..7E as the Cyrillic
// capitals the screen shows there when screen is set), any other byte as
// <span class="by">$0D</span>.
void putReadableByte(OutputBuffer& out, std::uint8_t b, bool screen = false);

// A text of the listing (Windows-1251) as putText puts UTF-8.
void putListingText(OutputBuffer& out, std::string_view cp1251Text);

// "4010"
inline void putHex4(OutputBuffer& out, Address a) {
    char* p = out.reserve(4);
    tapelist::putHex4(p, static_cast<std::uint16_t>(a));
    out.commit(4);
}
inline void putHex2(OutputBuffer& out, std::uint8_t b) {
    char* p = out.reserve(2);
    tapelist::putHex2(p, b);
    out.commit(2);
}
inline void putDecimal(OutputBuffer& out, std::uint32_t value) {
    char digits[12];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    char* p = out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) p[i] = digits[n - 1 - i];
    out.commit(static_cast<std::size_t>(n));
}

// The anchor name of an address: "a4010".
inline void putAnchorName(OutputBuffer& out, Address a) {
    out.append("a");
    putHex4(out, a);
}

}  // namespace tapelist::html
