#!/usr/bin/env bash
# Builds the tests with AddressSanitizer (leaks on) and UndefinedBehaviorSanitizer
# into build-asan/ (or ASAN_BUILD_DIR) and runs every test program once whole,
# in one process, where state shared between tests shows too. Every test runs
# alone in the plain pass (tools/test.sh). Extra arguments go to the
# configure step.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/.."
build_dir=${ASAN_BUILD_DIR:-build-asan}
jobs=${JOBS:-$(nproc)}
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer"
# Each target compiles in unity batches of 16 sources, which spares about half
# the instrumented build's CPU time (the longest step of CI); the plain build
# before it compiles every file alone, so a file missing an include still
# fails there. GCC warns (-Wsubobject-linkage) of a class whose base is in an
# anonymous namespace when it is defined in an included file, as every file
# of a batch is: a test fixture of one file and that file's tests, harmless.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=None -DTILLER_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
  -DCMAKE_CXX_FLAGS="-O1 -g1 $sanitize -Wno-subobject-linkage" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" "$@" >/dev/null
# Only the test programs: the program itself and the benchmarks add build
# time and nothing to check here.
targets=()
for dir in tests/*/; do
  name=$(basename "$dir")
  # data holds fixtures; fuzz holds libFuzzer entry points (tools/fuzz.sh).
  [ "$name" = data ] || [ "$name" = fuzz ] && continue
  compgen -G "$dir*.cpp" >/dev/null || continue
  targets+=("tests_$name")
done
cmake --build "$build_dir" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export TILLER_TEST_DATA="$PWD/tests/data"
export QT_QPA_PLATFORM=offscreen
# The programs run side by side, each into its own log, shown whole when the
# program fails. One process a program, not one a test as ctest runs them: an
# instrumented process takes about half a second to start, which made the
# per-test run cost four times the whole-program runs. A program that hangs
# is stopped after 30 minutes and counts as failed.
logs="$build_dir/whole-runs"
rm -rf "$logs" && mkdir -p "$logs"
programs=()
for program in "$build_dir"/tests_*; do
  [ -f "$program" ] && [ -x "$program" ] && programs+=("$program")
done
run_whole() {
  local program=$1 name log
  name=$(basename "$program")
  log="$2/$name.log"
  if timeout --kill-after=30 1800 "$program" --gtest_brief=1 >"$log" 2>&1; then
    echo "== $name whole: $(grep -m1 'PASSED' "$log")"
  else
    echo "== $name whole: FAILED"
    cat "$log"
    return 1
  fi
}
export -f run_whole
status=0
printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} bash -c 'run_whole "$@"' _ {} "$logs" || status=1
exit $status
