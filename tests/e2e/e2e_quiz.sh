#!/usr/bin/env bash
# End to end, as a student would: the real programs on a virtual X display,
# the launch text on the real clipboard, keys from xdotool, and the report
# printed by CUPS to a PDF that is read back.
#   e2e_quiz.sh BUILD_DIR
# Exits 77 (skipped) when the display tools are missing.  SCREENSHOTS=DIR
# keeps screenshots of every screen.
set -euo pipefail

build=$(cd "$1" && pwd)
bin=$build/bin
content=$build/content
for tool in Xvfb xclip xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
made_queue=0
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ $made_queue = 1 ] && lpadmin -x QuizTestPDF 2>/dev/null
  [ -n "${cupsd:-}" ] && kill "$cupsd" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A display of our own.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
until xdpyinfo >/dev/null 2>&1; do sleep 0.05; done
export QT_QPA_PLATFORM=xcb

shot() { [ -n "${SCREENSHOTS:-}" ] && mkdir -p "$SCREENSHOTS" && import -window root "$SCREENSHOTS/$1.png" 2>/dev/null || true; }

# Waits for a visible window whose name matches; prints its id.
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1; }

# Waits until the trace holds a line matching $1 (its $2-th such line).
await() {
  for _ in $(seq 600); do
    [ "$(grep -c "$1" "$work/trace" || true)" -ge "${2:-1}" ] && return 0
    sleep 0.05
  done
  fail "timed out waiting for: $1"
}
# Waits until window $1 has been shown for the $2-th time, and is mapped.
shown() {
  await "show $1\$" "${2:-1}"
  sleep 0.2
}

# A printer: a CUPS queue that prints to PDF, the default printer of the
# programs started here only (PRINTER), where we may set one up.  The
# machine's own default printer is left alone.
printing=0
if [ "$(id -u)" = 0 ] && command -v cupsd >/dev/null && command -v lpadmin >/dev/null && command -v pdftotext >/dev/null; then
  if ! lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
    setsid /usr/sbin/cupsd -f >"$work/cupsd.log" 2>&1 &
    cupsd=$!
    for _ in $(seq 200); do lpstat -r 2>/dev/null | grep -q "scheduler is running" && break; sleep 0.05; done
  fi
  if lpstat -p QuizTestPDF >/dev/null 2>&1 ||
     { lpadmin -p QuizTestPDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
         -o pdftops-renderer-default=pdftocairo 2>/dev/null && made_queue=1; }; then
    printing=1
    export PRINTER=QuizTestPDF
  fi
fi

echo "1. Without a launch text the program says so and ends."
(cd "$content/ch03" && exec "$bin/chapter03") >"$work/refused.log" 2>&1 &
refused=$!
pids+=($refused)
box=$(window '^chapter03$') || fail "no launch message"
shot 01-launch-message
[ "$(xdotool search --onlyvisible --name 'Physics Quiz' 2>/dev/null | wc -l)" = 0 ] || fail "a program window opened"
xdotool key --window "$box" Return 2>/dev/null || true
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
wait "$refused" || fail "the refused start did not end with status 0"

echo "2. Through the program menu the topic window opens maximized."
QUIZ_TRACE=1 "$bin/program-menu" --chapter 03 --first Ada --last Lovelace --content "$content" 2>"$work/trace" &
menu=$!
pids+=($menu)
pick=$(window '^Physics Quiz - Chapter 03$') || fail "no topic window"
shown FrmPick
geometry=$(xdotool getwindowgeometry "$pick")
echo "$geometry" | grep -q "Geometry: 1280x1024" || fail "topic window not maximized: $geometry"
shot 02-topics
[ "$(xclip -o -selection clipboard)" = "PQMPhysics Quiz - Chapter 03@Ada@Lovelace" ] || fail "launch text not on the clipboard"

echo "3. A whole quiz with keys: right, wrong and OK, wrong and Help, passes."
xdotool key alt+c
shown FrmMenu2
shot 03-menu
xdotool key alt+q
shown FrmQuestion
shot 04-question-start
xdotool key Return          # the start button has the focus
await "question 1 "
expected=10
right=0
notices=0
helps=0
for k in $(seq 1 15); do
  line=$(grep "question $k " "$work/trace" | tail -n1)
  n=$(echo "$line" | sed -E 's/.*choices ([0-9]+).*/\1/')
  answer=$(echo "$line" | sed -E 's/.*answer ([A-E]).*/\1/')
  wrong=A; [ "$answer" = A ] && wrong=B
  case $(( k % 4 )) in
    1) xdotool key "$(echo "$answer" | tr A-E a-e)"; expected=$(( expected + 6 )); right=$(( right + 1 )) ;;
    2) if [ "$n" -gt 1 ]; then
         xdotool key "$wrong"; expected=$(( expected - (6 + n - 2) / (n - 1) ))  # floor(score - 6/(n-1))
         notices=$(( notices + 1 )); shown frmAnswer $notices
         [ $k = 2 ] && shot 05-notice
         xdotool key alt+o
       else xdotool key Return; fi ;;
    3) if [ "$n" -gt 1 ]; then
         xdotool key "$wrong"; expected=$(( expected - (6 + n - 2) / (n - 1) ))  # floor(score - 6/(n-1))
         notices=$(( notices + 1 )); shown frmAnswer $notices
         xdotool key alt+h
         helps=$(( helps + 1 )); shown frmHelp $helps
         [ $k = 3 ] && shot 06-help
         xdotool key alt+o
       else xdotool key Return; fi ;;
    0) xdotool key Return ;;
  esac
  if [ "$k" -lt 15 ]; then await "question $(( k + 1 )) "; fi
  [ $k = 4 ] && shot 07-question
done
await "finished score"
final=$(sed -nE 's/.*finished score (-?[0-9]+).*/\1/p' "$work/trace" | tail -n1)
# A 30-second tick may have taken points while the keys were typed.
[ "$final" -le "$expected" ] && [ "$final" -ge $(( expected - 3 )) ] || fail "score $final, keys imply $expected"
shown FrmStats
shot 08-analysis

if [ $printing = 1 ]; then
  echo "4. The report prints on the default printer."
  outdir=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
  mkdir -p "$outdir"
  before=$(ls -t "$outdir" 2>/dev/null | head -n1 || true)
  xdotool key alt+p
  for _ in $(seq 300); do
    newest=$(ls -t "$outdir" 2>/dev/null | head -n1 || true)
    [ -n "$newest" ] && [ "$newest" != "$before" ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
    sleep 0.1
  done
  [ -n "$newest" ] && [ "$newest" != "$before" ] || fail "no PDF from the printer"
  sleep 0.3
  pdftotext -fixed 6 "$outdir/$newest" "$work/report.txt"
  grep -q "Lovelace, Ada" "$work/report.txt" || fail "report lacks the name"
  grep -qE "Quiz Score \.+ = $final\b" "$work/report.txt" || fail "report lacks the quiz score $final"
  grep -qE "Trials \.+ =  1" "$work/report.txt" || fail "report lacks the trial line"
  grep -q "Kinematics" "$work/report.txt" || fail "report lacks the title"
  # The check figure: highest x average x the length of "Ada@Lovelace" + 4711.
  code=$(( final * final * 12 + 4711 ))
  grep -qE "Physics Quiz - Chapter 03 +code# ?$code\b" "$work/report.txt" || fail "report lacks code# $code"
  [ -n "${SCREENSHOTS:-}" ] && cp "$work/report.txt" "$SCREENSHOTS/report.txt"
fi

echo "5. Exit ends the program, and the program menu with it."
xdotool key alt+e
wait "$menu" || fail "the program did not end with status 0"
echo "end to end: passed ($right right answers, score $final)"
