#include "listing/name_echo.h"

#include <cstdint>
#include <cstring>

#include "platform/cp1251.h"
#include "platform/shown_name.h"

namespace tapelist {
namespace {

// Windows hands a program its arguments in the ANSI code page, so a name
// there is never UTF-8, even when its bytes happen to be valid UTF-8 (the
// Windows-1251 bytes of "Рі" read as UTF-8 are "г").
#if defined(_WIN32)
constexpr bool kNamesMayBeUtf8 = false;
#else
constexpr bool kNamesMayBeUtf8 = true;
#endif

bool isValidUtf8(std::string_view name) {
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < name.size())
        if (!cp1251::decodeUtf8(name, pos, cp)) return false;
    return true;
}

char echoedCharacter(char32_t cp) {
    int byte = platform::isControlCharacter(cp) ? '?' : cp1251::fromUnicode(cp);
    return static_cast<char>(byte < 0 ? '?' : byte);
}

void appendEchoedCharacter(LineText& text, char32_t cp) {
    const char c = echoedCharacter(cp);
    text.append(std::string_view(&c, 1));
}

// The next character of a control file's text at pos, "?" for a byte that
// is not UTF-8.
char32_t nextTextCharacter(std::string_view utf8, std::size_t& pos) {
    char32_t cp = 0;
    if (!cp1251::decodeUtf8(utf8, pos, cp)) {
        ++pos;
        cp = '?';
    }
    return cp;
}

}  // namespace

void appendEchoedText(LineText& text, std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size() && text.length < text.capacity()) appendEchoedCharacter(text, nextTextCharacter(utf8, pos));
}

std::size_t putEchoedText(char* const to, std::string_view utf8) {
    char* p = to;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // A run of printable ASCII echoes as it stands, in one piece.
        std::size_t plain = pos;
        while (utf8.size() - plain >= 8 && allPrintable(utf8.data() + plain)) plain += 8;
        while (plain < utf8.size() && utf8[plain] >= 0x20 && utf8[plain] < 0x7F) ++plain;
        if (plain > pos) std::memcpy(p, utf8.data() + pos, plain - pos);
        p += plain - pos;
        pos = plain;
        if (pos < utf8.size()) *p++ = echoedCharacter(nextTextCharacter(utf8, pos));
    }
    return static_cast<std::size_t>(p - to);
}

std::string echoedText(std::string_view utf8) {
    std::string text(utf8.size(), '\0');
    text.resize(putEchoedText(text.data(), utf8));
    return text;
}

void appendEchoedName(LineText& text, std::string_view name, std::size_t keepFree) {
    // Every echoed character is one byte.
    const std::size_t limit = keepFree < text.capacity() ? text.capacity() - keepFree : 0;
    if (kNamesMayBeUtf8 && isValidUtf8(name)) {
        std::size_t pos = 0;
        char32_t cp = 0;
        while (pos < name.size() && text.length < limit) {
            cp1251::decodeUtf8(name, pos, cp);
            appendEchoedCharacter(text, cp);
        }
    } else {
        for (char c : name) {
            if (text.length >= limit) break;
            char shown = platform::isControlCharacter(static_cast<unsigned char>(c)) ? '?' : c;
            text.append(std::string_view(&shown, 1));
        }
    }
}

}  // namespace tapelist
