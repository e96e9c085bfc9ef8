// Routines that take a jump target in HL, and routines that pass on the HL
// they were entered with: what the deep analysis needs to follow a
// callback from the LXI H before a CALL to the JMP it is stored into.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "analysis/attribute_table.h"
#include "analysis/guide_layout.h"
#include "tape/memory_image.h"

namespace tapelist {

inline constexpr int kHandOverSteps = 16;

// What a routine entered at some address does with the HL it was given,
// read straight along its first instructions (at most kHandOverSteps).
struct HandOver {
    // The operand X of an SHLD X reached before any branch, call, RST or
    // change of HL: the routine stores HL there (into a JMP or CALL at X-1
    // when it takes a jump target).
    std::optional<Address> storedAt;
    // The targets of the calls and jumps reached while HL still holds what
    // it was entered with: each is entered with the same HL.
    std::array<Address, kHandOverSteps> targets{};
    int passed = 0;
    std::span<const Address> passedTo() const { return {targets.data(), static_cast<std::size_t>(passed)}; }
};

// An instruction with a byte in a data range of the layout ends the look.
HandOver handOverAt(const MemoryImage& memory, LabelRange tape, const GuideLayout& layout, Address entry);

}  // namespace tapelist
