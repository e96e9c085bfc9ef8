// BASIC text as the machine shows it, for the listing's comments, in
// Windows-1251: KOI-7 letters as Cyrillic, keyword tokens as their
// keywords, and any byte the screen does not show as a character (a
// control byte, a byte above 7E that is no keyword) as "{$0D}".
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tapelist::basic {

// A character byte of a text.
void appendShownCharacter(std::string& text, std::uint8_t byte);

// A stored line's tokenised text, as LIST shows it after the line number.
void appendShownLineText(std::string& text, std::span<const std::uint8_t> lineText);

}  // namespace tapelist::basic
