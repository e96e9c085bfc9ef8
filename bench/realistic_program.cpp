/*
 * Builds a whole 8080 program in passes that share one Random: the address range is cut into
 * blocks, the addresses worth referring to are collected, and then each block is written in
 * address order through one Emitter. The layout is complete before the first byte is written, so
 * an instruction can name a procedure or variable that comes later. Each writer must fill its
 * block exactly, since the targets were fixed from the planned addresses. Every draw advances the
 * shared state, so one draw added or removed changes the blocks or bytes that follow.
 */
#include "realistic_program.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace tapelist::bench {

// Only the addition changes the state; the shifts and multiplications scramble a copy of it for
// the result. All arithmetic wraps modulo 2^64, which unsigned types guarantee.
std::uint64_t Random::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

enum class BlockKind { procedure, text, table, words };

struct Block {
    BlockKind kind;
    std::int32_t begin;
    std::int32_t size;
};

// Procedures of 24..160 bytes, about one in four followed by a data block
// of 8..120 bytes. The first block is a procedure: the program's entry.
std::vector<Block> layOut(std::int32_t start, std::int32_t size, Random& random) {
    // Text is listed twice, so it is drawn for half of the data blocks, tables and words for a
    // quarter each.
    static constexpr BlockKind kDataKinds[] = {BlockKind::text, BlockKind::text, BlockKind::table,
                                               BlockKind::words};
    std::vector<Block> blocks;
    const std::int32_t end = start + size;
    std::int32_t cursor = start;
    while (cursor < end) {
        // The draw gives 24 + 0..136 bytes, cut to what is left, so the final block may be as
        // short as one byte. A procedure that another one follows is never cut and has at least 24
        // bytes.
        const std::int32_t procedure = std::min<std::int32_t>(24 + random.below(137), end - cursor);
        blocks.push_back({BlockKind::procedure, cursor, procedure});
        cursor += procedure;
        if (cursor < end && random.oneIn(4)) {
            const std::int32_t data = std::min<std::int32_t>(8 + random.below(113), end - cursor);
            blocks.push_back({kDataKinds[random.below(4)], cursor, data});
            cursor += data;
        }
    }
    return blocks;
}

// Where the program's code and data live, for operands that refer to them.
struct ProgramMap {
    std::vector<std::int32_t> procedures;  // entry addresses
    std::vector<std::int32_t> variables;   // addresses inside data blocks
};

// Gives the operands their targets: each procedure's entry, and two addresses for each data block.
ProgramMap mapProgram(const std::vector<Block>& blocks, Random& random) {
    ProgramMap map;
    for (const Block& block : blocks) {
        if (block.kind == BlockKind::procedure) {
            map.procedures.push_back(block.begin);
        } else {
            map.variables.push_back(block.begin);
            // The second address lies anywhere in the block, its first byte included, so both can
            // be the same. layOut makes no empty block, which keeps below() from dividing by zero.
            map.variables.push_back(block.begin + static_cast<std::int32_t>(random.below(block.size)));
        }
    }
    return map;
}

// Collects the bytes and keeps address_ equal to the origin plus the number of bytes written. The
// procedure writer reads that address to know where it stands in its block.
class Emitter {
public:
    explicit Emitter(std::int32_t origin) : address_(origin) {}
    std::int32_t address() const { return address_; }
    void byte(std::uint32_t value) {
        bytes_.push_back(static_cast<std::uint8_t>(value));
        ++address_;
    }
    // Low byte first, as the 8080 stores addresses: 0x4123 becomes 23 41. Bits above the sixteenth
    // are dropped.
    void word(std::uint32_t value) {
        byte(value & 0xFF);
        byte((value >> 8) & 0xFF);
    }
    void instruction(std::uint32_t opcode, std::uint32_t operand) {
        byte(opcode);
        word(operand);
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
    std::int32_t address_;
};

// The kinds of instruction a procedure is made of, with how often each
// comes up and how many bytes it takes.
enum class Pick {
    move, moveImmediate, loadPair, stepPair, stepRegister, arithmetic, arithmeticImmediate,
    stack, call, conditionalCall, loopBack, exitEarly, memory, memoryWord, addPair, misc,
    indirect, port, conditionalReturn,
};

struct MenuEntry {
    Pick pick;
    std::uint32_t weight;
    // Must equal the number of bytes writeOne emits for this pick, or a procedure could run past
    // its closing instruction.
    std::int32_t length;
};

constexpr MenuEntry kMenu[] = {
    {Pick::move, 20, 1},          {Pick::moveImmediate, 10, 2}, {Pick::loadPair, 8, 3},
    {Pick::stepPair, 6, 1},       {Pick::stepRegister, 6, 1},   {Pick::arithmetic, 10, 1},
    {Pick::arithmeticImmediate, 5, 2}, {Pick::stack, 5, 1},     {Pick::call, 5, 3},
    {Pick::conditionalCall, 1, 3}, {Pick::loopBack, 5, 3},      {Pick::exitEarly, 2, 3},
    {Pick::memory, 4, 3},         {Pick::memoryWord, 2, 3},     {Pick::addPair, 3, 1},
    {Pick::misc, 4, 1},           {Pick::indirect, 2, 1},       {Pick::port, 1, 2},
    {Pick::conditionalReturn, 1, 1},
};

// The weights add up to 100, so each one is a percentage as long as three bytes of room are left.
constexpr std::uint32_t totalWeight() {
    std::uint32_t sum = 0;
    for (const MenuEntry& entry : kMenu) sum += entry.weight;
    return sum;
}

// Draws an entry by weight among those that fit into room bytes. Ticket 35 passes move (20,
// leaving 15) and moveImmediate (10, leaving 5) and lands in loadPair, as 5 < 8. room must be at
// least 1: with 0 nothing fits and the loop would never end.
const MenuEntry& pickFromMenu(Random& random, std::int32_t room) {
    for (;;) {
        std::uint32_t ticket = random.below(totalWeight());
        for (const MenuEntry& entry : kMenu) {
            if (ticket < entry.weight) {
                if (entry.length <= room) return entry;
                // Too long for the room: leave the menu and draw a new ticket, so the entries that
                // fit keep their relative weights.
                break;
            }
            ticket -= entry.weight;
        }
    }
}

// Writes one procedure at a time: random instructions up to closing_, then the RET or JMP that
// ends the block. The Emitter must stand at the block's first byte when write() is called.
class ProcedureWriter {
public:
    ProcedureWriter(const ProgramMap& map, Random& random, Emitter& out)
        : map_(map), random_(random), out_(out) {}

    // Fills the block; next is the entry of the following procedure, which
    // this one calls or jumps to so that the tracer reaches it, or -1.
    void write(const Block& block, std::int32_t next) {
        const std::int32_t last = block.begin + block.size - 1;
        const bool tailJump = next >= 0 && block.size >= 8 && random_.oneIn(10);
        // The JMP takes the last three bytes, the RET only the last one. In a block of
        // 0x4000..0x401F they start at 0x401D and 0x401F.
        closing_ = tailJump ? last - 2 : last;
        starts_.clear();
        bool reachedNext = next < 0 || tailJump;
        while (out_.address() < closing_) {
            const std::int32_t room = closing_ - out_.address();
            // Recorded before the instruction is written, so the newest entry is the current
            // instruction itself; earlierStart() counts on this.
            starts_.push_back(out_.address());
            // The call comes at random, but at the latest when fewer than 12 bytes are left. An
            // instruction takes at most three bytes, so the room falls from 12 or more to no less
            // than 9 and the call still fits.
            if (!reachedNext && room >= 3 && (room < 12 || random_.oneIn(12))) {
                out_.instruction(0xCD, static_cast<std::uint32_t>(next));
                reachedNext = true;
                continue;
            }
            writeOne(pickFromMenu(random_, room).pick);
        }
        if (tailJump)
            out_.instruction(0xC3, static_cast<std::uint32_t>(next));
        else
            out_.byte(0xC9);
    }

private:
    std::uint32_t reg() { return random_.below(8); }
    std::uint32_t pair() { return random_.below(4); }
    std::uint32_t condition() { return random_.below(8); }
    std::uint32_t procedure() { return pickOf(map_.procedures); }
    std::uint32_t variable() {
        // A small program may have no data block; any 16-bit address then serves, as pickOf()
        // needs a list that is not empty.
        return map_.variables.empty() ? random_.below(0x10000) : pickOf(map_.variables);
    }
    std::uint32_t pickOf(const std::vector<std::int32_t>& addresses) {
        return static_cast<std::uint32_t>(addresses[random_.below(static_cast<std::uint32_t>(addresses.size()))]);
    }
    // An instruction of this procedure before the current one.
    std::uint32_t earlierStart() {
        // Leaves out the current instruction, the last in starts_. With three entries the draw is
        // between the first two; the procedure's first instruction has none before it and names
        // itself.
        const auto earlier = static_cast<std::uint32_t>(starts_.size() - 1);
        return static_cast<std::uint32_t>(earlier == 0 ? starts_[0] : starts_[random_.below(earlier)]);
    }
    std::uint32_t constant() {
        // Half of the constants are small numbers below 256, the rest spread over all 16 bits.
        return random_.oneIn(2) ? random_.below(256) : random_.below(0x10000);
    }

    // Register, pair and condition numbers are shifted into the opcode's bit fields: condition 3
    // makes 0xC2 into 0xDA, JC. No pick writes an unconditional jump, return or halt, so a walk
    // from the entry runs on to the call of the next procedure and to the closing instruction.
    void writeOne(Pick pick) {
        static constexpr std::uint8_t kMisc[] = {0xEB, 0x07, 0x0F, 0x17, 0x1F, 0x2F, 0x37,
                                                 0x3F, 0x27, 0xE3, 0xF3, 0xFB, 0x00};
        static constexpr std::uint8_t kIndirect[] = {0x0A, 0x1A, 0x02, 0x12};
        switch (pick) {
            case Pick::move: {
                std::uint32_t opcode = 0x40 | reg() << 3 | reg();
                out_.byte(opcode == 0x76 ? 0x7E : opcode);  // never HLT
                break;
            }
            case Pick::moveImmediate: out_.byte(0x06 | reg() << 3); out_.byte(random_.below(256)); break;
            case Pick::loadPair: {
                // Half of the pairs are loaded with a variable's address, a quarter with a
                // procedure's entry and a quarter with a constant.
                const std::uint32_t kind = random_.below(4);
                out_.instruction(0x01 | pair() << 4, kind < 2 ? variable() : kind == 2 ? procedure() : constant());
                break;
            }
            case Pick::stepPair: out_.byte((random_.oneIn(2) ? 0x03 : 0x0B) | pair() << 4); break;
            case Pick::stepRegister: out_.byte((random_.oneIn(2) ? 0x04 : 0x05) | reg() << 3); break;
            case Pick::arithmetic: out_.byte(0x80 | random_.below(8) << 3 | reg()); break;
            case Pick::arithmeticImmediate: out_.byte(0xC6 | random_.below(8) << 3); out_.byte(random_.below(256)); break;
            case Pick::stack: out_.byte((random_.oneIn(2) ? 0xC5 : 0xC1) | pair() << 4); break;
            case Pick::call: out_.instruction(0xCD, procedure()); break;
            case Pick::conditionalCall: out_.instruction(0xC4 | condition() << 3, procedure()); break;
            case Pick::loopBack: out_.instruction(0xC2 | condition() << 3, earlierStart()); break;
            // closing_ is always the start of an instruction, so the jump never lands inside an
            // operand.
            case Pick::exitEarly: out_.instruction(0xC2 | condition() << 3, static_cast<std::uint32_t>(closing_)); break;
            case Pick::memory: out_.instruction(random_.oneIn(2) ? 0x3A : 0x32, variable()); break;
            case Pick::memoryWord: out_.instruction(random_.oneIn(2) ? 0x2A : 0x22, variable()); break;
            case Pick::addPair: out_.byte(0x09 | pair() << 4); break;
            case Pick::misc: out_.byte(kMisc[random_.below(sizeof kMisc)]); break;
            case Pick::indirect: out_.byte(kIndirect[random_.below(sizeof kIndirect)]); break;
            case Pick::port: out_.byte(random_.oneIn(2) ? 0xD3 : 0xDB); out_.byte(random_.below(256)); break;
            case Pick::conditionalReturn: out_.byte(0xC0 | condition() << 3); break;
        }
    }

    const ProgramMap& map_;
    Random& random_;
    Emitter& out_;
    std::int32_t closing_ = 0;          // address of the closing RET or JMP
    std::vector<std::int32_t> starts_;  // instructions written so far
};

// Words of messages, separated by spaces, the block's last byte a zero.
void writeText(const Block& block, Random& random, Emitter& out) {
    static constexpr std::string_view kWords[] = {"PRESS", "ANY", "KEY", "SCORE", "LEVEL", "GAME",
                                                  "OVER", "LIVES", "HIGH", "PLAYER", "READY", "TIME",
                                                  "BONUS", "START", "PAUSE", "ERROR", "LOAD", "TAPE"};
    std::string_view word;
    std::size_t at = 0;
    // Stops one byte short to leave room for the zero, and cuts the last word where the block
    // ends: 8 bytes may hold "GAME OV" and the zero. A one-byte block holds only the zero.
    for (std::int32_t i = 0; i + 1 < block.size; ++i) {
        // Also true at the start, when word is still empty, so the first word is drawn here and no
        // space is put before it.
        if (at == word.size()) {
            word = kWords[random.below(std::size(kWords))];
            at = 0;
            if (i > 0) {
                out.byte(' ');
                continue;
            }
        }
        out.byte(static_cast<std::uint8_t>(word[at++]));
    }
    out.byte(0x00);
}

void writeTable(const Block& block, Random& random, Emitter& out) {
    for (std::int32_t i = 0; i < block.size; ++i) out.byte(random.below(256));
}

// Procedure entries, as a dispatch table would hold them.
void writeWords(const Block& block, const ProgramMap& map, Random& random, Emitter& out) {
    // Whole words only: a block of 9 bytes takes four entries, and the zero below fills the odd
    // byte. The list of entries is never empty, because the first block is a procedure.
    for (std::int32_t i = 0; i + 1 < block.size; i += 2)
        out.word(static_cast<std::uint32_t>(map.procedures[random.below(static_cast<std::uint32_t>(map.procedures.size()))]));
    if (block.size % 2 == 1) out.byte(0x00);
}

}  // namespace

std::vector<std::uint8_t> makeRealisticProgram(std::int32_t start, std::int32_t size,
                                               std::uint64_t seed) {
    Random random(seed);
    const std::vector<Block> blocks = layOut(start, size, random);
    const ProgramMap map = mapProgram(blocks, random);
    Emitter out(start);
    ProcedureWriter procedures(map, random, out);
    // Index of the procedure after the one being written, so it starts at 1 and moves on only at
    // procedure blocks. Each procedure leads to its successor, which makes a chain from the
    // program's entry through all of them; the last one gets -1.
    std::size_t nextProcedure = 1;
    for (const Block& block : blocks) {
        switch (block.kind) {
            case BlockKind::procedure: {
                const std::int32_t next =
                    nextProcedure < map.procedures.size() ? map.procedures[nextProcedure] : -1;
                ++nextProcedure;
                procedures.write(block, next);
                break;
            }
            case BlockKind::text: writeText(block, random, out); break;
            case BlockKind::table: writeTable(block, random, out); break;
            case BlockKind::words: writeWords(block, map, random, out); break;
        }
    }
    std::vector<std::uint8_t> bytes = out.take();
    // Catches a writer that filled too much or too little of its block. A size of zero gives an
    // empty program, a negative one ends here.
    if (bytes.size() != static_cast<std::size_t>(size)) throw std::logic_error("program size mismatch");
    return bytes;
}

}  // namespace tapelist::bench
