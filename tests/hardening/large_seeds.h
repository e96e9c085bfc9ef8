// The large seeds of the tape fuzz target, made rather than kept in the
// repository: programs that fill all or most of the 64 KiB space, so that
// the fuzzer starts from whole-space tapes as well as from a few bytes.
// write_fuzz_seeds writes them where scripts/run-fuzzers reads its
// corpus; the corpus replay test runs them in process.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tapelist::testing {

struct NamedInput {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Instructions of every length drawn from the opcode table by a fixed
// pseudo-random sequence, as many bytes as asked for. The operands of
// three-byte instructions point anywhere in the space, half of them near
// the instruction, so the walks spread over the whole space.
std::vector<std::uint8_t> generatedCode(std::size_t size, std::uint32_t seed);

// The large seeds; realTape is a real program's tape file (zmejka), whose
// body is laid over the whole space.
std::vector<NamedInput> largeTapeSeeds(std::span<const std::uint8_t> realTape);

}  // namespace tapelist::testing
