#!/usr/bin/env bash
# Runs every libFuzzer target for a while and reports what it found.
#
#   bash tools/fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET] [TARGET...]
#
# BUILD_DIR is a build configured with -DBS_FUZZ=ON (clang, ASan + UBSan). Each
# target starts from its seed corpus (tests/fuzz/corpus/<name>) plus what earlier
# runs found (BUILD_DIR/fuzz/corpus/<name>, kept between runs), with its dictionary
# (tests/fuzz/dict/<name>.dict) when it has one. Two targets run at a
# time. A crash leaves its input in BUILD_DIR/fuzz/crashes/<name>/; copy it to
# tests/fuzz/crashes/<name>/ so bs_fuzz_replay keeps it as a test, and fix the reader.
# Exits non-zero when any target crashed.
set -uo pipefail
cd "$(dirname "$0")/../.."
build="${1:?usage: run.sh BUILD_DIR [SECONDS] [TARGET...]}"
seconds="${2:-30}"
shift $(( $# >= 2 ? 2 : 1 ))
jobs="${FUZZ_JOBS:-2}"
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for dir in tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p "$build/fuzz"

run_one() {
  local name="$1" bin="$build/fuzz_$1"
  local work="$build/fuzz/corpus/$name" crashes="$build/fuzz/crashes/$name" log="$build/fuzz/$name.log"
  if [ ! -x "$bin" ]; then
    echo "fuzz: $bin is missing (configure with -DBS_FUZZ=ON)" >&2
    return 2
  fi
  # The targets' scratch files, on a memory file system where there is one.
  local scratch
  scratch=$(mktemp -d "$( [ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}" )/bungeo-fuzz-$name-XXXXXX")
  mkdir -p "$work" "$crashes"
  # A target's dictionary (tests/fuzz/dict/<name>.dict): the words of its input, so
  # that mutations put whole tokens together (deep nesting, long chains).
  local dict=()
  [ -f "tests/fuzz/dict/$name.dict" ] && dict=(-dict="tests/fuzz/dict/$name.dict")
  # Up to 64 KiB per input: large enough for deep nesting and long lines.
  BS_FUZZ_SCRATCH="$scratch" "$bin" "$work" "tests/fuzz/corpus/$name" "${dict[@]}" -max_total_time="$seconds" \
    -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes/" >"$log" 2>&1
  local rc=$?
  rm -rf "$scratch"
  local runs
  runs=$(grep -a -o 'Done [0-9]* runs' "$log" | grep -o '[0-9]*' | tail -1)
  if [ $rc -eq 0 ]; then
    echo "fuzz: $name: ${runs:-?} inputs in ${seconds} s, no crash"
  else
    echo "fuzz: $name: CRASHED (exit $rc); input kept in $crashes/, log in $log"
    grep -a -E 'ERROR|check failed|runtime error|SUMMARY' "$log" | head -5
  fi
  return $rc
}

failed=0
pids=()
names=()
for name in "${targets[@]}"; do
  run_one "$name" &
  pids+=($!)
  names+=("$name")
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
