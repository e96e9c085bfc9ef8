/*
 * Collects bytes in order and fills in label addresses at the end. The methods append to bytes_,
 * and opTo and addressTable leave two zero bytes and a Fixup for each target, so a label may be
 * used before it is defined. finish looks the targets up and patches a copy.
 */
#include "program_builder.h"

#include <stdexcept>

namespace tapelist::testing {

ProgramBuilder& ProgramBuilder::label(const std::string& name) {
    // The name stands for the next byte to be appended; a repeat throws and the first address is
    // kept.
    if (!labels_.emplace(name, here()).second) throw std::logic_error("label twice: " + name);
    return *this;
}

ProgramBuilder& ProgramBuilder::op(std::uint8_t opcode) {
    bytes_.push_back(opcode);
    return *this;
}

ProgramBuilder& ProgramBuilder::op(std::uint8_t opcode, std::uint8_t operand) {
    bytes_.push_back(opcode);
    bytes_.push_back(operand);
    return *this;
}

ProgramBuilder& ProgramBuilder::opWord(std::uint8_t opcode, std::uint16_t operand) {
    bytes_.push_back(opcode);
    // The 8080 takes the low byte first: C3 with operand 1234 hex becomes C3 34 12.
    bytes_.push_back(static_cast<std::uint8_t>(operand & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(operand >> 8));
    return *this;
}

ProgramBuilder& ProgramBuilder::opTo(std::uint8_t opcode, const std::string& target, int offset) {
    bytes_.push_back(opcode);
    // Recorded after the opcode, so at is the index of the low operand byte. The zeros hold the
    // operand's place and keep the addresses of later labels right.
    fixups_.push_back({bytes_.size(), target, offset});
    bytes_.push_back(0);
    bytes_.push_back(0);
    return *this;
}

ProgramBuilder& ProgramBuilder::data(const std::vector<std::uint8_t>& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

ProgramBuilder& ProgramBuilder::text(const std::string& characters) {
    bytes_.insert(bytes_.end(), characters.begin(), characters.end());
    return *this;
}

ProgramBuilder& ProgramBuilder::addressTable(const std::vector<std::string>& targets) {
    for (const std::string& target : targets) {
        fixups_.push_back({bytes_.size(), target, 0});
        bytes_.push_back(0);
        bytes_.push_back(0);
    }
    return *this;
}

std::int32_t ProgramBuilder::address(const std::string& name) const {
    auto found = labels_.find(name);
    // Unlike a target given to opTo, the label must already be defined at this call.
    if (found == labels_.end()) throw std::logic_error("unknown label: " + name);
    return found->second;
}

std::vector<std::uint8_t> ProgramBuilder::finish() const {
    // Patching a copy leaves the builder unchanged, so more can be added and finish called again.
    std::vector<std::uint8_t> bytes = bytes_;
    for (const Fixup& fixup : fixups_) {
        auto found = labels_.find(fixup.target);
        if (found == labels_.end()) throw std::logic_error("unknown label: " + fixup.target);
        const std::int32_t address = found->second + fixup.offset;
        // A label at 0123 hex with offset 1 is stored as 24 01; bits above the low 16 are dropped.
        bytes[fixup.at] = static_cast<std::uint8_t>(address & 0xFF);
        bytes[fixup.at + 1] = static_cast<std::uint8_t>((address >> 8) & 0xFF);
    }
    return bytes;
}

}  // namespace tapelist::testing
