// Printable ASCII as the text switch lists it: the bytes it takes, and the
// shortest run it lists as text outside a text range (a run that looks like
// words, see listing/screen_text.h, is never shorter).
#pragma once

#include <cstdint>

namespace tapelist {

constexpr bool isPrintable(std::uint8_t b) { return b >= 0x20 && b <= 0x7E; }

inline constexpr std::int32_t kShortestTextRun = 4;

}  // namespace tapelist
