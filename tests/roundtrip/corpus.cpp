#include "corpus.h"

#include "golden.h"
#include "program_builder.h"
#include "tables/opcode_classes.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// splitmix64: the same numbers on every machine and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(next() % n); }
    std::uint8_t byte() { return static_cast<std::uint8_t>(next()); }

private:
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

bool endsWalk(std::uint8_t op) { return kOpcodeClasses[op].endsWalk; }
int lengthOf(std::uint8_t op) { return kOpcodeClasses[op].length(); }

CorpusTape tape(const std::string& name, const TapeSpec& spec) { return {name, makeTape(spec)}; }

// The worked example: MVI A,2Ah; STA 400Dh; CALL 400Bh; JMP 4000h; INR A; RET; DB 0.
std::vector<std::uint8_t> demoBody() {
    return {0x3E, 0x2A, 0x32, 0x0D, 0x40, 0xCD, 0x0B, 0x40, 0xC3, 0x00, 0x40, 0x3C, 0xC9, 0x00};
}

// A small game loop as a programmer would write it: calls, conditional and
// unconditional jumps, a dispatch table read through PCHL, variables reached
// by STA, LDA, SHLD and LHLD, text and tables, ports, RST, and the
// undocumented opcodes among ordinary code.
std::vector<std::uint8_t> realisticProgram(std::int32_t origin) {
    ProgramBuilder b(origin);
    b.opWord(0x31, 0x7FFF);                 // LXI SP,7FFFh (outside the tape)
    b.opTo(0xCD, "init");                   // CALL init
    b.label("loop").opTo(0xCD, "readKey");  // CALL readKey
    b.op(0xFE, 'Q').opTo(0xCA, "quit");     // CPI 'Q'; JZ quit
    b.op(0xE6, 0x07).op(0x87).op(0x5F);     // ANI 7; ADD A; MOV E,A
    b.op(0x16, 0x00).opTo(0x21, "dispatch");  // MVI D,0; LXI H,dispatch
    b.op(0x19).op(0x7E).op(0x23).op(0x66).op(0x6F).op(0xE9);  // DAD D; MOV A,M; INX H; MOV H,M; MOV L,A; PCHL
    b.opTo(0xC3, "loop");                   // JMP loop
    b.label("quit").opTo(0x2A, "score");    // LHLD score
    b.opWord(0x22, 0xC000);                 // SHLD C000h
    b.op(0xF3).op(0x76).op(0xC7);           // DI; HLT; RST 0
    b.label("init").op(0xAF).opTo(0x32, "score").opTo(0x32, "score", 1);  // XRA A; STA score; STA score+1
    b.op(0x10).op(0x18).op(0x20).op(0x28).op(0x30).op(0x38);  // the undocumented NOPs
    b.opTo(0x21, "message");                // LXI H,message
    b.label("print").op(0x7E).op(0xB7).op(0xC8);  // MOV A,M; ORA A; RZ
    b.op(0xD3, 0x10).op(0x23).opTo(0xC3, "print");  // OUT 10h; INX H; JMP print
    b.label("readKey").op(0xDB, 0x20).op(0x2F).op(0xD8);  // IN 20h; CMA; RC
    b.op(0x08).opTo(0xDD, "waitKey").opTo(0xCB, "readKey");  // NOP08; CALLDD waitKey; JMPCB readKey
    b.label("waitKey").op(0xF5).op(0xC5).op(0x06, 0x40);  // PUSH PSW; PUSH B; MVI B,40h
    b.label("wait").op(0x05).opTo(0xC2, "wait");  // DCR B; JNZ wait
    b.op(0xC1).op(0xF1).opTo(0xED, "addScore");  // POP B; POP PSW; CALLED addScore
    b.opWord(0xFD, 0x0005).op(0xFB).op(0xD9);  // CALLFD 0005h (outside); EI; RETD9
    b.label("addScore").opTo(0x3A, "score").op(0xC6, 0x01).op(0x27);  // LDA score; ADI 1; DAA
    b.opTo(0x32, "score").op(0xD0);         // STA score; RNC
    b.opTo(0x3A, "score", 1).op(0xCE, 0x00).opTo(0x32, "score", 1).op(0xC9);  // LDA score+1; ACI 0; STA score+1; RET
    b.label("handler0").op(0x3E, 0x01).op(0xC9);  // reached through the table only
    b.label("handler1").opTo(0x3A, "table", 3).op(0xC9);
    b.label("dispatch").addressTable({"handler0", "handler1", "handler0", "handler1", "handler0",
                                      "handler1", "handler0", "handler1"});
    b.label("message").text("HELLO, LVOV!").data({0x00});
    b.label("score").data({0x00, 0x00});
    b.label("table").data({0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80});
    return b.finish();
}

// Every opcode as code: one-byte and two-byte ones once, three-byte ones
// with a label operand and with a plain word outside the tape. A call to
// the next instruction makes the tracer go on after JMP, RET and their twins.
std::vector<std::uint8_t> everyOpcode(std::int32_t origin) {
    ProgramBuilder b(origin);
    b.label("top");
    int next = 0;
    auto emit = [&](std::uint8_t op, bool labelOperand) {
        if (endsWalk(op)) {
            const std::string after = "after" + std::to_string(next++);
            b.opTo(0xCD, after);
            if (lengthOf(op) == 3) labelOperand ? b.opTo(op, "top") : b.opWord(op, 0x1234);
            else b.op(op);
            b.label(after);
        } else if (lengthOf(op) == 3) {
            labelOperand ? b.opTo(op, "top") : b.opWord(op, 0x1234);
        } else if (lengthOf(op) == 2) {
            b.op(op, static_cast<std::uint8_t>(op ^ 0x5A));
        } else {
            b.op(op);
        }
    };
    for (int op = 0; op < 256; ++op) {
        emit(static_cast<std::uint8_t>(op), true);
        if (lengthOf(static_cast<std::uint8_t>(op)) == 3) emit(static_cast<std::uint8_t>(op), false);
    }
    b.op(0xC9);
    return b.finish();
}

// Labels on the second and third bytes of instructions: jumps and calls into
// the middle of an instruction (code that overlaps), and data accesses to
// an operand byte.
std::vector<std::uint8_t> innerLabels(std::int32_t origin) {
    ProgramBuilder b(origin);
    b.label("a").opWord(0x21, 0x00C9);                  // LXI H,00C9h: a+1 reads RET
    b.opTo(0xCA, "a", 1).opTo(0x3A, "b", 2);           // JZ a+1; LDA b+2
    b.opTo(0x11, "c", 1).opTo(0xCD, "d", 1);           // LXI D,c+1; CALL d+1
    b.opTo(0x2A, "e", 1).opTo(0x22, "e", 2);           // LHLD e+1; SHLD e+2
    b.label("b").opWord(0x01, 0x1234);                  // LXI B,1234h
    b.label("c").op(0x3E, 0xC9);                        // MVI A,C9h
    b.label("d").opWord(0x31, 0x00C9);                  // LXI SP,00C9h: d+1 reads RET
    b.label("e").opWord(0x21, 0x5555);                  // LXI H,5555h
    b.opTo(0xC3, "a");                                  // JMP a
    return b.finish();
}

// Instructions of random opcodes whose word operands point into the tape
// more often than not, so that labels land anywhere, inner bytes included.
// The last one may be cut by the end of the tape.
std::vector<std::uint8_t> randomCode(std::int32_t origin, std::int32_t size, std::uint64_t seed) {
    Random random(seed);
    std::vector<std::uint8_t> bytes;
    while (static_cast<std::int32_t>(bytes.size()) < size) {
        const std::uint8_t op = random.byte();
        bytes.push_back(op);
        if (lengthOf(op) == 2) bytes.push_back(random.byte());
        if (lengthOf(op) == 3) {
            const std::uint32_t word = random.below(5) < 3 ? origin + random.below(size) : random.below(0x10000);
            bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
        }
    }
    bytes.resize(size);
    return bytes;
}

std::vector<std::uint8_t> randomBytes(std::int32_t size, std::uint64_t seed) {
    Random random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (std::uint8_t& b : bytes) b = random.byte();
    return bytes;
}

void addProgramTapes(std::vector<CorpusTape>& corpus) {
    corpus.push_back(tape("demo", {.start = 0x4000, .run = 0x4000, .name = "DEMO  ", .body = demoBody()}));
    corpus.push_back(tape("realistic_program", {.start = 0x4000, .name = "GAME  ", .body = realisticProgram(0x4000)}));
    corpus.push_back(tape("every_opcode_every_form", {.start = 0x4000, .body = everyOpcode(0x4000)}));
    corpus.push_back(tape("labels_on_inner_bytes", {.start = 0x5000, .body = innerLabels(0x5000)}));
    corpus.push_back({"zmejka", readBytes(testData("tapes/zmejka.lvt"))});
}

void addRandomTapes(std::vector<CorpusTape>& corpus) {
    struct Case {
        std::int32_t size;
        std::uint64_t seed;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{97, 4}, Case{1000, 5}, Case{6000, 6}}) {
        Random random(c.seed * 77);
        const std::int32_t start = static_cast<std::int32_t>(random.below(0x10000 - c.size));
        const std::int32_t run = start + static_cast<std::int32_t>(random.below(c.size));
        corpus.push_back(tape("random_code_" + std::to_string(c.size),
                              {.start = start, .run = run, .body = randomCode(start, c.size, c.seed)}));
        corpus.push_back(tape("random_bytes_" + std::to_string(c.size),
                              {.start = start, .run = run, .body = randomBytes(c.size, c.seed + 100)}));
    }
    // Every address a tape can hold, densely labelled: the listing that needs
    // FASM's larger memory.
    corpus.push_back(tape("whole_address_space",
                          {.start = 0, .end = 0xFFFF, .run = 0x0100, .body = randomCode(0, 0x10000, 7)}));
}

void addEdgeTapes(std::vector<CorpusTape>& corpus) {
    corpus.push_back(tape("run_below_start", {.start = 0x4000, .run = 0x3000, .body = demoBody()}));
    corpus.push_back(tape("run_above_end", {.start = 0x4000, .run = 0x9000, .body = demoBody()}));
    // LXI B at 4000h hides JMP 4000h at the run address 4001h.
    corpus.push_back(tape("run_inside_instruction",
                          {.start = 0x4000, .run = 0x4001, .body = {0x01, 0xC3, 0x00, 0x40, 0xC9}}));
    corpus.push_back(tape("call_cut_by_end_after_opcode", {.start = 0x4000, .body = {0x00, 0xCD}}));
    corpus.push_back(tape("call_cut_by_end_after_one_operand_byte", {.start = 0x4000, .body = {0x00, 0xCD, 0x10}}));
    corpus.push_back(tape("mvi_cut_by_end", {.start = 0x4000, .body = {0x3E}}));
    // JMP 4003h makes the cut MVI at the end a labelled jump target.
    corpus.push_back(tape("labelled_instruction_cut_by_end", {.start = 0x4000, .body = {0xC3, 0x03, 0x40, 0x3E}}));
    std::vector<std::uint8_t> sled(0x100, 0x00);
    sled.back() = 0x21;  // LXI H at FFFFh runs past the address space
    corpus.push_back(tape("end_ffff_instruction_past_it", {.start = 0xFF00, .body = sled}));
    std::vector<std::uint8_t> fits(0x100, 0x00);
    fits[0xFD] = 0xCD;  // CALL FF00h at FFFDh ends exactly at FFFFh
    fits[0xFF] = 0xFF;
    corpus.push_back(tape("end_ffff_instruction_ending_there", {.start = 0xFF00, .body = fits}));
    corpus.push_back(tape("end_ffff_random_code", {.start = 0xF000, .run = 0xF000, .body = randomCode(0xF000, 0x1000, 8)}));
    ProgramBuilder vectors(0);
    vectors.opTo(0xC3, "main").data(std::vector<std::uint8_t>(5, 0x00)).op(0xC9);  // RST 1 returns
    vectors.label("main").op(0xCF).op(0xC7);                                      // RST 1; RST 0
    corpus.push_back(tape("start_zero", {.start = 0, .run = 0, .body = vectors.finish()}));
    corpus.push_back(tape("one_byte", {.start = 0x4000, .body = {0xC9}}));
    std::vector<std::uint8_t> longer = demoBody();
    longer.insert(longer.end(), {0xDE, 0xAD, 0xBE, 0xEF});
    corpus.push_back(tape("bytes_after_the_program", {.start = 0x4000, .end = 0x400D, .body = longer}));
    corpus.push_back(tape("file_shorter_than_header_says", {.start = 0x4000, .end = 0x4012, .body = demoBody()}));
    corpus.push_back(tape("odd_name_bytes", {.start = 0x4000, .name = std::string("\0'\"\xFF;\r", 6), .body = demoBody()}));
}

}  // namespace

std::vector<CorpusTape> roundTripCorpus() {
    std::vector<CorpusTape> corpus;
    addProgramTapes(corpus);
    addRandomTapes(corpus);
    addEdgeTapes(corpus);
    return corpus;
}

std::vector<std::uint8_t> tapeImage(const std::vector<std::uint8_t>& tape) {
    auto at = [&](std::size_t i) -> std::uint8_t { return i < tape.size() ? tape[i] : 0; };
    const std::int32_t start = at(16) | (at(17) << 8);
    const std::int32_t end = at(18) | (at(19) << 8);
    const std::size_t length = 22 + static_cast<std::size_t>(end >= start ? end - start + 1 : 0);
    std::vector<std::uint8_t> image(length);
    for (std::size_t i = 0; i < length; ++i) image[i] = at(i);
    return image;
}

}  // namespace tapelist::testing
