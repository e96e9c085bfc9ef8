// Loads each program given with LoadLibraryA, the way another Windows
// program would, and calls its six table functions, found by name and by
// ordinal, for all 256 opcodes against the golden opcode list.
//
//   load_exports GOLDEN PROGRAM.exe...
//
// Prints one line per program and every difference; exit status 0 when
// everything matched.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "opcode_golden.h"

#include <tapelist/opcodes.h>

namespace {

// The pointer types of the public header, with its calling convention.
using MnemonicFunction = TapelistMnemonicFunction;
using IntegerFunction = TapelistNumberFunction;

using GoldenEntry = tapelist::golden::OpcodeEntry;

class Checker {
public:
    explicit Checker(std::string program) : program_(std::move(program)) {}

    void expect(bool ok, const std::string& what) {
        if (ok) return;
        ++failures_;
        if (failures_ <= 20) std::printf("%s: %s\n", program_.c_str(), what.c_str());
    }
    int failures() const { return failures_; }

private:
    std::string program_;
    int failures_ = 0;
};

std::string describe(const char* function, const char* how, int opcode) {
    char text[96];
    std::snprintf(text, sizeof text, "%s (by %s), opcode %02X", function, how, opcode);
    return text;
}

constexpr std::uint8_t kUntouched = 0xA5;

// Calls a mnemonic function on a destination filled with a marker: the
// length byte and the characters must be the entry's, everything past them
// as it was.
void checkMnemonic(Checker& check, MnemonicFunction function, const char* name, const char* how,
                   int opcode, const std::string& expected) {
    std::uint8_t dest[32];
    std::memset(dest, kUntouched, sizeof dest);
    function(opcode, dest);
    const std::string where = describe(name, how, opcode);
    std::string got(reinterpret_cast<const char*>(dest + 1), dest[0] < 31 ? dest[0] : 31);
    check.expect(dest[0] == expected.size() && got == expected,
                 where + ": got '" + got + "', expected '" + expected + "'");
    for (std::size_t i = 1 + expected.size(); i < sizeof dest; ++i)
        check.expect(dest[i] == kUntouched, where + ": wrote past the text");
}

// GetProcAddress gives every function one type; void(*)() is the neutral
// step between it and the real one.
template <typename Function>
Function as(FARPROC found) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

struct Export {
    const char* name;
    WORD ordinal;
};

constexpr Export kExports[] = {{"GetStrKr580", 1},   {"GetStrMADL", 2},
                               {"Getkr580strBt", 3}, {"GetStrTASM", 4},
                               {"Getkr580strTKT1", 5}, {"Getkr580strTKT2", 6}};

// The function found by ordinal must be the one found by name, and lie in
// the loaded image.
FARPROC findExport(Checker& check, HMODULE module, const Export& wanted, bool byOrdinal) {
    FARPROC byName = ::GetProcAddress(module, wanted.name);
    FARPROC byNumber = ::GetProcAddress(module, MAKEINTRESOURCEA(wanted.ordinal));
    check.expect(byName != nullptr, std::string("no export named ") + wanted.name);
    check.expect(byNumber == byName,
                 std::string("ordinal ") + std::to_string(wanted.ordinal) + " is not " + wanted.name);
    return byOrdinal ? byNumber : byName;
}

void checkTables(Checker& check, HMODULE module, const std::vector<GoldenEntry>& golden,
                 bool byOrdinal) {
    const char* how = byOrdinal ? "ordinal" : "name";
    FARPROC found[6];
    for (int i = 0; i < 6; ++i) found[i] = findExport(check, module, kExports[i], byOrdinal);
    for (FARPROC f : found)
        if (f == nullptr) return;
    auto kr580 = as<MnemonicFunction>(found[0]);
    auto madl = as<MnemonicFunction>(found[1]);
    auto length = as<IntegerFunction>(found[2]);
    auto tasm = as<MnemonicFunction>(found[3]);
    auto cycles1 = as<IntegerFunction>(found[4]);
    auto cycles2 = as<IntegerFunction>(found[5]);

    for (int opcode = 0; opcode < 256; ++opcode) {
        const GoldenEntry& entry = golden[static_cast<std::size_t>(opcode)];
        checkMnemonic(check, kr580, "GetStrKr580", how, opcode, entry.kr580);
        checkMnemonic(check, madl, "GetStrMADL", how, opcode, entry.madl);
        checkMnemonic(check, tasm, "GetStrTASM", how, opcode, entry.tasm);
        check.expect(length(opcode) == entry.length, describe("Getkr580strBt", how, opcode));
        check.expect(cycles1(opcode) == entry.cycles, describe("Getkr580strTKT1", how, opcode));
        check.expect(cycles2(opcode) == entry.cycles, describe("Getkr580strTKT2", how, opcode));
    }
}

// The image must lie where it was linked to: loaded as a library, an .exe
// is not necessarily relocated.
void checkImageBase(Checker& check, HMODULE module) {
    auto base = reinterpret_cast<const unsigned char*>(module);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    check.expect(nt->OptionalHeader.ImageBase == reinterpret_cast<std::uintptr_t>(module),
                 "loaded away from its image base");
    check.expect((nt->FileHeader.Characteristics & IMAGE_FILE_DLL) == 0, "is not an .exe");
}

int checkProgram(const char* path, const std::vector<GoldenEntry>& golden) {
    Checker check(path);
    HMODULE module = ::LoadLibraryA(path);
    check.expect(module != nullptr, "LoadLibraryA failed, error " + std::to_string(::GetLastError()));
    if (module == nullptr) return 1;
    checkImageBase(check, module);
    checkTables(check, module, golden, false);
    checkTables(check, module, golden, true);
    std::printf("%s: %s, %d difference(s)\n", path, check.failures() == 0 ? "ok" : "FAILED",
                check.failures());
    return check.failures() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::printf("usage: load_exports GOLDEN PROGRAM.exe...\n");
        return 2;
    }
    const std::vector<GoldenEntry> golden = tapelist::golden::readOpcodeList(argv[1]);
    if (golden.size() != 256) {
        std::printf("%s: %zu good lines, expected 256\n", argv[1], golden.size());
        return 2;
    }
    // All programs stay loaded together, as in a caller that uses both.
    int status = 0;
    for (int i = 2; i < argc; ++i) status |= checkProgram(argv[i], golden);
    std::fflush(stdout);
    return status;
}
