/*
 * Finds code reached through PCHL dispatches, RST instructions and addresses stored into a CALL or
 * JMP, besides ordinary jumps and calls, and marks it in the attribute table. run alternates two
 * phases: walks decode from the queued addresses and collect leads from the tracked registers,
 * then the leads are followed, which marks and queues further addresses. The attribute table
 * steers the trace as well as recording it, since an address is queued only when it is marked as
 * code and not yet decoded. The rounds end when following the leads queues nothing more.
 */
#include "analysis/deep_tracer.h"

#include <algorithm>
#include <vector>

#include "analysis/dispatch_tables.h"
#include "analysis/instruction_decoder.h"
#include "analysis/operand_marks.h"
#include "analysis/register_tracking.h"

namespace tapelist {
namespace {

constexpr std::uint8_t kPchl = 0xE9;

bool isRst(std::uint8_t opcode) { return (opcode & 0xC7) == 0xC7; }

// A rule's finding that waits until the walks have run: a CALL may be
// decoded after the SHLD that writes its operand, and a table is safest
// bounded when everything else that refers into it is known.
struct Lead {
    RegisterEvent event = RegisterEvent::none;
    Address table = 0;
    Address storedAt = 0;
    bool single = false;
    // Set once the lead has been followed, even if no table was found. A storeAddress lead stays
    // open while the place it writes into is not a decoded instruction of the tape.
    bool done = false;

    // done plays no part: a replay can report a lead that was followed long ago, and comparing
    // done would add it a second time.
    friend bool operator==(const Lead& a, const Lead& b) {
        return a.event == b.event && a.table == b.table && a.storedAt == b.storedAt && a.single == b.single;
    }
};

// Keeps references to its inputs and results, so they must outlive it; the queue and the leads are
// its own and last for one trace.
class DeepTrace {
public:
    DeepTrace(const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
              DeepFindings& findings)
        : memory_(memory), header_(header), tape_{header.start, header.end}, attributes_(attributes),
          findings_(findings) {
        pending_.reserve(1024);
    }

    // The run address must already be marked as code, or nothing is queued and the trace ends
    // without a walk. Going back to the walks takes at least one queued address that was
    // undecoded, and its walk decodes it, so the rounds run out.
    void run() {
        notePending(header_.run);
        for (;;) {
            runWalks();
            followLeads(false);
            if (!pending_.empty()) continue;
            // Word tables last: by then every other reference that could
            // bound a table is marked.
            followLeads(true);
            if (pending_.empty()) break;
        }
        // decode notes a handler for each RST it meets, so one reached from five places is listed
        // five times until here. unique drops only neighbours, hence the sort before it.
        std::sort(findings_.rstHandlers.begin(), findings_.rstHandlers.end());
        findings_.rstHandlers.erase(std::unique(findings_.rstHandlers.begin(), findings_.rstHandlers.end()),
                                    findings_.rstHandlers.end());
    }

private:
    bool mayStartWalk(Address a) const { return a == header_.start || tape_.contains(a); }

    void notePending(Address a) {
        // Callers mark an address before they bring it here, or it is passed over. The same
        // address can be queued twice before its first walk; the second walk then finds it decoded
        // with nothing held and stops at once.
        if (mayStartWalk(a) && attributes_.at(a).isCode == 1 && attributes_.at(a).isDecoded == 0)
            pending_.push_back(a);
    }
    void leadToCode(Address a, bool asCall) {
        if (asCall)
            attributes_.markCallTarget(a, tape_);
        else
            attributes_.markJumpTarget(a, tape_);
        notePending(a);
    }

    void runWalks() {
        while (!pending_.empty()) {
            // Copied and removed before the walk starts, because the walk pushes onto the same
            // vector.
            const Address a = pending_.back();
            pending_.pop_back();
            walk(a);
        }
    }

    // One walk: decodes from a until the flow leaves. Past the first
    // decoded instruction it only replays the registers, for as long as a
    // value it tracks may still matter.
    void walk(Address a) {
        // Each walk starts with nothing held, so a value loaded before a JMP is not carried to the
        // jump's target.
        RegisterState registers;
        std::int32_t step = 0;
        std::int32_t replayed = 0;
        while (a < kAddressSpace) {
            const bool decoded = attributes_.at(a).isDecoded == 1;
            // A walk may load a table address and then run into a dispatch that another walk has
            // decoded; going on lets the PCHL be seen with this table too. At most 16 decoded
            // instructions are replayed in a walk, and the 17th ends it.
            if (decoded && (registers.empty(step) || ++replayed > kTrackedSteps)) break;
            const DecodedInstruction instruction = decodeAt(memory_, a);
            if (!decoded) decode(a, instruction);
            const RegisterOutcome outcome = registers.apply(instruction, step, tape_);
            if (outcome.event != RegisterEvent::none) addLead(outcome);
            ++step;
            if (instruction.kind.endsWalk || instruction.opcode == kPchl || a > header_.end) break;
            a += instruction.length();
        }
    }

    void decode(Address a, const DecodedInstruction& instruction) {
        attributes_.markDecoded(a);
        // Comes before notePending, which accepts a jump or call target only once it is marked as
        // code.
        markOperand(instruction, tape_, attributes_);
        const OperandKind kind = instruction.kind.operand;
        if (kind == OperandKind::jump || kind == OperandKind::call) notePending(instruction.operand);
        if (isRst(instruction.opcode)) {
            // Bits 3 to 5 of the opcode are the handler's address as they stand: for RST 7, FF &
            // 38 gives 38 (hex).
            const Address handler = instruction.opcode & 0x38;
            if (tape_.contains(handler)) {
                findings_.rstHandlers.push_back(handler);
                leadToCode(handler, true);
            }
        }
    }

    void addLead(const RegisterOutcome& outcome) {
        const Lead lead{outcome.event, outcome.table, outcome.storedAt, outcome.single};
        if (std::find(leads_.begin(), leads_.end(), lead) == leads_.end()) leads_.push_back(lead);
    }

    // Follows every lead not yet followed: word tables when words is set,
    // everything else otherwise.
    void followLeads(bool words) {
        // Following a lead only marks and queues addresses and adds nothing to leads_, so the
        // reference taken below stays valid.
        for (std::size_t i = 0; i < leads_.size(); ++i) {
            Lead& lead = leads_[i];
            if (lead.done || (lead.event == RegisterEvent::jumpThroughWords) != words) continue;
            switch (lead.event) {
                // LXI H,X followed by PCHL acts as JMP X, so the address is marked as a jump
                // target.
                case RegisterEvent::jumpToAddress:
                    findings_.loadedTargets.push_back(lead.table);
                    leadToCode(lead.table, false);
                    lead.done = true;
                    break;
                case RegisterEvent::jumpThroughJumps:
                    if (const auto table = jumpTableAt(memory_, tape_, lead.table)) {
                        findings_.jumpTables.push_back(table->span);
                        for (Address entry : table->targets) leadToCode(entry, false);
                    }
                    // Closed with or without a table: the search depends on the memory and the
                    // tape range alone, so a later round would get the same answer.
                    lead.done = true;
                    break;
                case RegisterEvent::jumpThroughWords:
                    // The targets of one table are marked before the next word lead is read, so
                    // they can bound the tables that come after it.
                    if (const auto table = wordTableAt(memory_, tape_, attributes_, lead.table, lead.single)) {
                        findings_.wordTables.push_back(table->span);
                        for (Address target : table->targets) leadToCode(target, false);
                    }
                    lead.done = true;
                    break;
                case RegisterEvent::storeAddress: {
                    // Only into the operand of a CALL or JMP the trace decoded;
                    // the instruction may still be decoded in a later round.
                    const Address instruction = lead.storedAt - 1;
                    // Leaves done unset, so the lead is tried again in each later round.
                    if (!tape_.contains(instruction) || attributes_.at(instruction).isDecoded == 0) break;
                    const OperandKind kind = kOpcodeClasses[memory_.byteAt(instruction)].operand;
                    // An instruction of another kind closes the lead without a finding. Otherwise
                    // the stored address is marked as the instruction reaches it, by call or by
                    // jump.
                    if (kind == OperandKind::call || kind == OperandKind::jump) {
                        findings_.storedTargets.push_back(lead.table);
                        leadToCode(lead.table, kind == OperandKind::call);
                    }
                    lead.done = true;
                    break;
                }
                case RegisterEvent::none: break;
            }
        }
    }

    const MemoryImage& memory_;
    const TapeHeader& header_;
    const LabelRange tape_;
    AttributeTable& attributes_;
    DeepFindings& findings_;
    std::vector<Address> pending_;
    std::vector<Lead> leads_;
};

}  // namespace

// Empties findings first but builds on the marks already in attributes, which are the starting
// point of the trace as well as its result.
void traceDeep(const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
               DeepFindings& findings) {
    findings.clear();
    DeepTrace(memory, header, attributes, findings).run();
}

}  // namespace tapelist
