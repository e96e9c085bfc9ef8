/*
 * A C program built only from the installed header tapelist/opcodes.h and
 * the flags of "pkg-config tapelist-opcodes", as a user's program would be.
 * It prints the whole table in the form of tests/data/opcode_tables.golden
 * (opcode, length, clock states, KR580, Intel-style and MADL mnemonics,
 * tab-separated) and fails when a function writes past the size the header
 * gives, when the two clock-state functions disagree, or when an opcode
 * outside 0..255 gives anything but 0. Valid C and C++ alike.
 */
#include <stdio.h>
#include <string.h>

#include <tapelist/opcodes.h>

enum { kGuard = 0xA5, kSlack = 8 };

static int failures = 0;

static void complain(const char* what, int opcode) {
    fprintf(stderr, "opcode %d: %s\n", opcode, what);
    ++failures;
}

/* Calls one mnemonic function into a destination of exactly `size` bytes
   followed by guard bytes; prints the mnemonic. */
static void printMnemonic(TapelistMnemonicFunction function, int size, int opcode) {
    uint8_t dest[TAPELIST_MADL_TEXT_SIZE + kSlack];
    int i;
    memset(dest, kGuard, sizeof dest);
    function(opcode, dest);
    if (dest[0] >= size) complain("length byte past the destination", opcode);
    for (i = size; i < (int)sizeof dest; ++i)
        if (dest[i] != kGuard) complain("written past the destination", opcode);
    printf("\t%.*s", dest[0] < size ? (int)dest[0] : 0, (const char*)(dest + 1));
}

int main(void) {
    int opcode;
    for (opcode = 0; opcode <= 255; ++opcode) {
        if (Getkr580strTKT1(opcode) != Getkr580strTKT2(opcode))
            complain("Getkr580strTKT1 and Getkr580strTKT2 differ", opcode);
        printf("%02X\t%d\t%d", (unsigned)opcode, (int)Getkr580strBt(opcode),
               (int)Getkr580strTKT1(opcode));
        printMnemonic(GetStrKr580, TAPELIST_KR580_TEXT_SIZE, opcode);
        printMnemonic(GetStrTASM, TAPELIST_TASM_TEXT_SIZE, opcode);
        printMnemonic(GetStrMADL, TAPELIST_MADL_TEXT_SIZE, opcode);
        printf("\n");
    }

    {
        const int32_t outside[] = {-1, 256, INT32_MIN, INT32_MAX};
        size_t i;
        for (i = 0; i < sizeof outside / sizeof outside[0]; ++i) {
            uint8_t dest[TAPELIST_MADL_TEXT_SIZE];
            int32_t op = outside[i];
            if (Getkr580strBt(op) != 0 || Getkr580strTKT1(op) != 0 || Getkr580strTKT2(op) != 0)
                complain("a number other than 0 outside 0..255", (int)op);
            dest[0] = 1;
            GetStrKr580(op, dest);
            if (dest[0] != 0) complain("GetStrKr580: length other than 0 outside 0..255", (int)op);
            dest[0] = 1;
            GetStrTASM(op, dest);
            if (dest[0] != 0) complain("GetStrTASM: length other than 0 outside 0..255", (int)op);
            dest[0] = 1;
            GetStrMADL(op, dest);
            if (dest[0] != 0) complain("GetStrMADL: length other than 0 outside 0..255", (int)op);
        }
    }
    return failures == 0 ? 0 : 1;
}
