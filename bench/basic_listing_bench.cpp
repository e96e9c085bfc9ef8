// A 40 KiB BASIC program listed with --basic against a 40 KiB machine-code
// tape listed as always, each a whole run in process from the file's bytes
// to the listing's last byte (into a sink that only counts):
//
//   MachineCode40KiB   the realistic program of 40 KiB of the end-to-end
//                      benchmark: load, trace, list, as the programs do it
//   Basic40KiB         a type-D3 program of 40 KiB of lines: read the
//                      lines, list them
//
// Run: build/bench/basic_listing_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/attribute_table.h"
#include "analysis/tape_loading.h"
#include "driver/basic_run.h"
#include "listing/listing_frame.h"
#include "bench_tapes.h"
#include "pipeline.h"
#include "realistic_program.h"
#include "tape/basic_tape.h"
#include "tape_builder.h"

namespace tapelist::bench {
namespace {

constexpr std::int32_t kSize = 40 * 1024;

struct CountingSink final : OutputSink {
    std::size_t bytes = 0;
    void write(std::string_view text) override { bytes += text.size(); }
};

std::unique_ptr<FileBuffer> bufferOf(const std::vector<std::uint8_t>& file) { return testing::fileBufferOf(file); }

// Lines of everyday BASIC, tokens and KOI-7 text mixed, numbered by tens.
std::vector<std::uint8_t> basicProgram(std::int32_t size) {
    const std::vector<std::vector<std::uint8_t>> texts = {
        {0x8E, ' ', 'p', 'o', 'd', 'p', 'r', 'o', 'g', 'r', 'a', 'm', 'm', 'a'},                   // REM
        {0x95, '"', 'w', 'w', 'e', 'd', 'i', 't', 'e', ' ', '~', 'i', 's', 'l', 'o', '"', ';', 'N'},  // PRINT
        {0x81, ' ', 'I', 0xCB, '1', ' ', 0xBD, ' ', 'N', ':', 'S', 0xCB, 'S', 0xC3, 'A', '(', 'I', ')', ':', 0x82},
        {0x8A, ' ', 'X', 0xCA, '1', '0', ' ', 0xC0, ' ', '1', '2', '0', ':', 0x88, ' ', '2', '0', '0'},
        {0x83, ' ', '1', ',', '2', ',', '3', ',', '"', 'd', 'a', '"', ',', '4'},                     // DATA
        {'A', '$', 0xCB, 0xE5, '(', 'B', '$', ',', '3', ')', 0xC3, 0xE4, '(', '6', '5', ')'},
        {0xA7, ' ', '1', ',', '2', ':', 0xA8, ' ', '0', ',', '0', ',', '1', '0', ',', '1', '0'},     // COLOR, LINE
    };
    Random random(0xBA51C);
    std::vector<std::uint8_t> program;
    for (std::uint16_t number = 10; program.size() + 64 < static_cast<std::size_t>(size); number += 10) {
        const std::vector<std::uint8_t>& text = texts[random.below(static_cast<std::uint32_t>(texts.size()))];
        const std::uint32_t next = kBasicProgramStart + static_cast<std::uint32_t>(program.size() + text.size() + 5);
        program.insert(program.end(), {static_cast<std::uint8_t>(next), static_cast<std::uint8_t>(next >> 8),
                                       static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8)});
        program.insert(program.end(), text.begin(), text.end());
        program.push_back(0);
    }
    program.resize(static_cast<std::size_t>(size), 0);  // the end link and zero bytes after it
    return program;
}

void machineCode40KiB(benchmark::State& state) {
    const auto file = bufferOf(testing::makeTape(realisticTape(kSize)));
    auto memory = std::make_unique<MemoryImage>();
    auto attributes = std::make_unique<AttributeTable>();
    auto references = std::make_unique<References>();
    DeepFindings findings;
    const RunOptions options;
    const std::string name = "realistic-40k.lvt";
    CountingSink sink;
    for (auto _ : state) {
        TapeHeader header;
        loadTape(*file, header, *memory, *attributes, {}, {}, &findings, references.get());
        OutputBuffer out(sink);
        generateListing({kKr580Dialect, options, name, header, *memory, *attributes, out, kNoGuide, references.get()});
    }
    state.counters["listing_bytes"] = static_cast<double>(sink.bytes) / static_cast<double>(state.iterations());
}

void basic40KiB(benchmark::State& state) {
    std::vector<std::uint8_t> tape = {'L', 'V', 'O', 'V', '/', '2', '.', '0', '/', 0xD3, 'B', 'E', 'N', 'C', 'H', ' '};
    const std::vector<std::uint8_t> program = basicProgram(kSize);
    tape.insert(tape.end(), program.begin(), program.end());
    const auto file = bufferOf(tape);
    const std::string name = "basic-40k.lvt";
    CountingSink sink;
    for (auto _ : state) {
        OutputBuffer out(sink);
        const std::vector<std::string> warnings =
            listBasicTape({"tapelist-std", kKr580Dialect, name}, *file, BasicTapeKind::tokenised, out);
        if (!warnings.empty()) state.SkipWithError(warnings[0].c_str());
    }
    state.counters["listing_bytes"] = static_cast<double>(sink.bytes) / static_cast<double>(state.iterations());
}

BENCHMARK(machineCode40KiB)->Name("MachineCode40KiB")->Unit(benchmark::kMicrosecond);
BENCHMARK(basic40KiB)->Name("Basic40KiB")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tapelist::bench

BENCHMARK_MAIN();
