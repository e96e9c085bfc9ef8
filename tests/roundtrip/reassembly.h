// Assembling listings again with the real FASM and the project's macro
// files, and comparing the bytes that come out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_runner.h"

namespace tapelist::testing {

// The two programs, each with the macro file that assembles its listings.
struct ListingProgram {
    const char* name;
    std::string (*path)();
    const char* macroFileName;
};
inline const ListingProgram kListingPrograms[] = {
    {"std", stdProgram, "MacroKR580.asm"},
    {"alg", algProgram, "MacroMADL.asm"},
};

// The fasm found when the build was configured; a failure that says how to
// get it when there was none.
::testing::AssertionResult fasmFound();
std::string fasmProgram();

// The project's macro file by name ("MacroKR580.asm", "MacroMADL.asm").
std::string macroFile(const std::string& name);
// tools/tapelist-verify in the source tree.
std::string verifyScript();
// tapelist-verify in the build tree, beside the programs.
std::string buildTreeVerifyScript();

void copyFile(const std::string& from, const std::string& to);

struct Assembly {
    bool succeeded = false;
    std::string messages;  // what fasm printed
    std::vector<std::uint8_t> bytes;
};

// Runs fasm -m 262144 on source in directory, into "assembled.bin".
Assembly assemble(const std::string& directory, const std::string& source);

// Lists tape.lvt in directory with the program (the leading options, the
// tape's name, then the option word unless it is empty), puts the program's
// macro file beside the listing and assembles Project.asm. The listing run
// and the assembly, for the caller to check.
struct ListedAssembly {
    RunResult listed;
    Assembly assembly;
};
ListedAssembly listAndAssemble(const std::string& directory, const ListingProgram& program,
                               const std::vector<std::string>& leadingOptions, const std::string& optionWord);

// Success when the bytes are the same; otherwise the first differing offset
// with both bytes, or where one of them ends.
::testing::AssertionResult sameBytes(const std::vector<std::uint8_t>& actual,
                                     const std::vector<std::uint8_t>& expected);

}  // namespace tapelist::testing
