#include "listing/html/html_text.h"

#include "platform/cp1251.h"

namespace tapelist::html {

void putText(OutputBuffer& out, std::string_view text) {
    std::size_t plain = 0;  // the start of the run not yet written
    auto flush = [&](std::size_t to) {
        out.append(text.substr(plain, to - plain));
    };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::string_view replacement;
        std::size_t next = i + 1;
        if (c == '<') replacement = "&lt;";
        else if (c == '>') replacement = "&gt;";
        else if (c == '&') replacement = "&amp;";
        else if (c == '"') replacement = "&quot;";
        else if (c < 0x20 || c == 0x7F) replacement = "?";
        else if (c >= 0x80) {
            std::size_t pos = i;
            char32_t cp = 0;
            if (cp1251::decodeUtf8(text, pos, cp)) {
                i = pos;
                continue;
            }
            replacement = "?";
        } else {
            ++i;
            continue;
        }
        flush(i);
        out.append(replacement);
        i = next;
        plain = next;
    }
    flush(text.size());
}

void putReadableByte(OutputBuffer& out, std::uint8_t b) {
    if (b >= 0x20 && b < 0x7F) {
        const char c = static_cast<char>(b);
        putText(out, std::string_view(&c, 1));
        return;
    }
    out.append("<span class=\"by\">$");
    putHex2(out, b);
    out.append("</span>");
}

}  // namespace tapelist::html
