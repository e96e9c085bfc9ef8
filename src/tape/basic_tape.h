// BASIC tapes: a 16-byte header (the signature, the type byte, a 6-byte
// name) and then the program, with no start, end or run words. Type D3 is
// a program saved with CSAVE, the memory image of its lines from 1723 on;
// type EA a program saved as text with SAVE (lines ending with 0D 0A, 1A at
// the end).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "tape/lvt_reader.h"

namespace tapelist {

inline constexpr std::uint8_t kBasicType = 0xD3;
inline constexpr std::uint8_t kBasicTextType = 0xEA;
inline constexpr std::size_t kBasicHeaderSize = 16;
inline constexpr std::size_t kBasicNameOffset = 10;
// Where BASIC programs always start in memory.
inline constexpr Address kBasicProgramStart = 0x1723;

enum class BasicTapeKind { tokenised, text };

// The kind of BASIC tape the file holds: the signature and the type byte D3
// or EA; nothing for any other file. The name and program may be cut short.
std::optional<BasicTapeKind> basicTapeKind(const FileBuffer& buffer);

}  // namespace tapelist
