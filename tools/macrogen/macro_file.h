// The text of a macro file: one FASM macro per macro name, which picks the
// case whose pattern its operand text matches and stops FASM with an error
// when none does.
#pragma once

#include <string>
#include <vector>

#include "macro_cases.h"

namespace tapelist::macrogen {

// title names the dialect in the file's opening comment. Throws
// std::runtime_error when a case uses one of the macro file's own names,
// or when two names would share a spelling (see collectSpellings).
std::string writeMacroFile(const std::string& title, const std::vector<MacroCase>& cases);

}  // namespace tapelist::macrogen
