// The linear tracer, trace(), against the quadratic reference tracer, in
// the same run, on tapes from 1 KiB to 64 KiB loaded at address 0:
//
//   CallChain         CALLs, each to the instruction before it, run from the
//                     last: every walk runs on to the end of the chain
//   JumpChain         the same with JMP: one instruction per walk, but the
//                     rescan for the next pending address grows with the tape
//   ConditionalChain  the same with the eight conditional jumps
//   DenseCode         random opcodes, every jump and call into the tape
//   Realistic         procedures, loops, variables and data tables
//
// deep/... times the same loading sequence with the deep analysis.
// The linear tracer is timed as the programs run it, through the loading
// sequence: clearing the pages of the attribute table that the previous
// run marked (ClearTable times a table with none marked), the header check
// and the copy of the body, then the trace. The counter "decodes" is the number of instructions decoded per
// trace. Run: build/bench/tracer_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "analysis/attribute_table.h"
#include "analysis/tape_loading.h"
#include "generated_tapes.h"
#include "reference_tracer.h"
#include "tape/lvt_reader.h"

namespace tapelist {
namespace {

enum class Shape { callChain, jumpChain, conditionalChain, denseCode, realistic };

tapegen::GeneratedTape generate(Shape shape, std::int32_t size) {
    tapegen::Random random(2024);
    switch (shape) {
        case Shape::callChain: return tapegen::backwardChain("CALL chain", 0, size / 3, {0xCD});
        case Shape::jumpChain: return tapegen::backwardChain("JMP chain", 0, size / 3, {0xC3});
        case Shape::conditionalChain:
            return tapegen::backwardChain("conditional chain", 0, size / 3, tapegen::kConditionalJumps);
        case Shape::denseCode: return tapegen::programTape("dense code", 0, tapegen::denseCode(random, 0, size));
        case Shape::realistic:
            return tapegen::programTape("realistic", 0, tapegen::structuredProgram(random, 0, size));
    }
    return {};
}

struct LoadedTape {
    FileBuffer file;
    MemoryImage memory;
    TapeHeader header;
};

// The tape file's bytes, and the header and image as loading leaves them:
// the body at start, zero elsewhere.
std::unique_ptr<LoadedTape> load(Shape shape, std::int32_t size) {
    const tapegen::GeneratedTape tape = generate(shape, size);
    auto loaded = std::make_unique<LoadedTape>();
    std::uint8_t* bytes = loaded->file.bytes.data();
    const char signature[] = "LVOV/2.0/";
    std::copy_n(signature, 9, bytes);
    bytes[9] = kMachineCodeType;
    std::fill_n(bytes + 10, 6, ' ');
    const Address words[] = {tape.start, tape.end, tape.run};
    for (int i = 0; i < 3; ++i) {
        bytes[16 + 2 * i] = static_cast<std::uint8_t>(words[i]);
        bytes[17 + 2 * i] = static_cast<std::uint8_t>(words[i] >> 8);
    }
    const std::size_t room = loaded->file.bytes.size() - kHeaderSize;
    const std::size_t length = std::min(tape.body.size(), room);
    std::copy_n(tape.body.begin(), length, bytes + kHeaderSize);
    loaded->file.length = kHeaderSize + length;
    auto attributes = std::make_unique<AttributeTable>();
    loadTape(loaded->file, loaded->header, loaded->memory, *attributes);
    return loaded;
}

void loadRepeatedly(benchmark::State& state, Shape shape, const AnalysisOptions& options) {
    const auto tape = load(shape, static_cast<std::int32_t>(state.range(0)));
    auto header = std::make_unique<TapeHeader>();
    auto memory = std::make_unique<MemoryImage>();
    auto attributes = std::make_unique<AttributeTable>();
    DeepFindings findings;
    for (auto _ : state) {
        loadTape(tape->file, *header, *memory, *attributes, options, {}, &findings);
        benchmark::ClobberMemory();
    }
    // Each address is decoded at most once.
    std::int64_t decodes = 0;
    for (Address a = 0; a < kAddressSpace; ++a) decodes += attributes->at(a).isDecoded;
    state.counters["decodes"] = static_cast<double>(decodes);
}

void linear(benchmark::State& state, Shape shape) { loadRepeatedly(state, shape, {}); }
// The same loading sequence with the deep analysis.
void deep(benchmark::State& state, Shape shape) { loadRepeatedly(state, shape, AnalysisOptions{true}); }

void reference(benchmark::State& state, Shape shape) {
    const auto tape = load(shape, static_cast<std::int32_t>(state.range(0)));
    auto records = std::make_unique<reference::Records>();
    std::uint64_t decodes = 0;
    for (auto _ : state) {
        decodes = reference::traceFromRun(tape->memory, tape->header, *records);
        benchmark::ClobberMemory();
    }
    state.counters["decodes"] = static_cast<double>(decodes);
}

void clearTable(benchmark::State& state) {
    auto attributes = std::make_unique<AttributeTable>();
    for (auto _ : state) {
        attributes->clear();
        benchmark::ClobberMemory();
    }
}

constexpr std::int64_t kSmallest = 1 << 10;
constexpr std::int64_t kLargest = 1 << 16;

void sizes(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(4)->Range(kSmallest, kLargest)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(clearTable)->Name("ClearTable")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(linear, CallChain, Shape::callChain)->Apply(sizes);
BENCHMARK_CAPTURE(reference, CallChain, Shape::callChain)->Apply(sizes);
BENCHMARK_CAPTURE(deep, CallChain, Shape::callChain)->Apply(sizes);
BENCHMARK_CAPTURE(linear, JumpChain, Shape::jumpChain)->Apply(sizes);
BENCHMARK_CAPTURE(reference, JumpChain, Shape::jumpChain)->Apply(sizes);
BENCHMARK_CAPTURE(deep, JumpChain, Shape::jumpChain)->Apply(sizes);
BENCHMARK_CAPTURE(linear, ConditionalChain, Shape::conditionalChain)->Apply(sizes);
BENCHMARK_CAPTURE(reference, ConditionalChain, Shape::conditionalChain)->Apply(sizes);
BENCHMARK_CAPTURE(deep, ConditionalChain, Shape::conditionalChain)->Apply(sizes);
BENCHMARK_CAPTURE(linear, DenseCode, Shape::denseCode)->Apply(sizes);
BENCHMARK_CAPTURE(reference, DenseCode, Shape::denseCode)->Apply(sizes);
BENCHMARK_CAPTURE(deep, DenseCode, Shape::denseCode)->Apply(sizes);
BENCHMARK_CAPTURE(linear, Realistic, Shape::realistic)->Apply(sizes);
BENCHMARK_CAPTURE(reference, Realistic, Shape::realistic)->Apply(sizes);
BENCHMARK_CAPTURE(deep, Realistic, Shape::realistic)->Apply(sizes);

}  // namespace
}  // namespace tapelist

BENCHMARK_MAIN();
