// The input file name as the listing's first comment line shows it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "listing/line_text.h"

namespace tapelist {

// A valid UTF-8 name with non-ASCII characters is converted to Windows-1251
// ("?" for a character the code page lacks); any other name, and every name
// on Windows, is taken as its bytes. Control bytes (below 0x20, and 0x7F)
// become "?", so that no name can end the comment or stop the assembler
// reading the source. The echo is cut after whole characters so that at
// least `keepFree` bytes of the text stay free for what closes the line.
void appendEchoedName(LineText& text, std::string_view name, std::size_t keepFree);

// A text of a control file (UTF-8 or ASCII on every platform) as
// Windows-1251: "?" for a character the code page lacks, for a control
// byte and for a byte that is not UTF-8.
void appendEchoedText(LineText& text, std::string_view utf8);
// The same echo of the whole text, however long: one byte a character.
std::string echoedText(std::string_view utf8);

}  // namespace tapelist
