// The Intel-style dialect of tapelist-std: its texts and the fixed line
// texts made from them. A file of its own, so that each program links (and
// makes before main) only its own dialect.
#include "listing/dialects.h"

#include "tables/table_exports.h"

namespace tapelist {

extern const FixedLineTexts kKr580Texts;

const ListingDialect kKr580Dialect{
    .mnemonic = GetStrTASM,
    .oneByteTail = "",
    .byteOperandHead = " ",
    .operandTail = "",
    .labelFormSuffixed = "_l L",
    .labelFormPlain = " L",
    .wordFormSuffixed = "_w $",
    .wordFormPlain = " $",
    .dataHead = "DB $",
    .dataTail = "",
    .macroFile = "MacroKR580.asm",
    .algebraic = false,
    .includeLine = "include 'MacroKR580.asm'\r\n",
    .byteListHead = "DB ",
    .wordListHead = "DW ",
    .listSeparator = ", ",
    .listTail = "",
    .textHead = "DB '",
    .textTail = "'",
    .itemOpen = "",
    .itemClose = "",
    .statementTail = "",
    .fixed = &kKr580Texts,
};

// Made before main from the opcode table, which is built at compile time.
const FixedLineTexts kKr580Texts = makeFixedLineTexts(kKr580Dialect);

}  // namespace tapelist
