#!/usr/bin/env bash
# Builds one fuzz target of tests/fuzz with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs it.
#   tools/fuzz.sh NAME SECONDS     e.g. tools/fuzz.sh regatta 600
#   tools/fuzz.sh build            builds every target, runs none
# NAME is the file's name without "fuzz_": regatta, recalculation,
# dictionaries, certificates, import, settings, csv. The build uses JOBS
# cores (4 unless set). The corpus grows in build-fuzz/corpus/NAME (seeded
# from tests/data and tests/fuzz/seeds); inputs that crash or break a check
# are kept in build-fuzz/findings/NAME, and build-fuzz/build/fuzz_NAME FILE
# runs one again. The folder is FUZZ_DIR when set.
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:?"usage: tools/fuzz.sh NAME SECONDS"}
seconds=${2:-600}
root=$PWD
out=${FUZZ_DIR:-$root/build-fuzz}
tree=$out/tree
mkdir -p "$tree"
[ "$name" = build ] || mkdir -p "$out/corpus/$name" "$out/findings/$name"

# Clang compiles only UTF-8 text to UTF-8 literals: it builds from a copy of
# the sources in cp1251 (characters cp1251 lacks occur only in comments).
python3 - "$tree" <<'PY'
import os, sys
tree = sys.argv[1]
for top in ["src", "app", "tests/fuzz", "data", "CMakeLists.txt", "layers.txt"]:
    paths = [top] if os.path.isfile(top) else [os.path.join(d, f) for d, _, fs in os.walk(top) for f in fs]
    for path in paths:
        copy = os.path.join(tree, path)
        if os.path.exists(copy) and os.path.getmtime(copy) >= os.path.getmtime(path):
            continue
        os.makedirs(os.path.dirname(copy), exist_ok=True)
        data = open(path, "rb").read()
        if path.endswith((".cpp", ".h")):
            data = data.decode("utf-8").encode("cp1251", "replace")
        open(copy, "wb").write(data)
    # A source removed since the last copy goes from the copy too, or the
    # build would still find it.
    if os.path.isdir(top):
        for d, _, fs in os.walk(os.path.join(tree, top)):
            for f in fs:
                copy = os.path.join(d, f)
                if not os.path.exists(os.path.relpath(copy, tree)):
                    os.remove(copy)
PY

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$tree" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTILLER_FUZZ=ON -DTILLER_GUI=OFF -DTILLER_TESTS=OFF -DTILLER_BENCH=OFF "${launcher[@]}" >/dev/null
targets=("fuzz_$name")
[ "$name" = build ] && targets=($(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//'))
cmake --build "$out/build" -j "${JOBS:-4}" --target "${targets[@]}"
[ "$name" = build ] && exit 0

# The seeds: the small fixtures of tests/data and the files of
# tests/fuzz/seeds (regattas of the test generator, see make_seeds.cpp).
seeds=()
case $name in
  regatta | recalculation | import)
    seeds=("$root"/tests/data/regatta_files/*.rgd "$root"/tests/data/scoring_cases/*.rgd "$root"/tests/fuzz/seeds/regatta/*) ;;
  certificates) seeds=("$root"/tests/fuzz/seeds/certificates/* "$root"/tests/data/certificates/*) ;;
  dictionaries | settings | csv) seeds=("$root"/tests/fuzz/seeds/"$name"/*) ;;
esac
[ "$name" = csv ] && seeds+=("$root"/tests/fuzz/seeds/certificates/* "$root"/tests/data/certificates/*)
cp -n "${seeds[@]}" "$out/corpus/$name/" 2>/dev/null || true

# The program flushes every file it saves to disk: a scratch folder in
# memory keeps that from being most of a run.
[ -z "${TMPDIR:-}" ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$out/findings/$name"
exec "$out/build/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=30 -print_final_stats=1 \
  -artifact_prefix="$out/findings/$name/" "$out/corpus/$name"
