/*
 * Writes text into a page in runs: characters that need no change stay in the source until one
 * that does is met, and the run before it is then appended in one piece. Windows-1251 text takes
 * the same way for its ASCII runs, while its upper half is encoded as UTF-8 here.
 */
#include "listing/html/html_text.h"

#include "listing/screen_text.h"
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
            // A valid sequence is stepped over whole and stays in the run. An invalid one costs a
            // single byte, so reading resumes at the very next byte.
            if (cp1251::decodeUtf8(text, pos, cp)) {
                i = pos;
                continue;
            }
            replacement = "?";
        } else {
            ++i;
            continue;
        }
        // The run goes out before the replacement to keep the order, and the next run starts after
        // the replaced byte.
        flush(i);
        out.append(replacement);
        i = next;
        plain = next;
    }
    flush(text.size());
}

void putListingText(OutputBuffer& out, std::string_view cp1251Text) {
    std::size_t plain = 0;
    for (std::size_t i = 0; i < cp1251Text.size(); ++i) {
        const std::uint8_t b = static_cast<std::uint8_t>(cp1251Text[i]);
        if (b < 0x80) continue;
        putText(out, cp1251Text.substr(plain, i - plain));
        const char32_t cp = cp1251::toUnicode(b);
        char utf8[3];
        std::size_t n = 0;
        // A zero code point marks a byte with no character.
        if (cp == 0) {
            utf8[n++] = '?';
        } else if (cp < 0x800) {
            // For example, U+0410 becomes D0 90.
            utf8[n++] = static_cast<char>(0xC0 | (cp >> 6));
            utf8[n++] = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            // For example, U+2116 becomes E2 84 96. Three bytes are enough, as Windows-1251 has no
            // character above U+FFFF.
            utf8[n++] = static_cast<char>(0xE0 | (cp >> 12));
            utf8[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8[n++] = static_cast<char>(0x80 | (cp & 0x3F));
        }
        out.append(std::string_view(utf8, n));
        plain = i + 1;
    }
    putText(out, cp1251Text.substr(plain));
}

void putReadableByte(OutputBuffer& out, std::uint8_t b, bool screen) {
    if (screen && b >= 0x60 && b < 0x7F) {
        const char c = static_cast<char>(b);
        LineText reading;  // in Windows-1251
        appendScreenReading(reading, std::string_view(&c, 1));
        putListingText(out, reading.view());
        return;
    }
    if (isPrintable(b)) {
        const char c = static_cast<char>(b);
        putText(out, std::string_view(&c, 1));
        return;
    }
    out.append("<span class=\"by\">$");
    putHex2(out, b);
    out.append("</span>");
}

}  // namespace tapelist::html
