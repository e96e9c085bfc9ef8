/*
 * Measures a dispatch table from its first address, taking entries until one fails a test. The
 * result is the targets and the span covered, or nothing when the first entry already fails.
 */
#include "analysis/deep/dispatch_tables.h"

#include <algorithm>

namespace tapelist {

namespace {
constexpr std::uint8_t kJmp = 0xC3;
}

std::optional<DispatchTable> jumpTableAt(const MemoryImage& memory, LabelRange tape, Address first) {
    DispatchTable table;
    Address entry = first;
    while (tape.contains(entry) && tape.contains(entry + 2) && memory.byteAt(entry) == kJmp &&
           tape.contains(memory.word(entry + 1))) {
        // The target is the JMP's own address, not where it jumps.
        table.targets.push_back(entry);
        entry += 3;
    }
    if (table.targets.empty()) return std::nullopt;
    table.span = {first, entry - 1};
    return table;
}

std::optional<DispatchTable> wordTableAt(const MemoryImage& memory, LabelRange tape,
                                         const AttributeTable& attributes, Address first, bool single) {
    DispatchTable table;
    Address entry = first;
    // Code, a label past first, or a target already collected ends the table, so it cannot run
    // into a routine it points to.
    auto endsTable = [&](Address a) {
        const AddressAttributes& at = attributes.at(a);
        return at.isCode == 1 || (a != first && at.isLabel == 1) ||
               std::find(table.targets.begin(), table.targets.end(), a) != table.targets.end();
    };
    while (tape.contains(entry) && tape.contains(entry + 1) && !endsTable(entry) && !endsTable(entry + 1)) {
        const Address target = memory.word(entry);
        // A word may not point into the table read so far: with first 1000h and entry 1004h, 1000h
        // to 1005h are refused.
        if (!tape.contains(target) || (first <= target && target <= entry + 1)) break;
        table.targets.push_back(target);
        entry += 2;
        if (single) break;
    }
    if (table.targets.empty()) return std::nullopt;
    table.span = {first, entry - 1};
    return table;
}

}  // namespace tapelist
