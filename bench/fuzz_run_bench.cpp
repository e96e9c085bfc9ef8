// One run of the tape fuzz target outside the fuzzer (no coverage, no
// sanitizer): load, trace, list and check. The checks of the attribute
// table read only the pages the run marked ("touched") or all 65,536
// entries ("everything"), as the fuzzer does on its first and every
// 1,024th run:
//
//   SpanDemo      the 14-byte demo program in the span form, under /ABC
//   SpanTop1KiB   1 KiB of generated code in the span form, ending at 0xFFFF
//   WholeSpace    generated code over all of 0x0000..0xFFFF, under /ABCLW
//
// Run: build/bench/fuzz_run_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "large_seeds.h"
#include "tape_input.h"

namespace tapelist::testing {
namespace {

constexpr std::uint8_t kDemoBody[] = {0x3E, 0x2A, 0x32, 0x0D, 0x40, 0xCD, 0x0B,
                                      0x40, 0xC3, 0x00, 0x40, 0x3C, 0xC9, 0x00};

std::vector<std::uint8_t> input(int shape) {
    switch (shape) {
        case 0:
            return joinSpanInput({.optionBits = 0x07, .fileName = "demo.lvt", .start = 0x4000,
                                  .body = {std::begin(kDemoBody), std::end(kDemoBody)}, .switches = {}});
        case 1:
            return joinSpanInput({.optionBits = 0x07, .fileName = "span.lvt", .start = 0xFC00,
                                  .body = generatedCode(1024, 4), .switches = {}});
        default: {
            std::vector<std::uint8_t> tape = {'L', 'V', 'O', 'V', '/', '2', '.', '0', '/', 0xD0,
                                              'W', 'H', 'O', 'L', 'E', ' ', 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00};
            const auto code = generatedCode(0x10001, 1);
            tape.insert(tape.end(), code.begin(), code.end());
            return joinTapeInput(0x1F, false, "whole.lvt", tape);
        }
    }
}

void fuzzRun(benchmark::State& state, int shape, CheckScope scope) {
    const std::vector<std::uint8_t> data = input(shape);
    IsolatedRun run;
    for (auto _ : state) {
        const std::string fault = checkTapeInput(run, data, scope);
        if (!fault.empty()) state.SkipWithError(fault.c_str());
        benchmark::DoNotOptimize(fault);
    }
}

BENCHMARK_CAPTURE(fuzzRun, SpanDemo/touched, 0, CheckScope::touched)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fuzzRun, SpanDemo/everything, 0, CheckScope::everything)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fuzzRun, SpanTop1KiB/touched, 1, CheckScope::touched)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fuzzRun, SpanTop1KiB/everything, 1, CheckScope::everything)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fuzzRun, WholeSpace/touched, 2, CheckScope::touched)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fuzzRun, WholeSpace/everything, 2, CheckScope::everything)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tapelist::testing

BENCHMARK_MAIN();
