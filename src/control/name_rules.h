// Which names a control file may give an address: names the listing can
// write as labels and operands without FASM or the macro files reading
// them as anything else.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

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

// The characters of a name, for every byte: letters, digits and "_".
inline constexpr std::array<bool, 256> kNameCharacters = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    return table;
}();
inline bool isNameCharacter(char c) { return kNameCharacters[static_cast<unsigned char>(c)]; }

// nameProblem for a word already known to be 1 to kLongestName name
// characters, the first of them no digit: the reserved words and the
// listing's own label form. A reader that has looked at each character
// while finding the word's end needs only this.
std::optional<std::string> wordProblem(std::string_view word);

}  // namespace tapelist
