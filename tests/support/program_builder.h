// Writes 8080 machine code by hand for test tapes: opcodes, operands and
// named places whose addresses are filled in when the program is finished.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tapelist::testing {

class ProgramBuilder {
public:
    explicit ProgramBuilder(std::int32_t origin) : origin_(origin) {}

    std::int32_t origin() const { return origin_; }
    std::int32_t here() const { return origin_ + static_cast<std::int32_t>(bytes_.size()); }
    // Names the current address.
    ProgramBuilder& label(const std::string& name);

    ProgramBuilder& op(std::uint8_t opcode);
    ProgramBuilder& op(std::uint8_t opcode, std::uint8_t operand);
    ProgramBuilder& opWord(std::uint8_t opcode, std::uint16_t operand);
    // A three-byte instruction whose operand is the address of a label,
    // plus offset (to point into the middle of an instruction).
    ProgramBuilder& opTo(std::uint8_t opcode, const std::string& target, int offset = 0);
    ProgramBuilder& data(const std::vector<std::uint8_t>& bytes);
    ProgramBuilder& text(const std::string& characters);
    // A table of the addresses of labels, low byte first.
    ProgramBuilder& addressTable(const std::vector<std::string>& targets);

    // The address of a label; throws for an unknown one.
    std::int32_t address(const std::string& name) const;

    // The bytes with every label operand filled in; throws for an unknown label.
    std::vector<std::uint8_t> finish() const;

private:
    struct Fixup {
        std::size_t at;
        std::string target;
        int offset;
    };
    std::int32_t origin_;
    std::vector<std::uint8_t> bytes_;
    std::map<std::string, std::int32_t> labels_;
    std::vector<Fixup> fixups_;
};

}  // namespace tapelist::testing
