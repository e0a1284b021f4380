#!/usr/bin/env bash
# Question changes, memory and start-up of chapter 03, for one build or
# several side by side (each measurement alternates between the builds, so
# that a busy machine weighs on all of them alike):
#   1. the screen benchmarks (quiz_screen_benchmarks: a page laid out in the
#      real fonts and painted; a whole question advance on the real question
#      screen), offscreen and under Xvfb, medians of REPS repetitions;
#   2. start-up: from starting chapter03 to its topic window standing
#      painted on the screen of Xvfb, the median of STARTS starts;
#   3. memory: chapter03 through a whole quiz under Xvfb, driven by keys as
#      a student plays it (right answers, wrong ones with the notice's OK and
#      with Help, passes), its peak resident memory (VmHWM) and its resident
#      memory on the question screen, the menu hidden and the topic window
#      covered.
#   bench/measure_quiz.sh BUILD_DIR [BUILD_DIR...]
# Builds need the test hooks (-DQUIZ_TEST_HOOKS=ON) and the benchmarks.
# Environment: REPS (default 5), STARTS (default 7), QUIZZES (default 2),
# PARTS (default "bench start memory": which measurements to make).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
reps=${REPS:-5}
starts=${STARTS:-7}
quizzes=${QUIZZES:-2}
parts=" ${PARTS:-bench start memory} "
command -v xclip >/dev/null || fail "xclip is not installed (scripts/install-deps.sh)"
command -v python3 >/dev/null || fail "python3 is needed to watch the screen"

builds=()
for b in "$@"; do builds+=("$(cd "$b" && pwd)"); done
[ ${#builds[@]} -gt 0 ] || fail "usage: $0 BUILD_DIR [BUILD_DIR...]"
label() { git -C "$1/.." rev-parse --short HEAD 2>/dev/null || basename "$(dirname "$1")"; }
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
echo "2. Start-up to the painted topic window (median of $starts, seconds)"
for i in $(seq "$starts"); do
  for b in "${builds[@]}"; do
    n=$(echo "$b" | md5sum | cut -c1-8)
    printf 'PQMPhysics Quiz - Chapter 03@Ada@Lovelace' | xclip -selection clipboard 2>/dev/null
    (cd "$b/content/ch03" && python3 "$here/screen_settled.py" "$session_dir/fb/Xvfb_screen0" -- "$b/bin/chapter03") \
      >>"$results/start-$n.txt"
  done
done
for b in "${builds[@]}"; do
  n=$(echo "$b" | md5sum | cut -c1-8)
  printf '   %-12s %s   (all: %s)\n' "$(label "$b")" "$(median <"$results/start-$n.txt")" "$(tr '\n' ' ' <"$results/start-$n.txt")"
done
fi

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
      awk '/^(VmRSS|RssAnon|RssFile|RssShmem)/ {printf "%s %.1f  ", $1, $2 / 1024}' "/proc/$program_pid/status" >>"$results/rss-$n_build.txt"
      echo >>"$results/rss-$n_build.txt"
    fi
  done
  await "finished score" "$quiz"
  shown FrmStats "$quiz"
}

if [[ $parts == *" memory "* ]]; then
echo "3. Memory through $quizzes quizzes (MiB)"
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
  grep VmHWM "/proc/$program_pid/status" | awk '{print $2}' >"$results/hwm-$n_build.txt"
  grep VmRSS "/proc/$program_pid/status" | awk '{print $2}' >"$results/end-$n_build.txt"
  xdotool key alt+e
  wait "$menu_pid" || fail "the program did not end with status 0"
done
for b in "${builds[@]}"; do
  n=$(echo "$b" | md5sum | cut -c1-8)
  printf '   %-12s peak (VmHWM) %.1f   at the analysis screen %.1f\n' "$(label "$b")" \
    "$(awk '{print $1 / 1024}' "$results/hwm-$n.txt")" "$(awk '{print $1 / 1024}' "$results/end-$n.txt")"
  sed 's/^/                on question 8: /' "$results/rss-$n.txt"
done
fi
