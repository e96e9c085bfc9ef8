// trace() against the quadratic reference tracer on many generated tapes:
// all ten flags of all 65,536 addresses must be the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "flag_names.h"
#include "generated_tapes.h"
#include "pipeline.h"
#include "reference_tracer.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

using tapegen::GeneratedTape;
using tapegen::programTape;
using tapegen::Random;

// Builds tapes from fixed seeds, runs them through the real pipeline and checks the attribute
// table of trace(), address by address, against the reference tracer's records for the same memory
// and header. Each test fills a vector of GeneratedTape, varying start, end and run, and hands it
// to expectAllAgree(), which calls tracesAgree() for one tape after another. The pipeline and the
// reference records are shared by all tapes of a test. The counts of decoded and label addresses
// add up over those tapes, so their floors are checked after the comparison.
constexpr Address kTop = 0xFFFF;

// Pads to four digits, so 0x40 becomes "0040". Address is signed, and the cast gives printf the
// unsigned type that %X takes.
std::string hex4(Address a) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(a));
    return text;
}

std::string named(const std::string& what, std::uint64_t seed) {
    return what + " (seed " + std::to_string(seed) + ")";
}

class TracerDifferential : public ::testing::Test {
protected:
    // Loads the tape through the real loader, traces it with trace() and
    // with the reference, and compares every flag of every address.
    ::testing::AssertionResult tracesAgree(const GeneratedTape& tape) {
        TapeSpec spec;
        spec.start = tape.start;
        spec.end = tape.end;
        spec.run = tape.run;
        spec.body = tape.body;
        pipeline_->load(makeTape(spec));
        // A rejected tape counts as a failure, since comparing it would say nothing about trace().
        if (!pipeline_->accepted) return ::testing::AssertionFailure() << tape.description << ": rejected";
        // The reference works on the memory and header that load() filled, so both tracers see the
        // same bytes and a difference points to the tracing, not the loading.
        reference::traceFromRun(pipeline_->memory, pipeline_->header, *expected_);
        // Address must be wider than 16 bits: the loop ends only when a reaches kAddressSpace, one
        // above 0xFFFF.
        for (Address a = 0; a < kAddressSpace; ++a) {
            const AddressAttributes& got = pipeline_->attributes.at(a);
            const AddressAttributes& want = (*expected_)[static_cast<std::size_t>(a)];
            // Returns at the lowest address that differs; the rest of the tape is then neither
            // compared nor counted.
            if (!(got == want))
                return ::testing::AssertionFailure()
                       << tape.description << ": first difference at " << hex4(a)
                       << "\n  trace():   " << flagNames(got) << "\n  reference: " << flagNames(want);
            decoded_ += got.isDecoded;
            labels_ += got.isLabel;
        }
        return ::testing::AssertionSuccess();
    }

    void expectAllAgree(const std::vector<GeneratedTape>& tapes) {
        // EXPECT_TRUE lets the remaining tapes run after one differs, and prints the text streamed
        // into the AssertionResult.
        for (const GeneratedTape& tape : tapes) EXPECT_TRUE(tracesAgree(tape));
    }

    // Reused for each tape of a test, as is expected_: a flag left from the preceding tape in one
    // of the two tables would show up as a difference.
    std::unique_ptr<Pipeline> pipeline_ = makePipeline();
    std::unique_ptr<reference::Records> expected_ = std::make_unique<reference::Records>();
    // Over all tapes compared, to show that the tapes hold code to compare.
    long decoded_ = 0;
    long labels_ = 0;
};

// Gives a start from which size bytes still fit. With size 6000 the drawn start is at most 0x10000
// - 6000 = 0xE890, and the tape then ends at 0xFFFF. The fixed starts leave room for 0x8000 bytes,
// so maxSize must not exceed that.
Address anyStart(Random& random, std::int32_t size) {
    return random.pick({0x0000, 0x4000, 0x8000, random.between(0, kAddressSpace - size)});
}

// A run address: mostly the start, sometimes inside or anywhere.
Address anyRun(Random& random, const GeneratedTape& tape) {
    // below(4) gives 0 to 3, and both 2 and 3 take the default: about half the tapes run from
    // start, a quarter from inside the range and a quarter from any address.
    switch (random.below(4)) {
        case 0: return random.between(tape.start, tape.end);
        case 1: return random.between(0, kTop);
        default: return tape.start;
    }
}

// Families of generated tapes: each seed gives a size, a start, a body of
// that size, and for some families a run address away from the start. The
// floors show that the tapes hold code (and labels) to compare.
struct TapeFamily {
    // Becomes part of the gtest name, so it may hold only letters, digits and underscores;
    // description goes into the failure text.
    const char* name;
    const char* description;
    std::uint64_t seeds;
    std::int32_t minSize, maxSize;
    // A plain function pointer, so a lambda fits here only if it captures nothing.
    std::vector<std::uint8_t> (*body)(Random& random, Address start, std::int32_t size);
    bool anyRunAddress;
    long minDecoded;
    // 0 means that labels are not checked.
    long minLabels;
};

// Spread over the seeds, the decoded floors ask for about 25 addresses a tape for random bodies
// (10,000 / 400), 333 for structured programs and 167 for dense code.
const TapeFamily kTapeFamilies[] = {
    {"RandomBodies", "random body", 400, 1, 1200,
     [](Random& random, Address, std::int32_t size) { return tapegen::randomBytes(random, size); },
     true, 10'000, 0},
    {"StructuredPrograms", "structured program", 150, 16, 6000, tapegen::structuredProgram, false,
     50'000, 10'000},
    {"DenseRandomCode", "dense code", 120, 8, 1500, tapegen::denseCode, true, 20'000, 0},
};

// gtest builds a new fixture object for each parameter, so decoded_ and labels_ hold the totals of
// one family.
class TracerDifferentialFamily : public TracerDifferential,
                                 public ::testing::WithParamInterface<TapeFamily> {};

TEST_P(TracerDifferentialFamily, AgreesOnEverySeed) {
    const TapeFamily& family = GetParam();
    std::vector<GeneratedTape> tapes;
    for (std::uint64_t seed = 1; seed <= family.seeds; ++seed) {
        // A generator for each seed keeps a tape independent of the others. The draws go size,
        // start, body, run; moving one changes the tapes that the seeds give.
        Random random(seed);
        const std::int32_t size = random.between(family.minSize, family.maxSize);
        const Address start = anyStart(random, size);
        GeneratedTape tape = programTape(named(family.description, seed), start, family.body(random, start, size));
        if (family.anyRunAddress) tape.run = anyRun(random, tape);
        tapes.push_back(std::move(tape));
    }
    expectAllAgree(tapes);
    EXPECT_GT(decoded_, family.minDecoded);
    if (family.minLabels > 0) {
        EXPECT_GT(labels_, family.minLabels);
    }
}

INSTANTIATE_TEST_SUITE_P(Generated, TracerDifferentialFamily, ::testing::ValuesIn(kTapeFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TracerDifferential, BackwardChains) {
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> kinds = {
        {"CALL chain", {0xCD}},       {"undocumented CALL chain", {0xDD, 0xED, 0xFD}},
        {"JMP chain", {0xC3}},        {"undocumented JMP chain", {0xCB}},
        {"conditional-jump chain", tapegen::kConditionalJumps},
        {"conditional-call chain", {0xC4, 0xCC, 0xD4, 0xDC, 0xE4, 0xEC, 0xF4, 0xFC}}};
    std::vector<GeneratedTape> tapes;
    for (const auto& [name, opcodes] : kinds) {
        for (std::int32_t count : {1, 2, 3, 57, 400}) {
            const std::string what = std::string(name) + " of " + std::to_string(count);
            // At a usual place, from 0, and with the last instruction
            // ending at 0xFFFF and one byte lower.
            const Address top = kAddressSpace - 3 * count;
            // For count 400, top is 0x10000 - 1200 = 0xFB50, so the last instruction fills 0xFFFD
            // to 0xFFFF.
            for (Address start : {0x4000, 0x0000, top, top - 1})
                tapes.push_back(tapegen::backwardChain(what + " at " + hex4(start), start, count, opcodes));
        }
    }
    expectAllAgree(tapes);
    // The chains hold 463 instructions for each kind and start, 11,112 in all, so fewer than half
    // of them need to be labels.
    EXPECT_GT(labels_, 5'000);
}

TEST_F(TracerDifferential, StartEqualsEnd) {
    std::vector<GeneratedTape> tapes;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        Random random(seed);
        // One program byte, and sometimes bytes after it that the copy
        // takes one of.
        GeneratedTape tape = programTape(named("start = end", seed), random.between(0, kTop),
                                         tapegen::randomBytes(random, random.between(1, 4)));
        tape.end = tape.start;
        // Three-byte opcodes: with end at start, both operand bytes lie past the program.
        if (random.oneIn(3)) tape.body[0] = random.pick<std::uint8_t>({0xCD, 0xC3, 0xC2, 0x21, 0x32});
        tape.run = random.oneIn(2) ? tape.start : random.between(0, kTop);
        tapes.push_back(std::move(tape));
    }
    expectAllAgree(tapes);
}

TEST_F(TracerDifferential, StartAfterEnd) {
    std::vector<GeneratedTape> tapes;
    std::uint64_t seed = 0;
    for (std::int32_t before : {1, 2, 3, 22, 23, 24, 25, 1000, 0x3000}) {
        for (int variant = 0; variant < 4; ++variant) {
            Random random(++seed);
            // The lowest start is 0x3001 so that the largest distance, 0x3000, still leaves end at
            // 1 and not below 0.
            const Address start = random.between(0x3001, kTop);
            GeneratedTape tape = programTape(named("end = start - " + std::to_string(before), seed), start,
                                             tapegen::structuredProgram(random, start, random.between(3, 40)));
            tape.end = start - before;
            tape.run = random.pick({start, start + 1, start - 1, random.between(0, kTop)});
            tapes.push_back(std::move(tape));
        }
    }
    expectAllAgree(tapes);
}

TEST_F(TracerDifferential, RunOutsideOrInsideAnInstruction) {
    std::vector<GeneratedTape> tapes;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Random random(seed);
        const Address start = random.pick({0x0000, 0x4000, random.between(1, 0xE000)});
        const std::int32_t size = random.between(40, 600);
        std::vector<std::uint8_t> body = tapegen::structuredProgram(random, start, size);
        // A byte at start that makes word(start - 1) point into the range.
        if (start > 0 && random.oneIn(2)) body[0] = static_cast<std::uint8_t>(start >> 8);
        const GeneratedTape base = programTape(named("structured program", seed), start, body);
        for (Address run : {start - 1, base.end + 1, base.end + 2, 0x0000, kTop,
                            start + 1, start + 2, random.between(start, base.end)}) {
            // With start 0 the first run address is -1, which is no address, so that seed gives
            // seven tapes instead of eight.
            if (run < 0) continue;
            GeneratedTape tape = base;
            tape.description += " run " + hex4(run);
            tape.run = run;
            tapes.push_back(std::move(tape));
        }
    }
    expectAllAgree(tapes);
}

TEST_F(TracerDifferential, EndNearTheTopOfMemory) {
    const std::uint8_t threeByte[] = {0xCD, 0xC3, 0xCB, 0xC2, 0x21, 0x22, 0x2A, 0x32, 0x3A, 0xFD};
    std::vector<GeneratedTape> tapes;
    std::uint64_t seed = 0;
    for (Address end = 0xFFFB; end <= kTop; ++end) {
        for (int variant = 0; variant < 16; ++variant) {
            Random random(++seed);
            const std::int32_t size = random.between(1, 300);
            // end is inclusive, hence the + 1: end 0xFFFB and size 300 give start 0xFED0.
            const Address start = end - size + 1;
            std::vector<std::uint8_t> body;
            switch (variant % 3) {
                case 0: body = tapegen::randomBytes(random, size); break;
                case 1: body = tapegen::structuredProgram(random, start, size); break;
                default: body = tapegen::denseCode(random, start, size); break;
            }
            // A three-byte instruction at one of the last three bytes.
            const Address at = std::max(0, size - 1 - random.between(0, 2));
            // at is an index into body, not an address; the max() above keeps it at 0 for a body
            // of one byte. sizeof counts the table's entries because each is one byte.
            body[static_cast<std::size_t>(at)] = threeByte[random.below(sizeof threeByte)];
            // Bytes after end, which the copy cuts at 0xFFFF.
            for (int n = random.between(0, 3); n > 0; --n) body.push_back(random.byte());
            GeneratedTape tape = programTape(named("end " + hex4(end), seed), start, std::move(body));
            // The bytes appended above belong after the program, so end is set back to the address
            // this round is about.
            tape.end = end;
            tape.run = random.pick({start, end, kTop, start + at, random.between(start, end)});
            tapes.push_back(std::move(tape));
        }
    }
    expectAllAgree(tapes);
}

TEST_F(TracerDifferential, WholeAddressSpace) {
    std::vector<GeneratedTape> tapes;
    // One generator serves all three tapes, so adding a draw changes the tapes built after it.
    Random random(64);
    tapes.push_back(programTape("random 64 KiB", 0, tapegen::randomBytes(random, kAddressSpace)));
    tapes.push_back(programTape("structured 64 KiB", 0, tapegen::structuredProgram(random, 0, kAddressSpace)));
    GeneratedTape top = programTape("structured 64 KiB, end FFFE", 0,
                                    tapegen::structuredProgram(random, 0, kAddressSpace));
    // Leaves a single byte of memory, 0xFFFF, outside the range.
    top.end = 0xFFFE;
    top.run = random.between(0, 0xFFFE);
    tapes.push_back(std::move(top));
    expectAllAgree(tapes);
}

}  // namespace
}  // namespace tapelist::testing
