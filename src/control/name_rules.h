// Which names a control file may give an address: names the listing can
// write as labels and operands without FASM or the macro files reading
// them as anything else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "control/name_characters.h"

namespace tapelist {

// Nothing when the name is allowed; otherwise the reason, to follow the
// quoted name: "'Mvi' is a mnemonic".
//   - a FASM identifier: letters, digits and "_", not starting with a digit,
//     at most 64 characters;
//   - not, in any case, a mnemonic or macro name of either dialect, a FASM
//     directive, operator or register name, Begin_, end_ or START;
//   - not of the form L + four hexadecimal digits (the listing's own labels).
std::optional<std::string> nameProblem(std::string_view name);

inline constexpr std::size_t kLongestName = 64;

// nameProblem for a word already known to be 1 to kLongestName name
// characters, the first of them no digit: the reserved words and the
// listing's own label form. A reader that has looked at each character
// while finding the word's end needs only this.
std::optional<std::string> wordProblem(std::string_view word);
// Whether wordProblem may find something in such a word: false for most
// names, at the cost of a look at their first two characters and length.
bool mayBeRefusedWord(std::string_view word);

}  // namespace tapelist
