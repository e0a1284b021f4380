#!/usr/bin/env bash
# Question changes, memory and start-up of chapter 03, for one build or
# several side by side (each measurement alternates between the builds, so
# that a busy machine weighs on all of them alike), against a bare
# maximized Qt window with one label (bin/quiz_bare_window of the first
# build) as the baseline:
#   1. the screen benchmarks (quiz_screen_benchmarks: a page laid out in the
#      real fonts and painted; a whole question advance on the real question
#      screen), offscreen and under Xvfb, medians of REPS repetitions;
#   2. start-up: from starting chapter03 to its topic window standing
#      painted on the screen of Xvfb, and the CPU time the program took,
#      medians of STARTS starts, and the same for the bare window;
#   3. memory: chapter03 through QUIZZES quizzes under Xvfb, driven by keys
#      as a student plays them (right answers, wrong ones with the notice's
#      OK and with Help, passes): the heap in use (glibc's malloc_stats, read
#      with gdb) and the resident memory on question 8 of every quiz, the
#      peak resident memory (VmHWM) through the run, and what is resident at
#      its end, by kind and by mapping; the bare window's peak and heap once
#      it stands painted.
#   bench/measure_quiz.sh BUILD_DIR [BUILD_DIR...]
# Builds need the test hooks (-DQUIZ_TEST_HOOKS=ON) and the benchmarks.
# Environment: REPS (default 5), STARTS (default 7), QUIZZES (default 20),
# PARTS (default "bench start memory": which measurements to make).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
reps=${REPS:-5}
starts=${STARTS:-7}
quizzes=${QUIZZES:-20}
parts=" ${PARTS:-bench start memory} "
command -v xclip >/dev/null || fail "xclip is not installed (scripts/install-deps.sh)"
command -v python3 >/dev/null || fail "python3 is needed to watch the screen"
[[ $parts != *" memory "* ]] || command -v gdb >/dev/null || fail "gdb is needed to read the heap in use"

builds=()
for b in "$@"; do builds+=("$(cd "$b" && pwd)"); done
[ ${#builds[@]} -gt 0 ] || fail "usage: $0 BUILD_DIR [BUILD_DIR...]"
# A build's name: its folder, and the commit of its sources where they are
# a git checkout of their own (not a copy inside one).
label() {
  local src top
  src=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$1/CMakeCache.txt" 2>/dev/null)
  top=$(git -C "${src:-/}" rev-parse --show-toplevel 2>/dev/null || true)
  if [ -n "$src" ] && [ "$top" = "$src" ]; then
    echo "$(basename "$1")@$(git -C "$src" rev-parse --short HEAD)"
  else
    basename "$1"
  fi
}
bare=${builds[0]}/bin/quiz_bare_window
[ -x "$bare" ] || fail "$bare is missing: build the target quiz_bare_window"
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

export XDG_RUNTIME_DIR=$session_dir/runtime
mkdir -p "$session_dir/fb" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
start_display -fbdir "$session_dir/fb"
results=$session_dir/results
mkdir -p "$results"

if [[ $parts == *" bench "* ]]; then
echo "1. Screen benchmarks ($reps repetitions, medians)"
bench_json() {  # build platform
  local n
  n=$(echo "$1" | md5sum | cut -c1-8)
  echo "$results/bench-$2-$n.json"
}
for platform in offscreen xcb; do
  for b in "${builds[@]}"; do
    if [ $platform = offscreen ]; then
      env -u QT_QPA_PLATFORM "$b/bin/quiz_screen_benchmarks" --benchmark_repetitions="$reps" \
        --benchmark_format=json 2>/dev/null >"$(bench_json "$b" $platform)"
    else
      QT_QPA_PLATFORM=xcb "$b/bin/quiz_screen_benchmarks" --benchmark_repetitions="$reps" \
        --benchmark_format=json 2>/dev/null >"$(bench_json "$b" $platform)"
    fi
  done
  echo "   $platform: real time and CPU time in microseconds, median of $reps"
  for b in "${builds[@]}"; do
    echo "   $(label "$b"):"
    python3 - "$(bench_json "$b" $platform)" <<'PY'
import json, statistics, sys
runs = {}
for r in json.load(open(sys.argv[1]))["benchmarks"]:
    if r.get("run_type") != "iteration":
        continue
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[r["time_unit"]]
    extra = {k: v for k, v in r.items() if k in ("painted_px", "runs", "chars")}
    runs.setdefault(r["run_name"], []).append((r["real_time"] * scale, r["cpu_time"] * scale, extra))
for name, rs in runs.items():
    extra = " ".join(f"{k}={v:.0f}" for k, v in rs[0][2].items())
    print(f"     {name:44s} {statistics.median(r[0] for r in rs):9.1f} {statistics.median(r[1] for r in rs):9.1f}   {extra}")
PY
  done
done

fi

if [[ $parts == *" start "* ]]; then
echo "2. Start-up to the painted topic window (medians of $starts, seconds)"
for i in $(seq "$starts"); do
  python3 "$here/screen_settled.py" "$session_dir/fb/Xvfb_screen0" -- "$bare" 2>/dev/null >>"$results/start-bare.txt"
  order=("${builds[@]}")   # every other round the other way round
  if (( i % 2 == 0 )); then order=(); for b in "${builds[@]}"; do order=("$b" "${order[@]}"); done; fi
  for b in "${order[@]}"; do
    n=$(echo "$b" | md5sum | cut -c1-8)
    printf 'PQMPhysics Quiz - Chapter 03@Ada@Lovelace' | xclip -selection clipboard 2>/dev/null
    (cd "$b/content/ch03" && python3 "$here/screen_settled.py" "$session_dir/fb/Xvfb_screen0" -- "$b/bin/chapter03") \
      >>"$results/start-$n.txt"
  done
done
# Each line: seconds to the painted window, CPU seconds of the program.
bare_start=$(awk '{print $1}' "$results/start-bare.txt" | median)
bare_cpu=$(awk '{print $2}' "$results/start-bare.txt" | median)
printf '   %-24s %s          CPU %s          (all: %s)\n' "bare window" "$bare_start" "$bare_cpu" \
  "$(awk '{printf "%s ", $1}' "$results/start-bare.txt")"
for b in "${builds[@]}"; do
  n=$(echo "$b" | md5sum | cut -c1-8)
  t=$(awk '{print $1}' "$results/start-$n.txt" | median)
  c=$(awk '{print $2}' "$results/start-$n.txt" | median)
  printf '   %-24s %s %5.2fx   CPU %s %5.2fx   (all: %s)\n' "$(label "$b")" "$t" "$(echo "$t $bare_start" | awk '{print $1 / $2}')" \
    "$c" "$(echo "$c $bare_cpu" | awk '{print $1 / $2}')" "$(awk '{printf "%s ", $1}' "$results/start-$n.txt")"
done
fi

# The heap in use of process $1, in bytes: glibc's malloc_stats, called in
# the process by gdb, writes its figures to the process's standard error,
# the file $2; the total (with the mmap'ed blocks) is the last one written.
# The call is made only while the main thread is outside malloc: there it
# would wait for the lock that the thread itself holds, for ever.  Other
# threads run on during the call (no scheduler locking) and let theirs go.
heap_in_use() {
  local try out
  for try in $(seq 50); do
    out=$(timeout 60 gdb -p "$1" -batch -nx -ex 'set scheduler-locking off' -ex 'thread 1' -ex 'python
import gdb
f, busy = gdb.newest_frame(), False
while f is not None and not busy:
    name = f.name() or ""
    busy = any(k in name for k in ("malloc", "free", "realloc", "calloc", "memalign", "_int_", "arena", "tcache"))
    f = f.older()
if busy:
    print("QUIZ-HEAP-BUSY")
else:
    gdb.execute("call (void)malloc_stats()")
    print("QUIZ-HEAP-DONE")
' 2>&1) || fail "gdb could not call malloc_stats in $1"
    if [[ $out == *QUIZ-HEAP-DONE* ]]; then break; fi
    [[ $out == *QUIZ-HEAP-BUSY* ]] || fail "gdb could not call malloc_stats in $1: $(echo "$out" | tail -n 3)"
    sleep 0.1
  done
  [[ $out == *QUIZ-HEAP-DONE* ]] || fail "the main thread of $1 stayed in malloc"
  for _ in $(seq 100); do
    tail -n 6 "$2" | grep -q "^max mmap bytes" && break
    sleep 0.05
  done
  tail -n 6 "$2" | awk '/^Total/ {t = 1} t && /^in use bytes/ {print $NF}'
}

# Plays one quiz of 15 questions from the question screen's start button to
# the analysis screen; $1 counts the quizzes of this run.
play_quiz() {
  local quiz=$1 k line n answer wrong
  xdotool key Return   # the start button has the focus
  await "question 1 " "$quiz"
  for k in $(seq 1 15); do
    line=$(grep "question $k " "$session_dir/trace" | tail -n1)
    n=$(echo "$line" | sed -E 's/.*choices ([0-9]+).*/\1/')
    answer=$(echo "$line" | sed -E 's/.*answer ([A-E]).*/\1/')
    wrong=A; [ "$answer" = A ] && wrong=B
    case $(( k % 4 )) in
      1) xdotool key "$(echo "$answer" | tr A-E a-e)" ;;
      2) if [ "$n" -gt 1 ]; then
           notices=$(( notices + 1 )); xdotool key "$wrong"; shown frmAnswer $notices; xdotool key alt+o
         else xdotool key Return; fi ;;
      3) if [ "$n" -gt 1 ]; then
           notices=$(( notices + 1 )); helps=$(( helps + 1 ))
           xdotool key "$wrong"; shown frmAnswer $notices; xdotool key alt+h; shown frmHelp $helps; xdotool key alt+o
         else xdotool key Return; fi ;;
      0) xdotool key Return ;;
    esac
    [ "$k" -lt 15 ] && await "question $(( k + 1 )) " "$quiz"
    if [ "$k" = 8 ]; then
      sleep 0.3
      printf '%s %s %s\n' "$quiz" "$(heap_in_use "$program_pid" "$session_dir/trace")" \
        "$(awk '/^VmRSS/ {print $2 * 1024}' "/proc/$program_pid/status")" >>"$results/heap-$n_build.txt"
    fi
  done
  await "finished score" "$quiz"
  shown FrmStats "$quiz"
}

# Resident memory of process $1 by mapping: "kB name" lines, the name being
# the mapped file's base name, or [heap], [stack], [anon] and the like.
resident_by_mapping() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / {n = split($0, f, " "); name = (n >= 6) ? f[n] : "[anon]"; sub(".*/", "", name)}
       /^Rss:/ {kb[name] += $2}
       END {for (m in kb) if (kb[m] > 0) print kb[m], m}' "/proc/$1/smaps" | sort -rn
}

if [[ $parts == *" memory "* ]]; then
echo "3. Memory through $quizzes quizzes (MiB)"
# The baseline: the bare window, once it stands on the screen.
"$bare" 2>"$session_dir/bare.err" &
bare_pid=$!
session_pids+=($bare_pid)
xdotool search --sync --onlyvisible --class quiz_bare_window >/dev/null
sleep 1
bare_heap=$(heap_in_use "$bare_pid" "$session_dir/bare.err")
bare_hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$bare_pid/status")
resident_by_mapping "$bare_pid" >"$results/maps-bare.txt"
kill "$bare_pid"
for b in "${builds[@]}"; do
  n_build=$(echo "$b" | md5sum | cut -c1-8)
  notices=0
  helps=0
  start_chapter "$b" 03
  shown FrmPick
  xdotool key alt+c
  shown FrmMenu2
  xdotool key alt+q
  shown FrmQuestion
  for q in $(seq "$quizzes"); do
    play_quiz "$q"
    if [ "$q" -lt "$quizzes" ]; then
      xdotool key alt+r   # Repeat Quiz
      shown FrmQuestion $(( q + 1 ))
    fi
  done
  awk '/^VmHWM/ {print $2}' "/proc/$program_pid/status" >"$results/hwm-$n_build.txt"
  awk '/^VmRSS/ {print $2}' "/proc/$program_pid/status" >"$results/end-$n_build.txt"
  grep -E '^(Rss|Anonymous|Shared_Clean|Private_Clean|Private_Dirty):' "/proc/$program_pid/smaps_rollup" \
    >"$results/rollup-$n_build.txt"
  resident_by_mapping "$program_pid" >"$results/maps-$n_build.txt"
  xdotool key alt+e
  wait "$menu_pid" || fail "the program did not end with status 0"
done
mib() { awk -v v="$1" -v d="$2" 'BEGIN {printf "%.1f", v / d}'; }
printf '   %-24s peak (VmHWM) %5.1f          heap in use %.1f\n' "bare window" "$(mib "$bare_hwm" 1024)" \
  "$(mib "$bare_heap" 1048576)"
for b in "${builds[@]}"; do
  n=$(echo "$b" | md5sum | cut -c1-8)
  hwm=$(cat "$results/hwm-$n.txt")
  printf '   %-24s peak (VmHWM) %5.1f (%.2fx)  at the analysis screen %.1f\n' "$(label "$b")" "$(mib "$hwm" 1024)" \
    "$(awk -v a="$hwm" -v b="$bare_hwm" 'BEGIN {print a / b}')" "$(mib "$(cat "$results/end-$n.txt")" 1024)"
  awk '{h[$1] = $2; printf "%s", (NR == 1 ? "      heap in use on question 8 of quiz 1.." : "") $1 ":" sprintf("%.1f", $2 / 1048576) " "}
       END {print ""; last = NR; if (last >= 2) printf "      heap after quiz %d minus after quiz 2: %+.2f\n", last, (h[last] - h[2]) / 1048576}' \
    "$results/heap-$n.txt"
  awk '{printf "%s", (NR == 1 ? "      resident on question 8:              " : "") sprintf("%.1f", $3 / 1048576) " "} END {print ""}' \
    "$results/heap-$n.txt"
  awk '{printf "%s %.1f  ", $1, $2 / 1024} END {print ""}' "$results/rollup-$n.txt" | sed 's/^/      at the end: /'
done
echo "   Resident at the end by mapping (MiB), where a build differs from the bare window by 0.2 or more:"
maps=("bare window=$results/maps-bare.txt")
for b in "${builds[@]}"; do maps+=("$(label "$b")=$results/maps-$(echo "$b" | md5sum | cut -c1-8).txt"); done
python3 - "${maps[@]}" <<'PY'
import sys
names, tables = [], []
for arg in sys.argv[1:]:
    name, path = arg.split("=", 1)
    table = {}
    for line in open(path):
        kb, mapping = line.split(maxsplit=1)
        table[mapping.strip()] = int(kb)
    names.append(name)
    tables.append(table)
rows = sorted(set().union(*tables), key=lambda m: -max(t.get(m, 0) for t in tables[1:]))
print("      " + f"{'mapping':34s}" + "".join(f"{n[:18]:>19s}" for n in names))
for m in rows:
    values = [t.get(m, 0) / 1024 for t in tables]
    if max(abs(v - values[0]) for v in values[1:]) >= 0.2:
        print("      " + f"{m[:34]:34s}" + "".join(f"{v:19.1f}" for v in values))
print("      " + f"{'all':34s}" + "".join(f"{sum(t.values()) / 1024:19.1f}" for t in tables))
PY
fi
