// The characters a name is made of (letters, digits and "_"), and the run
// of them at a place of a text, found sixteen bytes at a time where the
// machine has SSE2: a control file's names are read without a look at each
// character on its own.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TAPELIST_NAME_CHARACTERS_SSE2 1
#endif

namespace tapelist {

inline constexpr std::array<bool, 256> kNameCharacters = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    return table;
}();

inline bool isNameCharacter(char c) { return kNameCharacters[static_cast<unsigned char>(c)]; }

// How many name characters follow from `from` on; the bytes before
// `readable` may be read, those after it are not.
inline std::size_t nameCharactersFrom(const char* from, const char* readable) {
    const char* at = from;
#if defined(TAPELIST_NAME_CHARACTERS_SSE2)
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i lower = _mm_set1_epi8(0x20);
    const __m128i a = _mm_set1_epi8('a');
    const __m128i z = _mm_set1_epi8(25);
    const __m128i underscore = _mm_set1_epi8('_');
    while (readable - at >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // A byte b is in a range of n + 1 from low when b - low, unsigned, is at most n.
        const __m128i digit = _mm_sub_epi8(v, zero);
        const __m128i letter = _mm_sub_epi8(_mm_or_si128(v, lower), a);
        const __m128i name = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(digit, nine), digit),
                                                       _mm_cmpeq_epi8(_mm_min_epu8(letter, z), letter)),
                                          _mm_cmpeq_epi8(v, underscore));
        const unsigned others = ~static_cast<unsigned>(_mm_movemask_epi8(name)) & 0xFFFFu;
        if (others != 0) return static_cast<std::size_t>(at - from) + static_cast<std::size_t>(std::countr_zero(others));
        at += 16;
    }
#endif
    while (at != readable && isNameCharacter(*at)) ++at;
    return static_cast<std::size_t>(at - from);
}

}  // namespace tapelist
