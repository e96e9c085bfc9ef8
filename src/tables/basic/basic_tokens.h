// The keyword tokens of the machine's BASIC: the bytes 80-FF that stand for
// a keyword in a stored program line, with the name the listing gives each
// as a FASM constant. Slots that the ROM's keyword table fills with
// placeholders, and the codes EE-FF, name no keyword.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tapelist::basic {

struct Token {
    std::string_view keyword;   // as LIST shows it: "PRINT", "TAB(", "+"; empty for no keyword
    std::string_view constant;  // the FASM constant of the token file: "tkPRINT", "tkTAB", "tkPLUS"
};

inline constexpr std::uint8_t kFirstToken = 0x80;

// Entry i is the token 80 + i.
extern const std::array<Token, 128> kTokens;

inline const Token& tokenOf(std::uint8_t byte) { return kTokens[byte - kFirstToken]; }

// The tokens whose text the line reader treats apart: after REM the rest of
// the line and after DATA the text up to the next ':' are characters.
inline constexpr std::uint8_t kRemToken = 0x8E;
inline constexpr std::uint8_t kDataToken = 0x83;

}  // namespace tapelist::basic
