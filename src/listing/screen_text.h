// The PK-01 screen's character set (KOI-7 N2) as the listing writes it, and
// the rule that tells a run of printable bytes that reads as words from
// bytes that only happen to be printable.
#pragma once

#include <cstdint>
#include <string_view>

#include "listing/line_text.h"
#include "tables/printable_text.h"

namespace tapelist {

// isPrintable (tables/printable_text.h): 0x20..0x7E, the bytes the screen
// shows as characters and FASM takes in a quoted string.

// The letters of the screen: Latin capitals 0x41..0x5A and the Cyrillic
// capitals 0x60..0x7E.
inline bool isScreenLetter(std::uint8_t b) { return (b >= 0x41 && b <= 0x5A) || (b >= 0x60 && b <= 0x7E); }

// Whether the bytes would show on the screen differently from their ASCII
// reading: whether one of them lies in 0x60..0x7E.
bool hasCyrillic(std::string_view printable);

// Whether a run of printable bytes looks like words: at least two thirds
// of it letters, digits and spaces, three letters in a row
// somewhere, and, without a space, at least six bytes long.
bool looksLikeWords(std::string_view printable);

// Whether some run of printable bytes at the start of `bytes` (those up to
// the first that is not printable, or a part of them from the first) may
// look like words: false when none of them does, which most bytes show
// after a look at a few of them; true when it cannot tell within 64 bytes.
bool mayStartWords(std::string_view bytes);

// The bytes as the screen shows them, in Windows-1251: 0x60..0x7E as the
// Cyrillic capitals Ю А Б Ц ... Щ Ч, the others as themselves.
void appendScreenReading(LineText& text, std::string_view printable);

}  // namespace tapelist
