// Which names a control file may give an address: names the listing can
// write as labels and operands without FASM or the macro files reading
// them as anything else.
#pragma once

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

}  // namespace tapelist
