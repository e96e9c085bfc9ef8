// A whole run in process, without files: loading (header check, copy,
// trace) and the listing of tapelist-std into memory, on the 64 KiB tapes
// of the end-to-end benchmark:
//
//   NoReferences  the plain run without the cross-reference structure
//   Plain         the plain run as the programs make it, with the structure
//                 built (the listing does not read it)
//   PlainRead     the same, and the references to every label read, which
//                 puts the structure in order
//   Deep          --deep as the programs run it
//   DeepGaps      --deep --gaps as the programs run it (the gap rule reads
//                 the structure)
//
// The counter "referencesKB" is the heap the structure holds after the
// run, "references" the number it keeps. Run: build/bench/run_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analysis/tape_loading.h"
#include "bench_tapes.h"
#include "listing/listing_frame.h"
#include "listing/output_buffer.h"
#include "pipeline.h"
#include "string_sink.h"
#include "tape_builder.h"

namespace tapelist {
namespace {

using testing::TapeSpec;

enum class Tape { realistic, random, callChain, jumpChain, branchChain };
enum class Mode { noReferences, plain, plainRead, deep, deepGaps };

TapeSpec tapeSpec(Tape tape) {
    switch (tape) {
        case Tape::realistic: return bench::realisticTape(bench::kFullTape);
        case Tape::random: return bench::randomTape();
        case Tape::callChain: return bench::backwardChain(0xCD, "CALLS ");
        case Tape::jumpChain: return bench::backwardChain(0xC3, "JUMPS ");
        case Tape::branchChain: return bench::backwardChain(0xC2, "BRANCH");
    }
    return {};
}

struct RunTables {
    FileBuffer file;
    TapeHeader header;
    MemoryImage memory;
    AttributeTable attributes;
    DeepFindings findings;
    References references;
};

void run(benchmark::State& state, Tape tape, Mode mode) {
    auto tables = std::make_unique<RunTables>();
    testing::fillFileBuffer(testing::makeTape(tapeSpec(tape)), tables->file);
    AnalysisOptions options;
    options.deep = mode == Mode::deep || mode == Mode::deepGaps;
    options.gaps = mode == Mode::deepGaps;
    References* references = mode == Mode::noReferences ? nullptr : &tables->references;
    const RunOptions runOptions;
    const std::string name = "bench.lvt";
    StringSink sink;
    for (auto _ : state) {
        sink.text.clear();
        loadTape(tables->file, tables->header, tables->memory, tables->attributes, options, {}, &tables->findings,
                 references);
        OutputBuffer out(sink);
        const ListingContext context{kKr580Dialect,      runOptions, name, tables->header, tables->memory,
                                     tables->attributes, out,        kNoGuide, references};
        generateListing(context);
        if (mode == Mode::plainRead) {
            std::size_t read = 0;
            for (Address a = tables->header.start; a <= tables->header.end; ++a)
                if (tables->attributes.at(a).isLabel == 1) read += tables->references.to(a).size();
            benchmark::DoNotOptimize(read);
        }
        benchmark::DoNotOptimize(sink.text.data());
    }
    state.counters["referencesKB"] = static_cast<double>(tables->references.bytesHeld()) / 1024.0;
    state.counters["references"] = static_cast<double>(tables->references.size());
}

#define RUN_ROWS(tapeName, tape)                                                                  \
    BENCHMARK_CAPTURE(run, tapeName##_NoReferences, tape, Mode::noReferences)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(run, tapeName##_Plain, tape, Mode::plain)->Unit(benchmark::kMicrosecond);              \
    BENCHMARK_CAPTURE(run, tapeName##_PlainRead, tape, Mode::plainRead)->Unit(benchmark::kMicrosecond);      \
    BENCHMARK_CAPTURE(run, tapeName##_Deep, tape, Mode::deep)->Unit(benchmark::kMicrosecond);                \
    BENCHMARK_CAPTURE(run, tapeName##_DeepGaps, tape, Mode::deepGaps)->Unit(benchmark::kMicrosecond)

RUN_ROWS(Realistic64k, Tape::realistic);
RUN_ROWS(Random64k, Tape::random);
RUN_ROWS(CallChain64k, Tape::callChain);
RUN_ROWS(JumpChain64k, Tape::jumpChain);
RUN_ROWS(BranchChain64k, Tape::branchChain);

}  // namespace
}  // namespace tapelist

BENCHMARK_MAIN();
