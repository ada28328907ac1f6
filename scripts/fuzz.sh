#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each of them, then reports how many
# inputs every target passed. Any crash, sanitizer report, leak, hang or memory blow-up
# fails the run and leaves the input under build-fuzz/artifacts/.
#
#   scripts/fuzz.sh 60            each target for 60 seconds
#   scripts/fuzz.sh 10000000runs  each target for ten million inputs
#
# FUZZ_JOBS=n (1 to 16, default 1) runs n processes per target, which share its corpus;
# FUZZ_TARGETS="rst program" picks targets (default: all); QUELLMAR_FUZZ_CMAKE_ARGS adds
# configure options (-DQUELLMAR_FUZZ_TRACE_COMPARISONS=OFF: about twice the inputs). The growing corpora live in
# fuzz/corpus-<target>/ (not committed); the seeds are written afresh by the turn builder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUELLMAR_FUZZ_BUILD:-$root/build-fuzz}"

budget=()
usage() { echo "usage: scripts/fuzz.sh <seconds>|<count>runs" >&2; exit 2; }
[[ $# -eq 1 ]] || usage
if [[ "$1" =~ ^([0-9]+)s?$ ]]; then
  budget=(-max_total_time="${BASH_REMATCH[1]}")
elif [[ "$1" =~ ^([0-9]+)runs$ ]]; then
  total_runs="${BASH_REMATCH[1]}"
else
  usage
fi
jobs="${FUZZ_JOBS:-1}"
[[ "$jobs" =~ ^([1-9]|1[0-6])$ ]] || { echo "FUZZ_JOBS must be 1 to 16" >&2; exit 2; }

# libFuzzer comes with clang's runtime libraries.
need=()
command -v clang++ >/dev/null 2>&1 || need+=(clang)
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
  clang++ -x c++ -fsanitize=fuzzer - -o /dev/null >/dev/null 2>&1; then
  need+=(clang libclang-rt-dev)
fi
for tool in cmake pkg-config; do command -v $tool >/dev/null 2>&1 || need+=("$tool"); done
pkg-config --exists ncursesw 2>/dev/null || need+=(libncurses-dev)
pkg-config --exists sqlite3 2>/dev/null || need+=(libsqlite3-dev)
pkg-config --exists nlohmann_json 2>/dev/null || need+=(nlohmann-json3-dev)
if [[ ${#need[@]} -gt 0 ]]; then
  "$root/scripts/install-packages.sh" "${need[@]}" make
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DQUELLMAR_FUZZ=ON -DQUELLMAR_TESTS=OFF \
  -DQUELLMAR_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QUELLMAR_FUZZ_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --target quellmar_fuzzers -j "$(nproc 2>/dev/null || echo 2)"

seeds="$build/seeds"
rm -rf "$seeds"
"$build/fuzz/quellmar-fuzz-seeds" "$seeds"
mkdir -p "$build/artifacts" "$build/logs"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
# Every fuzz/<name>_fuzzer.cpp that this build could make (the exporter needs its library).
all_targets=$(cd "$root/fuzz" && for source in *_fuzzer.cpp; do
  if [[ -x "$build/fuzz/fuzz_${source%_fuzzer.cpp}" ]]; then echo "${source%_fuzzer.cpp}"; fi
done | tr '\n' ' ')
targets="${FUZZ_TARGETS:-$all_targets}"
failed=()
for target in $targets; do
  binary="$build/fuzz/fuzz_$target"
  [[ -x "$binary" ]] || { echo "no fuzz target $target" >&2; exit 2; }
  corpus="$root/fuzz/corpus-$target"
  mkdir -p "$corpus"
  seed_dirs=()
  [[ -d "$seeds/$target" ]] && seed_dirs=("$seeds/$target")
  per_job=()
  [[ -n "${total_runs:-}" ]] && per_job=(-runs=$(((total_runs + jobs - 1) / jobs)))
  pids=()
  stamp=$(date +%Y%m%d-%H%M%S)  # logs of earlier or parallel runs stay apart
  for ((job = 1; job <= jobs; ++job)); do
    "$binary" "${budget[@]}" "${per_job[@]}" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
      "$corpus" "${seed_dirs[@]}" >"$build/logs/$target-$stamp-$job.log" 2>&1 &
    pids+=($!)
  done
  status=0
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  runs=$(cat "$build"/logs/"$target-$stamp"-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
    awk '{ s += $1 } END { print s + 0 }')
  if [[ $status -ne 0 ]]; then
    failed+=("$target")
    echo "FAIL $target after $runs inputs; see $build/logs/$target-$stamp-*.log"
    grep -h -m 5 -E 'ERROR|SUMMARY|Test unit written' "$build"/logs/"$target-$stamp"-*.log || true
  else
    echo "ok   $target: $runs inputs, corpus of $(ls "$corpus" | wc -l)"
  fi
done
[[ ${#failed[@]} -eq 0 ]] || { echo "fuzzing found faults in: ${failed[*]}"; exit 1; }
