#include "analysis/deep/deep_tracer.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "analysis/deep/dispatch_tables.h"
#include "analysis/deep/hand_over.h"
#include "analysis/instruction_decoder.h"
#include "analysis/deep/register_tracking.h"
#include "analysis/walk_steps.h"

namespace tapelist {

namespace {

constexpr std::uint8_t kPchl = 0xE9;

constexpr bool isRst(std::uint8_t opcode) { return (opcode & 0xC7) == 0xC7; }

// What the walk looks at in an instruction beyond what every walk marks,
// by opcode, so that most instructions cost one look into this table.
constexpr std::uint8_t kLooksRst = 1;       // RST n: a handler at 8n
constexpr std::uint8_t kLooksIndirect = 2;  // STAX or LDAX through B or D
constexpr std::uint8_t kLooksHandOn = 4;    // CALL or JMP (HL handed on), STA (A stored)
constexpr std::uint8_t kLooksPchl = 8;      // ends the walk
constexpr std::uint8_t kLooksMakes = 16;    // LXI, XRA A, SUB A, MVI A: a value from nothing held
constexpr std::uint8_t kLooksStore = 32;    // SHLD: HL stored
// What the registers are asked at, or make an event: the rest only change them.
constexpr std::uint8_t kLooksEvent = kLooksIndirect | kLooksHandOn | kLooksPchl | kLooksStore;
constexpr std::array<std::uint8_t, 256> kDeepLooks = [] {
    std::array<std::uint8_t, 256> looks{};
    for (std::size_t op = 0; op < 256; ++op) {
        const auto opcode = static_cast<std::uint8_t>(op);
        const OperandKind kind = kOpcodeClasses[op].operand;
        if (isRst(opcode)) looks[op] |= kLooksRst;
        if ((opcode & 0xE7) == 0x02) looks[op] |= kLooksIndirect;
        if (kind == OperandKind::jump || kind == OperandKind::call || kind == OperandKind::sta) looks[op] |= kLooksHandOn;
        if (opcode == kPchl) looks[op] |= kLooksPchl;
        if (kRegisterEffects[op].op == RegisterOp::storeHl) looks[op] |= kLooksStore;
        if (kMakesValue[op]) looks[op] |= kLooksMakes;
    }
    return looks;
}();

// When a held value makes the walk replay an instruction, by opcode: the
// parts of the registers (as kRegisterParts numbers them) that a CALL or
// JMP (HL) and a STA (A) hand on, and kAlways, which is always held, for
// the other instructions a rule looks at (STAX, LDAX, PCHL, SHLD). With
// none of its parts held, an instruction only changes the registers.
constexpr std::array<std::uint16_t, 256> kReplayParts = [] {
    std::array<std::uint16_t, 256> parts{};
    for (std::size_t op = 0; op < 256; ++op) {
        const OperandKind kind = kOpcodeClasses[op].operand;
        if ((kDeepLooks[op] & kLooksEvent) != (kDeepLooks[op] & kLooksHandOn))
            parts[op] = kAlways;
        else if (kind == OperandKind::jump || kind == OperandKind::call)
            parts[op] = 1U << (8 + kPairHL);
        else if (kind == OperandKind::sta)
            parts[op] = 1U << kRegisterA;
    }
    return parts;
}();

// How many routines a value in HL is carried through, each entered with it
// from the one before, to a routine that stores it.
constexpr int kCarriedEntries = 2;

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
              const GuideLayout& layout, DeepFindings& findings, References* references, References* dataNames)
        : memory_(memory), header_(header), tape_{header.start, header.end}, attributes_(attributes),
          layout_(layout), hasNumbers_(layout.hasNumbers()), findings_(findings), references_(references),
          dataNames_(references != nullptr ? references : dataNames) {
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
            if (!handed_.empty()) {
                followHandedHl();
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

    // A layout without ranges or numbers and no references asked (the
    // plain --deep run) lets the walks look at nothing but the tables.
    void runWalks() {
        if (references_ == nullptr && !hasNumbers_ && !layout_.hasRanges())
            runWalks<true>();
        else
            runWalks<false>();
    }

    // The walks on the pending stack, and those they lead to. A function of
    // its own, so that the compiler gives the walks' loops its whole effort.
    template <bool kPlain>
    [[gnu::noinline]] void runWalks() {
        // Copies the marks cannot alias, so that the walks keep them in registers.
        const TapeHeader header = header_;
        AttributeTable& attributes = attributes_;
        std::vector<Address>& pending = pending_;
        References* const noted = kPlain ? nullptr : references_;
        const bool hasNumbers = !kPlain && hasNumbers_;
        while (!pending.empty()) {
            const Address a = pending.back();
            pending.pop_back();
            walk<kPlain>(a, header, attributes, pending, noted, hasNumbers);
        }
    }

    // One walk: decodes from a until the flow leaves. Past the first
    // decoded instruction it only replays the registers, for as long as a
    // value it tracks may still matter. It goes in stretches: while nothing
    // is held (most of a walk) an instruction costs what the tracer's walk
    // pays and one look into kDeepLooks, and only one that makes a value
    // ends the stretch; while a value may be held, each instruction is
    // replayed, and the stretch ends when none is held any more. The next
    // stretch starts where the walk would go on.
    template <bool kPlain>
    void walk(Address a, const TapeHeader& header, AttributeTable& attributes, std::vector<Address>& pending,
              References* noted, bool hasNumbers) {
        registers_.forget();
        std::int32_t replayed = 0;
        // A constant in A matters only to a STA the same walk decodes.
        auto replaying = [&] { return !registers_.holdsNoAddress() && ++replayed <= kTrackedSteps; };
        auto mark = [this, &header, &attributes, &pending, noted, hasNumbers](Address at,
                                                                              const DecodedInstruction& instruction) {
            markDecodedInstruction(at, instruction, header, attributes, kPlain ? nullptr : noted, pending,
                                   !kPlain && hasNumbers && layout_.isNumber(at));
        };
        // An RST, or an instruction a rule waits for.
        auto decodeEvent = [this](Address at, const DecodedInstruction& instruction, std::uint8_t looks) {
            if ((looks & kLooksRst) != 0 || watched(at)) decodeWatched(at, instruction.opcode);
        };
        auto decode = [&](Address at, const DecodedInstruction& instruction, std::uint8_t looks) {
            mark(at, instruction);
            decodeEvent(at, instruction, looks);
        };
        // Where the walk goes on after the instruction at, or -1 where it ends.
        auto after = [&](Address at, const DecodedInstruction& instruction) {
            return instruction.kind.endsWalk || at > header.end ? Address{-1} : at + instruction.length();
        };
        for (Address next = a;;) {
            Address resume = -1;
            // Nothing held: a walk over decoded code stops at once.
            walkFrom<!kPlain>(next, memory_, header, attributes, layout_, [] { return false; },
                              [&](Address at, const DecodedInstruction& instruction, bool) {
                                  const std::uint8_t looks = kDeepLooks[instruction.opcode];
                                  mark(at, instruction);
                                  // Most instructions here: one test for what they may do besides.
                                  if ((looks & (kLooksRst | kLooksMakes | kLooksPchl)) == 0 && !watched(at))
                                      return true;
                                  decodeEvent(at, instruction, looks);
                                  if ((looks & kLooksMakes) != 0) {
                                      registers_.applyFully<kPlain>(instruction, tape_);
                                      if (!registers_.empty()) {
                                          resume = after(at, instruction);
                                          return false;
                                      }
                                  }
                                  return (looks & kLooksPchl) == 0;  // a PCHL ends the walk
                              });
            if (resume < 0) return;
            next = std::exchange(resume, -1);
            // A value may be held.
            walkFrom<!kPlain>(next, memory_, header, attributes, layout_, replaying,
                              [&](Address at, const DecodedInstruction& instruction, bool decoded) {
                                  const std::uint8_t looks = kDeepLooks[instruction.opcode];
                                  if (!decoded) decode(at, instruction, looks);
                                  // Something is held: the stretch ends when nothing is. A CALL,
                                  // JMP or STA whose register holds nothing only changes them.
                                  if ((registers_.heldParts() & kReplayParts[instruction.opcode]) != 0)
                                      replay(at, instruction.opcode, instruction.operand, decoded);
                                  else
                                      registers_.applyHeld<kPlain>(instruction, tape_);
                                  if ((looks & kLooksPchl) != 0) return false;  // a PCHL ends the walk
                                  if (registers_.empty()) {
                                      resume = after(at, instruction);
                                      return false;
                                  }
                                  return true;
                              });
            if (resume < 0) return;
            next = resume;
        }
    }

    // The registers' part of an instruction a rule looks at, while a value
    // may be held: what they hand on and the event it makes. Out of the way
    // of the hot walk, the opcode and operand apart so that the walk keeps
    // them in registers.
    [[gnu::noinline]] void replay(Address at, std::uint8_t opcode, std::int32_t operand, bool decoded) {
        const DecodedInstruction instruction{opcode, kOpcodeClasses[opcode], operand};
        const std::uint8_t looks = kDeepLooks[opcode];
        if ((looks & kLooksIndirect) != 0 && dataNames_ != nullptr && !decoded) noteIndirectReference(at, instruction);
        if ((looks & kLooksHandOn) != 0) noteHandedValues(instruction);
        const RegisterOutcome outcome = registers_.applyHeld(instruction, tape_);
        if (outcome.event != RegisterEvent::none) {
            if (references_ != nullptr && outcome.event == RegisterEvent::jumpThroughJumps)
                noteTableJumps(at, outcome.table);
            addLead(outcome);
        }
    }

    // What the registers hand on before the instruction runs: HL into the
    // routine a CALL or JMP enters, A into the byte STA writes.
    void noteHandedValues(const DecodedInstruction& instruction) {
        const OperandKind kind = instruction.kind.operand;
        if (kind == OperandKind::jump || kind == OperandKind::call) {
            if (const std::optional<Address> hl = registers_.addressIn(kPairHL))
                handed_.push_back(static_cast<std::uint32_t>(instruction.operand) << 16 | static_cast<std::uint32_t>(*hl));
        } else if (kind == OperandKind::sta) {
            if (const std::optional<std::uint8_t> a = registers_.constantInA()) storeOpcode(instruction.operand, *a);
        }
    }

    // Each routine entered with an address value in HL: when it stores HL
    // into an instruction at once, the value is a jump target stored there
    // (the SHLD rule); the routines it passes HL on to get the same value.
    // In waves: the new entries, sorted, once each, then those they pass HL
    // on to, at most kCarriedEntries routines deep.
    void followHandedHl() {
        std::vector<std::uint32_t> wave = std::move(handed_);  // routine << 16 | value
        handed_.clear();
        std::vector<std::uint32_t> fresh;
        for (int depth = 0; depth <= kCarriedEntries && !wave.empty(); ++depth) {
            std::sort(wave.begin(), wave.end());
            wave.erase(std::unique(wave.begin(), wave.end()), wave.end());
            fresh.clear();
            std::set_difference(wave.begin(), wave.end(), entered_.begin(), entered_.end(), std::back_inserter(fresh));
            const auto middle = static_cast<std::ptrdiff_t>(entered_.size());
            entered_.insert(entered_.end(), fresh.begin(), fresh.end());
            std::inplace_merge(entered_.begin(), entered_.begin() + middle, entered_.end());
            wave.clear();
            Address looked = -1;  // the routine of over: the entries of one routine come together
            HandOver over;
            for (const std::uint32_t key : fresh) {
                const auto routine = static_cast<Address>(key >> 16);
                const auto value = static_cast<Address>(key & 0xFFFF);
                if (routine != looked) {
                    over = handOverAt(memory_, tape_, layout_, routine);
                    looked = routine;
                }
                if (over.storedAt) addLead({RegisterEvent::storeAddress, value, *over.storedAt});
                for (Address next : over.passedTo())
                    wave.push_back(static_cast<std::uint32_t>(next) << 16 | static_cast<std::uint32_t>(value));
            }
        }
    }

    // STA of a one-byte opcode that does not end a walk over a RET, JMP or
    // PCHL that does: the bytes after it run when the patch is in place.
    void storeOpcode(Address target, std::uint8_t opcode) {
        const OpcodeClass stored = kOpcodeClasses[opcode];
        if (stored.length() != 1 || stored.endsWalk || opcode == kPchl) return;
        if (!tape_.contains(target) || !tape_.contains(target + 1)) return;
        if (attributes_.at(target).isDecoded == 1) {
            openAfter(target);
        } else {
            watch(target, kOpened);
        }
    }
    void openAfter(Address a) {
        const std::uint8_t opcode = memory_.byteAt(a);
        if (!kOpcodeClasses[opcode].endsWalk && opcode != kPchl) return;
        attributes_.markCode(a + 1);
        notePending(a + 1);
    }

    // STAX and LDAX through a pair that holds an address LXI loaded.
    void noteIndirectReference(Address a, const DecodedInstruction& instruction) {
        const std::uint8_t op = instruction.opcode;
        if (const std::optional<Address> held = registers_.addressIn((op >> 4) & 1))
            dataNames_->add(*held, a, (op & 0x08) != 0 ? ReferenceKind::read : ReferenceKind::write);
    }
    // The entries of a table of JMP instructions that the PCHL at a reaches.
    void noteTableJumps(Address a, Address table) {
        if (const auto jumps = jumpTableAt(memory_, tape_, table))
            for (Address entry : jumps->targets) references_->add(entry, a, ReferenceKind::tableJump);
    }

    // What an RST and an instruction a rule waits for do when decoded, out
    // of the way of the hot walk.
    void decodeWatched(Address a, std::uint8_t opcode) {
        if (isRst(opcode)) {
            const Address handler = opcode & 0x38;
            if (tape_.contains(handler)) {
                // At most eight handlers: a look along the list finds one already noted.
                std::vector<Address>& handlers = findings_.rstHandlers;
                if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) handlers.push_back(handler);
                leadToCode(handler, true);
            }
        }
        if (!waiting_.test(static_cast<std::size_t>(a))) return;
        const auto found = watches_.find(a);
        if (found == watches_.end()) return;
        const std::uint8_t what = found->second;
        watches_.erase(found);
        waiting_.reset(static_cast<std::size_t>(a));
        if ((what & kWaiting) != 0) storedInto(a);
        if ((what & kOpened) != 0) openAfter(a);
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
                        watch(instruction, kWaiting);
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
                if (dataNames_ != nullptr) dataNames_->add(target, word, ReferenceKind::word);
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
    const bool hasNumbers_;  // whether any operand stays a number: most layouts keep none
    DeepFindings& findings_;
    References* references_;
    // Where the data names the attribute table does not keep go: references_
    // when given (with everything else), else the caller's dataNames.
    References* dataNames_;
    std::vector<Address> pending_;
    RegisterState registers_;  // of the current walk
    std::vector<Lead> leads_;      // found since they were last followed
    std::vector<Lead> wordLeads_;  // tables of code addresses, not yet followed
    std::unordered_set<Lead, LeadHash> seen_;
    std::unordered_multimap<Address, Address> stores_;  // CALL or JMP not yet decoded -> address stored
    // What waits for the instruction at an address to be decoded, the
    // addresses where anything waits, and a flag for each page of 256
    // addresses where anything waits or waited: the walk's one test per
    // instruction is a load of its page's flag, and the address is looked
    // at only on a page flagged. Few addresses ever wait.
    static constexpr std::uint8_t kWaiting = 1;  // a store into its operand
    static constexpr std::uint8_t kOpened = 2;   // a one-byte opcode stored over it
    std::unordered_map<Address, std::uint8_t> watches_;
    std::bitset<kAddressSpace> waiting_;
    std::array<bool, kAddressSpace / 256> watchedPages_{};
    bool watched(Address a) const { return watchedPages_[static_cast<std::size_t>(a) >> 8]; }
    void watch(Address a, std::uint8_t what) {
        watches_[a] |= what;
        waiting_.set(static_cast<std::size_t>(a));
        watchedPages_[static_cast<std::size_t>(a) >> 8] = true;
    }
    std::vector<std::uint32_t> handed_;                  // routine << 16 | HL a CALL or JMP enters it with, not yet followed
    std::vector<std::uint32_t> entered_;  // the same, followed, sorted
};

DeepTracer::DeepTracer(const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
                       const GuideLayout& layout, DeepFindings& findings, References* references,
                       References* dataNames)
    : trace_(std::make_unique<DeepTrace>(memory, header, attributes, layout, findings, references, dataNames)) {}

DeepTracer::~DeepTracer() = default;

void DeepTracer::traceFrom(Address a) { trace_->traceFrom(a); }

}  // namespace tapelist
