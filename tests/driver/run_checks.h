// What the end-to-end driver tests share: the two programs, their messages,
// small tapes, and reading back what a run left on disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "golden.h"
#include "listing/dialects.h"
#include "program_runner.h"
#include "tape_builder.h"

namespace tapelist::testing {

// The two input-error sentences as the programs show them: UTF-8 lines.
inline const std::string kNoInputMessage = "Не вказано файл у командному рядку.\n";
inline const std::string kFormatMessage = "Формат не є LVT-форматом.\n";

struct ProgramUnderTest {
    const char* name;  // as it names itself in failure lines
    std::string (*path)();
    const ListingDialect& dialect;
};

inline const ProgramUnderTest kBothPrograms[] = {{"tapelist-std", stdProgram, kKr580Dialect},
                                                 {"tapelist-alg", algProgram, kMadlDialect}};

// The failure line of a program: "tapelist-std: cannot read 'x': reason".
inline std::string failureLine(const ProgramUnderTest& program, const std::string& what) {
    return std::string(program.name) + ": " + what + "\n";
}

inline std::string fileText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readBytes(path);
    return {bytes.begin(), bytes.end()};
}

inline void writeText(const std::string& path, const std::string& text) {
    writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The 36-byte sample tape "DEMO".
inline std::vector<std::uint8_t> demoTape() { return readBytes(testData("../../samples/demo.lvt")); }

// A tape "GAME" whose listing shows every option: LXI H,1234h (a plain word),
// STA 4008h (a label operand), JMP 4000h (a jump target), one data byte.
inline std::vector<std::uint8_t> gameTape() {
    TapeSpec spec;
    spec.name = "GAME  ";
    spec.body = {0x21, 0x34, 0x12, 0x32, 0x08, 0x40, 0xC3, 0x00, 0x40, 0x00};
    return makeTape(spec);
}

// A tape "GAME" at 4000..4009: CALL F809 (PUTCH), LXI H,4008, RET, data.
inline std::vector<std::uint8_t> romCallTape() {
    TapeSpec spec;
    spec.name = "GAME  ";
    spec.body = {0xCD, 0x09, 0xF8, 0x21, 0x08, 0x40, 0xC9, 0x00, 'O', 'K'};
    return makeTape(spec);
}

// A tape whose listing with /ABC runs to hundreds of kilobytes.
inline std::vector<std::uint8_t> largeTape() {
    TapeSpec spec;
    spec.body.assign(4000, 0x00);
    return makeTape(spec);
}

// How the new listing comes to be: as an unnamed file, where the system
// has them (Linux), or as a named file beside the old one, as on a file
// system without them (through the shim that refuses unnamed files). The
// prelude is for runProgramAfter.
struct NewFileKind {
    const char* label;
    std::string prelude;
};

inline std::string shimPrelude(const std::string& settings) {
    return "export LD_PRELOAD='" TAPELIST_FILE_CALL_SHIM "' " + settings +
           " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"";
}

inline const NewFileKind kNewFileKinds[] = {{"unnamed", ""},
                                            {"named", shimPrelude("TAPELIST_SHIM_NO_UNNAMED=1")}};

}  // namespace tapelist::testing
