// The input file name as the listing's first comment line shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "listing/line_text.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TAPELIST_ECHO_SSE2 1
#endif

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
// The same echo written at `to`, which has room for utf8.size() bytes (an
// echo is never longer than its text); returns the echo's length.
std::size_t putEchoedText(char* to, std::string_view utf8);

// Of the bytes of a word, nonzero unless all are printable ASCII, 20 to
// 7E: none has its high bit, and adding 60 sets it in each (20 and up)
// while adding 01 sets it in none (7F); below 80 no sum carries into the
// next byte, and a byte of 80 or more makes the whole nonzero by itself.
template <class Word>
inline Word unprintableBitsOf(Word v) {
    constexpr Word kOnes = static_cast<Word>(~Word{0}) / 0xFF;
    return (v | ~(v + kOnes * 0x60) | (v + kOnes)) & (kOnes * 0x80);
}

// The same for the eight bytes at bytes.
inline std::uint64_t unprintableBits(const char* bytes) {
    std::uint64_t v;
    std::memcpy(&v, bytes, 8);
    return unprintableBitsOf(v);
}

// The same for four bytes in a word (in either order).
inline std::uint32_t unprintableBits4(std::uint32_t v) { return unprintableBitsOf(v); }

// Whether the eight bytes at bytes are all printable ASCII.
inline bool allPrintable(const char* bytes) { return unprintableBits(bytes) == 0; }

// Whether the text echoes as it stands: every byte printable ASCII, 20 to
// 7E, looked at 64 bytes at a time with SSE2 where the machine has it,
// then 32 and eight at a time while as many are left. Then the echo is the
// text itself.
inline bool echoesAsItStands(std::string_view utf8) {
    std::size_t at = 0;
#if defined(TAPELIST_ECHO_SSE2)
    // As signed bytes, 80 and up are below 20 as well.
    const __m128i lowest = _mm_set1_epi8(0x20);
    const __m128i del = _mm_set1_epi8(0x7F);
    for (; utf8.size() - at >= 64; at += 64) {
        __m128i unprintable = _mm_setzero_si128();
        for (std::size_t part = 0; part < 64; part += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(utf8.data() + at + part));
            unprintable = _mm_or_si128(unprintable, _mm_or_si128(_mm_cmpgt_epi8(lowest, v), _mm_cmpeq_epi8(v, del)));
        }
        if (_mm_movemask_epi8(unprintable) != 0) return false;
    }
#endif
    while (utf8.size() - at >= 8) {
        const char* const bytes = utf8.data() + at;
        if (utf8.size() - at >= 32) {
            if ((unprintableBits(bytes) | unprintableBits(bytes + 8) | unprintableBits(bytes + 16) |
                 unprintableBits(bytes + 24)) != 0)
                return false;
            at += 32;
            continue;
        }
        if (!allPrintable(bytes)) return false;
        at += 8;
    }
    for (; at < utf8.size(); ++at)
        if (utf8[at] < 0x20 || utf8[at] >= 0x7F) return false;
    return true;
}

}  // namespace tapelist
