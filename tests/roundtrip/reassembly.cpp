/*
 * Runs a listing program and FASM for the round-trip tests and compares the bytes that come back.
 * listAndAssemble lists tape.lvt, puts the macro file beside the listing and passes Project.asm to
 * assemble, which reads FASM's output back. The steps hand over their results as files in the
 * caller's directory, so tape.lvt and any control file must be there first.
 */
#include "reassembly.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "program_runner.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

std::string hexByte(std::uint8_t value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02X", value);
    return buffer;
}

}  // namespace

std::string fasmProgram() { return TAPELIST_FASM; }

::testing::AssertionResult fasmFound() {
    // X_OK asks for a file this process may execute, not just one that exists.
    if (::access(fasmProgram().c_str(), X_OK) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the round trip needs the real fasm, and none was found when the build was "
              "configured ("
           << fasmProgram() << "): run scripts/install-build-deps, then configure again";
}

std::string macroFile(const std::string& name) { return std::string(TAPELIST_MACRO_DIR) + "/" + name; }
std::string verifyScript() { return TAPELIST_VERIFY_SCRIPT; }
std::string buildTreeVerifyScript() { return TAPELIST_BUILD_TREE_VERIFY_SCRIPT; }

void copyFile(const std::string& from, const std::string& to) {
    // Without overwrite_existing, copying onto a file already there would be an error.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

ListedAssembly listAndAssemble(const std::string& directory, const ListingProgram& program,
                               const std::vector<std::string>& leadingOptions, const std::string& optionWord) {
    std::vector<std::string> arguments = leadingOptions;
    arguments.push_back("tape.lvt");
    // An empty word means no option, so it is left out and not passed as an empty argument.
    if (!optionWord.empty()) arguments.push_back(optionWord);
    ListedAssembly result;
    // Assembling goes ahead whatever the exit status, so callers check listed before they trust
    // assembly.
    result.listed = runProgram(program.path(), arguments, directory);
    copyFile(macroFile(program.macroFileName), directory + "/" + program.macroFileName);
    result.assembly = assemble(directory, "Project.asm");
    return result;
}

Assembly assemble(const std::string& directory, const std::string& source) {
    const std::string output = directory + "/assembled.bin";
    // Output left by an earlier run would otherwise satisfy the exists check below. Removing an
    // absent file is no error.
    std::filesystem::remove(output);
    // The -m option sets FASM's memory limit in kilobytes, here 256 MB.
    const RunResult run = runProgram(fasmProgram(), {"-m", "262144", source, "assembled.bin"}, directory);
    Assembly assembly;
    assembly.messages = run.standardOutput + run.standardError;
    assembly.succeeded = run.exitStatus == 0 && std::filesystem::exists(output);
    if (assembly.succeeded) assembly.bytes = readBytes(output);
    return assembly;
}

::testing::AssertionResult sameBytes(const std::vector<std::uint8_t>& actual,
                                     const std::vector<std::uint8_t>& expected) {
    // Only the common length is compared byte by byte, so a differing byte is reported before a
    // differing length.
    const std::size_t common = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i)
        if (actual[i] != expected[i])
            return ::testing::AssertionFailure() << "first difference at offset " << i << ": expected "
                                                 << hexByte(expected[i]) << ", assembled " << hexByte(actual[i]);
    if (actual.size() == expected.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the first " << common << " bytes agree, but " << expected.size()
                                         << " bytes were expected and " << actual.size() << " assembled";
}

}  // namespace tapelist::testing
