#!/usr/bin/env bash
# Builds the tests with AddressSanitizer (leaks on) and UndefinedBehaviorSanitizer
# into build-asan/ (or ASAN_BUILD_DIR) and runs them twice: every test alone
# through ctest, then every test program once whole in one process, where
# state shared between tests shows. Extra arguments go to the configure step.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/.."
build_dir=${ASAN_BUILD_DIR:-build-asan}
jobs=${JOBS:-$(nproc)}
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer"
# Each target compiles in unity batches of 16 sources, which spares about half
# the instrumented build's CPU time (the longest step of CI); the plain build
# before it compiles every file alone, so a file missing an include still
# fails there.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=None -DTILLER_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
  -DCMAKE_CXX_FLAGS="-O1 -g1 $sanitize" \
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
status=0
ctest --test-dir "$build_dir" --output-on-failure --timeout 300 -j "$jobs" || status=1

export TILLER_TEST_DATA="$PWD/tests/data"
export QT_QPA_PLATFORM=offscreen
for program in "$build_dir"/tests_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  echo "== $(basename "$program") whole"
  "$program" --gtest_brief=1 || status=1
done
exit $status
