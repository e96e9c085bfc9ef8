// The six functions through which another program reads the opcode tables.
// C linkage, exact names; they keep no state and never allocate, so they
// work at any time, from any thread, with or without a run.
#pragma once

#include <cstdint>

#if defined(_WIN32)
// Exported by tables/exports.def, which fixes the undecorated names and the
// ordinals; marking them dllexport as well would add the decorated names.
#define TAPELIST_EXPORT
#define TAPELIST_CALL __stdcall
#else
#define TAPELIST_EXPORT __attribute__((visibility("default")))
#define TAPELIST_CALL
#endif

extern "C" {

// Destination: a length byte and room for 10 characters.
TAPELIST_EXPORT void TAPELIST_CALL GetStrKr580(std::int32_t opcode, std::uint8_t* dest);
// Destination: a length byte and room for 14 characters.
TAPELIST_EXPORT void TAPELIST_CALL GetStrMADL(std::int32_t opcode, std::uint8_t* dest);
TAPELIST_EXPORT std::int32_t TAPELIST_CALL Getkr580strBt(std::int32_t opcode);
// Destination: a length byte and room for 14 characters.
TAPELIST_EXPORT void TAPELIST_CALL GetStrTASM(std::int32_t opcode, std::uint8_t* dest);
TAPELIST_EXPORT std::int32_t TAPELIST_CALL Getkr580strTKT1(std::int32_t opcode);
TAPELIST_EXPORT std::int32_t TAPELIST_CALL Getkr580strTKT2(std::int32_t opcode);

}
