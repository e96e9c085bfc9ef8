// BASIC tapes for the tests: the fixtures of tests/data/basic, tapes made
// from program bytes, the bad programs every suite checks, and the test's
// own reader of the type-D3 format, which follows the links as the
// machine's CLOAD needs them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tapelist::testing {

// The fixtures in tests/data/basic: NAME.asm assembles to NAME.lvt.
inline const char* const kBasicFixtures[] = {"every_token", "strings", "rem_data", "broken_links", "text"};

// A type-D3 tape of the program bytes, the name "PROG  " before them.
std::vector<std::uint8_t> basicTape(const std::vector<std::uint8_t>& program);

// A stored line: link, number (little-endian), the text, 00.
std::vector<std::uint8_t> basicLine(std::uint16_t link, std::uint16_t number, const std::vector<std::uint8_t>& text);

// A program that does not read as lines to its end link (or reads so, with
// bytes that are not what they should be), and the warnings of a run of
// tapelist-std on it as "prog.lvt", after the program name and file.
struct BadBasicCase {
    const char* label;
    std::vector<std::uint8_t> tape;
    std::vector<std::string> warnings;  // each after "tapelist-std: 'prog.lvt': "
};
std::vector<BadBasicCase> badBasicCases();

struct DecodedLine {
    std::uint16_t number = 0;
    std::vector<std::uint8_t> text;  // without the closing 00
    bool operator==(const DecodedLine&) const = default;
};

// The lines of a type-D3 tape, followed from 1723 by their links: each
// link must be the address right after its line's 00. fault says where
// that first fails ("" when the lines lead to the end link 0000).
struct DecodedProgram {
    std::vector<DecodedLine> lines;
    std::string fault;
};
DecodedProgram decodeBasicTape(const std::vector<std::uint8_t>& tape);

}  // namespace tapelist::testing
