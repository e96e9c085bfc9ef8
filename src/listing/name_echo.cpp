#include "listing/name_echo.h"

#include "listing/cp1251.h"

namespace tapelist {
namespace {

bool isValidUtf8(std::string_view name) {
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < name.size())
        if (!cp1251::decodeUtf8(name, pos, cp)) return false;
    return true;
}

void appendEchoedCharacter(LineText& text, char32_t cp) {
    int byte = cp < 0x20 || cp == 0x7F ? '?' : cp1251::fromUnicode(cp);
    char c = static_cast<char>(byte < 0 ? '?' : byte);
    text.append(std::string_view(&c, 1));
}

}  // namespace

void appendEchoedName(LineText& text, std::string_view name) {
    if (isValidUtf8(name)) {
        std::size_t pos = 0;
        char32_t cp = 0;
        while (pos < name.size() && text.length < text.capacity()) {
            cp1251::decodeUtf8(name, pos, cp);
            appendEchoedCharacter(text, cp);
        }
    } else {
        for (char c : name) {
            auto byte = static_cast<unsigned char>(c);
            char shown = byte < 0x20 || byte == 0x7F ? '?' : c;
            text.append(std::string_view(&shown, 1));
        }
    }
}

}  // namespace tapelist
