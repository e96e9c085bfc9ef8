/*
 * tapelist/opcodes.h: the six functions that read tapelist's table of the
 * 256 KR580 (Intel 8080) opcodes.
 *
 * On Linux they are in libtapelist-opcodes.so (pkg-config tapelist-opcodes)
 * and in the dynamic symbol tables of tapelist-std and tapelist-alg. On
 * Windows tapelist-std.exe and tapelist-alg.exe export them by name and by
 * ordinal (1 to 6, in the order below); a program loads the .exe with
 * LoadLibraryA and takes them with GetProcAddress, through the pointer
 * types at the end of this file.
 *
 * Calling convention: the platform's C convention on Linux (System V);
 * __stdcall on Windows (arguments pushed right to left, removed by the
 * function). TAPELIST_OPCODES_CALL stands for it.
 *
 * The functions keep no state, allocate nothing and call nothing, so they
 * may be called at any time and from any thread. An opcode outside 0..255
 * gives length 0, or the result 0.
 *
 * A mnemonic comes as a length byte followed by that many characters, with
 * no terminating zero; the destination's bytes past the new length stay as
 * they were. The destination must hold the number of bytes given by its
 * TAPELIST_..._SIZE.
 */
#ifndef TAPELIST_OPCODES_H
#define TAPELIST_OPCODES_H

#include <stdint.h>

#if defined(_WIN32)
#define TAPELIST_OPCODES_CALL __stdcall
#else
#define TAPELIST_OPCODES_CALL
#endif

/* Destination sizes, the length byte included. */
#define TAPELIST_KR580_TEXT_SIZE 11 /* GetStrKr580: up to 10 characters */
#define TAPELIST_MADL_TEXT_SIZE 15  /* GetStrMADL: up to 14 characters */
#define TAPELIST_TASM_TEXT_SIZE 15  /* GetStrTASM: up to 14 characters */

#ifdef __cplusplus
extern "C" {
#endif

/* The mnemonic with its registers joined on, one word: "LxiBC". */
void TAPELIST_OPCODES_CALL GetStrKr580(int32_t opcode, uint8_t* dest);
/* The algebraic (MADL) mnemonic: "BCr". */
void TAPELIST_OPCODES_CALL GetStrMADL(int32_t opcode, uint8_t* dest);
/* The instruction's length in bytes, opcode included: 1, 2 or 3. */
int32_t TAPELIST_OPCODES_CALL Getkr580strBt(int32_t opcode);
/* The Intel-style mnemonic with its register operands: "Lxi B,". */
void TAPELIST_OPCODES_CALL GetStrTASM(int32_t opcode, uint8_t* dest);
/* The clock states; for a conditional call or return, those when the
   condition is met. Getkr580strTKT2 gives the same count. */
int32_t TAPELIST_OPCODES_CALL Getkr580strTKT1(int32_t opcode);
int32_t TAPELIST_OPCODES_CALL Getkr580strTKT2(int32_t opcode);

/* The same functions as pointer types, for dlsym and GetProcAddress. */
typedef void(TAPELIST_OPCODES_CALL* TapelistMnemonicFunction)(int32_t opcode, uint8_t* dest);
typedef int32_t(TAPELIST_OPCODES_CALL* TapelistNumberFunction)(int32_t opcode);

#ifdef __cplusplus
}
#endif

#endif /* TAPELIST_OPCODES_H */
