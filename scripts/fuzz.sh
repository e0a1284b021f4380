#!/usr/bin/env bash
# Builds the fuzz targets (Clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) into ./build-fuzz, replays the saved
# regression inputs of fuzz/regressions, then fuzzes each target for SECONDS
# (default 60).  Exits non-zero when any input crashed, hung (over 5 s),
# leaked or took too much memory, naming the target and the input.
#
#   scripts/fuzz.sh [SECONDS]
#
# FUZZ_TARGETS="bank pages" runs some targets only; FUZZ_BUILD_DIR moves the
# build.  The corpora stay in build-fuzz/fuzzing/corpus, so that every run
# goes on from the last; the seeds are written afresh from the build's
# sample content and pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi
read -r -a targets <<<"${FUZZ_TARGETS:-bank concepts pages launch metafile}"
build=${FUZZ_BUILD_DIR:-build-fuzz}

scripts/install-deps.sh clang libclang-rt-dev
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQUIZ_FUZZ=ON -DQUIZ_BUILD_TESTS=OFF -DQUIZ_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fuzz --parallel

bin=$PWD/$build/fuzz/bin
work=$PWD/$build/fuzzing
mkdir -p "$work/logs" "$work/artifacts" "$work/corpus"
"$bin/fuzz-seeds" "$build/content" src/chapters/pictures "$work/seeds"

# The readers' scratch files go to memory where there is some: the content
# targets write two files per input.
scratch_root=/dev/shm
[ -d "$scratch_root" ] && [ -w "$scratch_root" ] || scratch_root=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$scratch_root/quiz-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
timeout=5
limits=(-timeout=$timeout -rss_limit_mb=2048 -malloc_limit_mb=1024)

failures=()

# Runs one input alone; fails on any report or when it takes longer than
# the limit (libFuzzer looks at the clock only every few seconds, so that a
# run just over the limit can end unreported).  Sets replay_ms and
# replay_status.
replay() {
  local target=$1 input=$2 log=$3
  replay_status=0
  "$bin/fuzz-$target" "${limits[@]}" -artifact_prefix="$work/artifacts/$target/" "$input" >"$log" 2>&1 ||
    replay_status=$?
  replay_ms=$(sed -n 's/^Executed .* in \([0-9]*\) ms$/\1/p' "$log" | tail -n 1)
  [ "$replay_status" -eq 0 ] || return 1
  if [ "${replay_ms:-0}" -gt "$((timeout * 1000))" ]; then
    echo "quiz fuzz: took $replay_ms ms, over the limit of $timeout s" >>"$log"
    return 1
  fi
}

# What went wrong, from a libFuzzer log: the first report line and the
# input it wrote.
report_failure() {
  local target=$1 log=$2 input=$3
  local what
  what=$(grep -m1 -E '==ERROR|ERROR: libFuzzer|SUMMARY: |runtime error|ALARM: working on the last Unit|out-of-memory|deadly signal|uncaught exception|quiz fuzz:' "$log" || true)
  [ -n "$input" ] || input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
  echo "FAILED fuzz-$target: ${what:-exit status $4}"
  echo "  input: ${input:-unknown}"
  echo "  log:   $log"
  failures+=("fuzz-$target: ${input:-see $log}")
}

for t in "${targets[@]}"; do
  if [ ! -x "$bin/fuzz-$t" ]; then
    echo "There is no fuzz target '$t' (targets: bank concepts pages launch metafile)." >&2
    exit 2
  fi
  mkdir -p "$work/corpus/$t" "$work/artifacts/$t"
  ok=1

  # Every saved regression input, one process each so that every one is
  # replayed and named.
  for input in fuzz/regressions/"$t"/*; do
    [ -f "$input" ] || continue
    log=$work/logs/$t-regression-$(basename "$input").log
    if replay "$t" "$input" "$log"; then
      echo "fuzz-$t: regression input $input passes ($replay_ms ms)"
    else
      report_failure "$t" "$log" "$input" "$replay_status"
      ok=0
    fi
  done
  [ "$ok" -eq 1 ] || continue

  log=$work/logs/$t.log
  echo "fuzz-$t: fuzzing for $seconds s (corpus $work/corpus/$t)"
  status=0
  "$bin/fuzz-$t" "${limits[@]}" -report_slow_units=$timeout -max_total_time="$seconds" -print_final_stats=1 \
    -dict="fuzz/dictionaries/$t.dict" -artifact_prefix="$work/artifacts/$t/" \
    "$work/corpus/$t" "$work/seeds/$t" >"$log" 2>&1 || status=$?
  found=0
  while read -r input; do
    case $(basename "$input") in
      timeout-* | slow-unit-*)
        # libFuzzer reads the clock every few seconds, and a busy machine
        # can hold a quick input up: a hang is an input slow on its own.
        if replay "$t" "$input" "$log.replay-$(basename "$input")"; then
          echo "fuzz-$t: WARNING: $input took over $timeout s while fuzzing but $replay_ms ms alone (a busy machine?)"
        else
          report_failure "$t" "$log.replay-$(basename "$input")" "$input" "$replay_status"
          found=1
        fi ;;
      *) report_failure "$t" "$log" "$input" "$status"; found=1 ;;
    esac
  done < <(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log")
  if [ "$status" -ne 0 ] && [ "$found" -eq 0 ] && ! grep -q 'ERROR: libFuzzer: timeout' "$log"; then
    report_failure "$t" "$log" "" "$status"
  elif [ "$found" -eq 0 ]; then
    stats=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 | tr -s ' \t' ' ')
    echo "fuzz-$t: ${stats:-stopped early, see $log}"
  fi
done

echo "Logs: $work/logs; crashing inputs: $work/artifacts"
if [ ${#failures[@]} -gt 0 ]; then
  echo "Fuzzing found ${#failures[@]} problem(s):"
  printf '  %s\n' "${failures[@]}"
  exit 1
fi
echo "Fuzzing found nothing."
