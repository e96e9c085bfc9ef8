// The algebraic dialect of tapelist-alg: its texts and the fixed line
// texts made from them. A file of its own, so that each program links (and
// makes before main) only its own dialect.
#include "listing/dialects.h"

#include "tables/table_exports.h"

namespace tapelist {

extern const FixedLineTexts kMadlTexts;

const ListingDialect kMadlDialect{
    .mnemonic = GetStrMADL,
    .oneByteTail = ";",
    .byteOperandHead = "(",
    .operandTail = ");",
    .labelFormSuffixed = "_l(L",
    .labelFormPlain = "(L",
    .wordFormSuffixed = "_w($",
    .wordFormPlain = "($",
    .dataHead = "DB($",
    .dataTail = ");",
    .macroFile = "MacroMADL.asm",
    .algebraic = true,
    .includeLine = "include 'MacroMADL.asm'\r\n",
    .byteListHead = "DB(",
    .wordListHead = "DW(",
    .listSeparator = "), (",
    .listTail = ");",
    .textHead = "DB '",
    .textTail = "';",
    .itemOpen = "(",
    .itemClose = ")",
    .statementTail = ";",
    .fixed = &kMadlTexts,
};

// Made before main from the opcode table, which is built at compile time.
const FixedLineTexts kMadlTexts = makeFixedLineTexts(kMadlDialect);

}  // namespace tapelist
