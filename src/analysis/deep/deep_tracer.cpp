#include "analysis/deep/deep_tracer.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analysis/deep/dispatch_tables.h"
#include "analysis/instruction_decoder.h"
#include "analysis/deep/register_tracking.h"
#include "analysis/walk_steps.h"

namespace tapelist {

namespace {

constexpr std::uint8_t kPchl = 0xE9;

bool isRst(std::uint8_t opcode) { return (opcode & 0xC7) == 0xC7; }

// A rule's finding, followed once: at once for most, but a table of code
// addresses only when nothing else is left to trace, so that everything
// else that refers into it and may bound it is marked by then.
struct Lead {
    RegisterEvent event = RegisterEvent::none;
    Address table = 0;
    Address storedAt = 0;
    bool single = false;

    friend bool operator==(const Lead&, const Lead&) = default;
};

// The fields packed into 64 bits, then folded to the width of size_t, so
// that no shift is wider than its type on a 32-bit build.
struct LeadHash {
    std::size_t operator()(const Lead& lead) const {
        const std::uint64_t packed = (std::uint64_t{static_cast<std::uint8_t>(lead.event)} << 33) |
                                     (std::uint64_t{lead.single} << 32) |
                                     (std::uint64_t{static_cast<std::uint16_t>(lead.table)} << 16) |
                                     static_cast<std::uint16_t>(lead.storedAt);
        return static_cast<std::size_t>(packed ^ (packed >> 32));
    }
};

}  // namespace

class DeepTrace {
public:
    DeepTrace(const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
              const GuideLayout& layout, DeepFindings& findings, References* references)
        : memory_(memory), header_(header), tape_{header.start, header.end}, attributes_(attributes),
          layout_(layout), findings_(findings), references_(references) {
        pending_.reserve(1024);
    }

    void traceFrom(Address a) {
        attributes_.markCode(a);
        notePending(a);
        for (;;) {
            runWalks();
            if (!leads_.empty()) {
                followLeads();
                continue;
            }
            if (wordLeads_.empty()) break;
            const std::vector<Lead> tables = std::move(wordLeads_);
            wordLeads_.clear();
            for (const Lead& lead : tables) followWordTable(lead);
        }
    }

private:
    void notePending(Address a) { tapelist::notePending(a, header_, attributes_, pending_); }
    void leadToCode(Address a, bool asCall) {
        if (asCall)
            attributes_.markCallTarget(a, tape_);
        else
            attributes_.markJumpTarget(a, tape_);
        notePending(a);
    }

    void runWalks() {
        while (!pending_.empty()) {
            const Address a = pending_.back();
            pending_.pop_back();
            walk(a);
        }
    }

    // One walk: decodes from a until the flow leaves. Past the first
    // decoded instruction it only replays the registers, for as long as a
    // value it tracks may still matter.
    void walk(Address a) {
        registers_.forget();
        std::int32_t replayed = 0;
        auto replaying = [&] { return !registers_.empty() && ++replayed <= kTrackedSteps; };
        walkFrom(a, memory_, header_, attributes_, layout_, replaying,
                 [&](Address at, const DecodedInstruction& instruction, bool decoded) {
                     if (!decoded) decode(at, instruction);
                     if (references_ != nullptr && !decoded) noteIndirectReference(at, instruction);
                     const RegisterOutcome outcome = registers_.apply(instruction, tape_);
                     if (outcome.event != RegisterEvent::none) {
                         if (references_ != nullptr && outcome.event == RegisterEvent::jumpThroughJumps)
                             noteTableJumps(at, outcome.table);
                         addLead(outcome);
                     }
                     return instruction.opcode != kPchl;  // a PCHL ends the walk
                 });
    }

    // STAX and LDAX through a pair that holds an address LXI loaded.
    void noteIndirectReference(Address a, const DecodedInstruction& instruction) {
        const std::uint8_t op = instruction.opcode;
        if ((op & 0xE7) != 0x02) return;  // STAX B, STAX D, LDAX B, LDAX D
        if (const std::optional<Address> held = registers_.addressIn((op >> 4) & 1))
            references_->add(*held, a, (op & 0x08) != 0 ? ReferenceKind::read : ReferenceKind::write);
    }
    // The entries of a table of JMP instructions that the PCHL at a reaches.
    void noteTableJumps(Address a, Address table) {
        if (const auto jumps = jumpTableAt(memory_, tape_, table))
            for (Address entry : jumps->targets) references_->add(entry, a, ReferenceKind::tableJump);
    }

    void decode(Address a, const DecodedInstruction& instruction) {
        markDecodedInstruction(a, instruction, header_, attributes_, references_, pending_, layout_.isNumber(a));
        if (isRst(instruction.opcode)) {
            const Address handler = instruction.opcode & 0x38;
            if (tape_.contains(handler)) {
                // At most eight handlers: a look along the list finds one already noted.
                std::vector<Address>& handlers = findings_.rstHandlers;
                if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) handlers.push_back(handler);
                leadToCode(handler, true);
            }
        }
        if (waiting_[static_cast<std::size_t>(a)]) storedInto(a);
    }

    void addLead(const RegisterOutcome& outcome) {
        const Lead lead{outcome.event, outcome.table, outcome.storedAt, outcome.single};
        if (!seen_.insert(lead).second) return;
        (lead.event == RegisterEvent::jumpThroughWords ? wordLeads_ : leads_).push_back(lead);
    }

    void followLeads() {
        const std::vector<Lead> leads = std::move(leads_);
        leads_.clear();
        for (const Lead& lead : leads) {
            switch (lead.event) {
                case RegisterEvent::jumpToAddress:
                    leadToCode(lead.table, false);
                    break;
                case RegisterEvent::jumpThroughJumps:
                    if (const auto table = jumpTableAt(memory_, tape_, lead.table)) {
                        findings_.jumpTables.push_back(table->span);
                        for (Address entry : table->targets) leadToCode(entry, false);
                    }
                    break;
                case RegisterEvent::storeAddress: {
                    // Into the operand of a CALL or JMP the trace decoded, now
                    // or when a later walk decodes it.
                    const Address instruction = lead.storedAt - 1;
                    if (!tape_.contains(instruction)) break;
                    if (attributes_.at(instruction).isDecoded == 1) {
                        leadThroughOperand(instruction, lead.table);
                    } else {
                        stores_.emplace(instruction, lead.table);
                        waiting_[static_cast<std::size_t>(instruction)] = true;
                    }
                    break;
                }
                case RegisterEvent::jumpThroughWords:
                case RegisterEvent::none: break;
            }
        }
    }

    // The addresses stored into the operand of the instruction just decoded
    // at a lead there when it is a CALL or JMP.
    void storedInto(Address a) {
        waiting_[static_cast<std::size_t>(a)] = false;
        const auto [first, last] = stores_.equal_range(a);
        for (auto store = first; store != last; ++store) leadThroughOperand(a, store->second);
        stores_.erase(first, last);
    }
    void leadThroughOperand(Address instruction, Address stored) {
        const OperandKind kind = kOpcodeClasses[memory_.byteAt(instruction)].operand;
        if (kind != OperandKind::call && kind != OperandKind::jump) return;
        leadToCode(stored, kind == OperandKind::call);
    }

    void followWordTable(const Lead& lead) {
        if (const auto table = wordTableAt(memory_, tape_, attributes_, lead.table, lead.single)) {
            findings_.wordTables.push_back(table->span);
            Address word = table->span.first;
            for (Address target : table->targets) {
                if (references_ != nullptr) references_->add(target, word, ReferenceKind::word);
                word += 2;
                leadToCode(target, false);
            }
        }
    }

    const MemoryImage& memory_;
    const TapeHeader& header_;
    const LabelRange tape_;
    AttributeTable& attributes_;
    const GuideLayout& layout_;
    DeepFindings& findings_;
    References* references_;
    std::vector<Address> pending_;
    RegisterState registers_;  // of the current walk
    std::vector<Lead> leads_;      // found since they were last followed
    std::vector<Lead> wordLeads_;  // tables of code addresses, not yet followed
    std::unordered_set<Lead, LeadHash> seen_;
    std::unordered_multimap<Address, Address> stores_;  // CALL or JMP not yet decoded -> address stored
    std::bitset<kAddressSpace> waiting_;  // a store waits for the instruction here to be decoded
};

DeepTracer::DeepTracer(const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
                       const GuideLayout& layout, DeepFindings& findings, References* references)
    : trace_(std::make_unique<DeepTrace>(memory, header, attributes, layout, findings, references)) {}

DeepTracer::~DeepTracer() = default;

void DeepTracer::traceFrom(Address a) { trace_->traceFrom(a); }

}  // namespace tapelist
