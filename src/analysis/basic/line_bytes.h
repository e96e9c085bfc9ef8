// What each byte of a stored BASIC line's text is: a keyword token or a
// character. A byte 80-FF is a token, except inside quotes, after REM (the
// rest of the line) and in DATA up to the next ':' outside quotes, where
// every byte is a character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "tables/basic/basic_tokens.h"

namespace tapelist::basic {

// Calls visit(i, byte, isToken) for each byte of the text, in order.
template <class Visit>
void walkLineText(std::span<const std::uint8_t> text, Visit&& visit) {
    bool inQuotes = false, inRem = false, inData = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint8_t b = text[i];
        bool isToken = false;
        if (inRem) {
        } else if (inQuotes) {
            inQuotes = b != '"';
        } else if (b == '"') {
            inQuotes = true;
        } else if (inData) {
            inData = b != ':';
        } else if (b >= kFirstToken) {
            isToken = true;
            inRem = b == kRemToken;
            inData = b == kDataToken;
        }
        visit(i, b, isToken);
    }
}

// Whether the token byte names a keyword.
inline bool isKeyword(std::uint8_t token) { return !tokenOf(token).keyword.empty(); }

}  // namespace tapelist::basic
