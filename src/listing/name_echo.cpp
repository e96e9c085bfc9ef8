#include "listing/name_echo.h"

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

void appendEchoedCharacter(LineText& text, char32_t cp) {
    int byte = platform::isControlCharacter(cp) ? '?' : cp1251::fromUnicode(cp);
    char c = static_cast<char>(byte < 0 ? '?' : byte);
    text.append(std::string_view(&c, 1));
}

}  // namespace

void appendEchoedText(LineText& text, std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size() && text.length < text.capacity()) {
        char32_t cp = 0;
        if (!cp1251::decodeUtf8(utf8, pos, cp)) {
            ++pos;
            cp = '?';
        }
        appendEchoedCharacter(text, cp);
    }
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
