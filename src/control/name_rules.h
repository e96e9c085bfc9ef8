// Which names a control file may give an address: names the listing can
// write as labels and operands without FASM or the macro files reading
// them as anything else.
#pragma once

#include <array>
#include <cstdint>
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

// The first two characters and the lengths of the words wordProblem
// refuses (in any case): a word of another shape is none of them and needs
// no search, and most names are told apart by that look alone.
class RefusedWordShapes {
public:
    // Whether wordProblem may find something in word, a word as it takes.
    bool mayRefuse(std::string_view word) const { return (bits_[slot(word)] >> (word.size() - 1) & 1) != 0; }
    // A word refused, of 1 to kLongestName name characters.
    void add(std::string_view word);

private:
    // 0 for no character or one that is not in a name, then _, digits,
    // letters (either case).
    static constexpr std::array<std::uint8_t, 256> kCodeOf = [] {
        std::array<std::uint8_t, 256> codes{};
        codes['_'] = 1;
        for (int c = '0'; c <= '9'; ++c) codes[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - '0' + 2);
        for (int c = 'a'; c <= 'z'; ++c) codes[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'a' + 12);
        for (int c = 'A'; c <= 'Z'; ++c) codes[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'A' + 12);
        return codes;
    }();
    static constexpr std::size_t kCodes = 38;
    static std::size_t code(char c) { return kCodeOf[static_cast<unsigned char>(c)]; }
    static std::size_t slot(std::string_view word) {
        return code(word[0]) * kCodes + (word.size() > 1 ? code(word[1]) : 0);
    }
    std::array<std::uint64_t, kCodes * kCodes> bits_{};
};

// The shapes of every word refused, made once from the same tables the
// searches read.
const RefusedWordShapes& refusedWordShapes();

}  // namespace tapelist
