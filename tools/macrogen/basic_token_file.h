// The token file of the BASIC listings, BasicPK01.asm: one FASM constant
// for each keyword token, from the token table.
#pragma once

#include <string>

namespace tapelist::macrogen {

std::string writeBasicTokenFile();

}  // namespace tapelist::macrogen
