// Copies of short texts, which most texts of a listing line and of a
// control file are: a few bytes, copied without a call.
#pragma once

#include <cstddef>
#include <cstring>

namespace tapelist {

// The copy of 16 bytes or more, out of line: inlined into a caller that
// copies a short constant text, the compiler would take it for a read past
// the text's end and warn.
[[gnu::noinline]] inline void copyLong(char* to, const char* from, std::size_t n) { std::memcpy(to, from, n); }

// Copies n bytes: a text of a listing line or a control file is mostly a
// few characters, which two overlapping fixed-size moves copy without a call.
inline void copyShort(char* to, const char* from, std::size_t n) {
    if (n >= 16) {
        copyLong(to, from, n);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

}  // namespace tapelist
