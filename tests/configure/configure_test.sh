#!/bin/sh
# configure_test.sh CMAKE SOURCE-DIR WORK-DIR CXX CASE
# Configures the project in WORK-DIR (with Unix Makefiles, whose "help"
# target lists the targets) and checks what the configuration holds.
#   without_google_benchmark  Google Benchmark hidden: the configure works,
#                             says once that tracer_bench,
#                             replacement_bench and fuzz_run_bench are left
#                             out, and keeps the tests and the end-to-end
#                             benchmark.
#   tool_only                 TAPELIST_BUILD_TESTS=OFF, with neither
#                             GoogleTest nor Google Benchmark to be found:
#                             the programs, the table library, the
#                             macro generator and the compressed manual
#                             page, and nothing else.
set -eu
cmake=$1 source=$2 work=$3 cxx=$4 case=$5

rm -rf -- "$work"
mkdir -p -- "$work"
case $case in
    without_google_benchmark)
        set -- -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "-DTAPELIST_SKIP_SUITES=windows;configure" ;;
    tool_only)
        set -- -DTAPELIST_BUILD_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
               -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON ;;
    *) echo "unknown case $case" >&2; exit 2 ;;
esac

if ! "$cmake" -S "$source" -B "$work/build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_COMPILER="$cxx" "$@" >"$work/configure.out" 2>&1; then
    cat "$work/configure.out"
    echo "FAIL: the configure failed" >&2
    exit 1
fi
"$cmake" --build "$work/build" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p' | sort >"$work/targets"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
has_target() { grep -qx -- "$1" "$work/targets"; }

case $case in
    without_google_benchmark)
        messages=$(grep -c "Google Benchmark" "$work/configure.out" || true)
        [ "$messages" = 1 ] || fail "$messages messages about Google Benchmark, expected one"
        grep -q "tracer_bench, replacement_bench and fuzz_run_bench left out" "$work/configure.out" ||
          fail "no word that tracer_bench, replacement_bench and fuzz_run_bench are left out"
        has_target tracer_bench && fail "tracer_bench is configured without Google Benchmark"
        has_target replacement_bench && fail "replacement_bench is configured without Google Benchmark"
        for target in tapelist-std tapelist-alg tapelist-opcodes tapelist-macrogen tapelist_tests \
                      make_bench_tapes; do
            has_target "$target" || fail "$target is missing"
        done
        ;;
    tool_only)
        # The targets CMake makes for every project, then the project's own.
        sed '/^\(all\|clean\|depend\|edit_cache\|rebuild_cache\|install\|install\/local\|install\/strip\|list_install_components\|package\|package_source\)$/d' \
            "$work/targets" >"$work/own-targets"
        printf '%s\n' macros tapelist-alg tapelist-macrogen tapelist-opcodes tapelist-std \
            tapelist_compressed_docs \
            tapelist_analysis tapelist_control tapelist_driver tapelist_listing tapelist_macrogen tapelist_platform \
            tapelist_tables tapelist_tape | sort >"$work/expected-targets"
        diff "$work/expected-targets" "$work/own-targets" >&2 \
            || fail "the tool-only build holds other targets than these (< expected, > found)"
        grep -q "Google Benchmark" "$work/configure.out" && fail "the tool-only configure speaks of benchmarks"
        ;;
esac

if [ "$failures" -ne 0 ]; then
    echo "--- configure output" >&2
    cat "$work/configure.out" >&2
    exit 1
fi
echo "$case: configured as expected"
