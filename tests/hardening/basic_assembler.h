// The test's own assembler for what a BASIC listing may hold, so that the
// fuzz target and the hostile-input tests can check a listing's bytes
// without running FASM: comment lines, "include 'BasicPK01.asm'",
// "org $1723", "Name:" labels, and DB and DW statements of items in either
// dialect ("DB tkPRINT, 'A''B', $00", "DW(Line20), (10);"). Items are
// quoted texts (DB only), $hex and decimal numbers, labels and the
// constants of the token file. Anything else is an error, so a listing the
// assembler takes is one FASM reads the same way.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tapelist::testing {

struct BasicAssembly {
    std::string error;  // empty when the listing assembled
    std::vector<std::uint8_t> bytes;
};

// The constants "name = $XX" of a token file's text.
std::map<std::string, int> tokenConstants(std::string_view tokenFileText);

// The constants of the shipped macros/BasicPK01.asm, read once.
const std::map<std::string, int>& shippedTokenConstants();

BasicAssembly assembleBasicListing(std::string_view listing, const std::map<std::string, int>& constants);

}  // namespace tapelist::testing
