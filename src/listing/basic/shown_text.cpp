/*
 * Each byte becomes a keyword, one Windows-1251 character or a hexadecimal mark, appended to the
 * caller's string.
 */
#include "listing/basic/shown_text.h"

#include "analysis/basic/line_bytes.h"
#include "listing/line_text.h"
#include "tables/koi7.h"

namespace tapelist::basic {
namespace {

void appendByteMark(std::string& text, std::uint8_t byte) {
    // The two zeros hold the places of the digits; there is no terminator, so sizeof gives exactly
    // the five characters.
    char mark[5] = {'{', '$', 0, 0, '}'};
    putHex2(mark + 2, byte);
    text.append(mark, sizeof mark);
}

}  // namespace

void appendShownCharacter(std::string& text, std::uint8_t byte) {
    if (koi7::isShown(byte))
        text.push_back(koi7::toCp1251(byte));
    else
        appendByteMark(text, byte);
}

void appendShownLineText(std::string& text, std::span<const std::uint8_t> lineText) {
    walkLineText(lineText, [&](std::size_t, std::uint8_t b, bool isToken) {
        // A token byte without a keyword falls through to the character or mark form.
        if (isToken && isKeyword(b))
            text.append(tokenOf(b).keyword);
        else
            appendShownCharacter(text, b);
    });
}

}  // namespace tapelist::basic
