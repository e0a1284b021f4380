#!/usr/bin/env bash
# End to end, as a student would: the real programs on a virtual X display,
# the launch text on the real clipboard, keys and clicks from xdotool, what
# the window manager shows read back with xprop, pixels grabbed from the
# screen, and the report printed by CUPS to a PDF that is read back.
#   e2e_quiz.sh BUILD_DIR
# Exits 77 (skipped) when the display tools are missing.  Without ImageMagick
# the checks of grabbed pixels are left out, without openbox those of the
# window manager; each says so.  SCREENSHOTS=DIR keeps screenshots.
set -euo pipefail

build=$(cd "$1" && pwd)
bin=$build/bin
content=$build/content
for tool in Xvfb xclip xdotool xdpyinfo xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
pixels=1
if ! command -v import >/dev/null || ! command -v convert >/dev/null; then
  echo "note: ImageMagick (import, convert) is not installed: the grabbed-pixel checks are left out"
  pixels=0
fi
wm=1
if ! command -v openbox >/dev/null; then
  echo "note: openbox is not installed: the window manager checks and the screenshots under it are left out"
  wm=0
fi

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
screen_w=1280
screen_h=1024
wm_running=0

shot() {
  [ -n "${SCREENSHOTS:-}" ] && [ $pixels = 1 ] || return 0
  mkdir -p "$SCREENSHOTS" && import -window root "$SCREENSHOTS/$1.png"
}

# Waits for a visible window whose name matches; prints its id.
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1; }

# The running program's trace (QUIZ_TRACE): set by each run below.  The
# helpers read it and xprop's answers in the shell itself: a new process
# costs much on a busy machine.
trace=/dev/null
# The number of trace lines that match the extended regular expression $1.
trace_count() {
  local n=0 l
  while IFS= read -r l; do [[ $l =~ $1 ]] && n=$((n + 1)); done <"$trace"
  echo $n
}
# The last trace line that matches $1.
trace_last() {
  local last="" l
  while IFS= read -r l; do [[ $l =~ $1 ]] && last=$l; done <"$trace"
  printf '%s' "$last"
}
# Waits until the trace holds a line matching $1 (its $2-th such line).
await() {
  for ((i = 0; i < 600; i++)); do
    [ "$(trace_count "$1")" -ge "${2:-1}" ] && return 0
    sleep 0.05
  done
  fail "timed out waiting for: $1"
}
# The X windows of the program's windows by name, as they showed.
declare -A window_ids=()
winid() { printf '%s' "${window_ids[$1]:-none}"; }
# Waits until window $1 has been shown for the $2-th time and has the
# keyboard focus; notes its X window (the one whose role is its name).
shown() {
  await "show $1\$" "${2:-1}"
  local id
  for ((i = 0; i < 100; i++)); do
    id=$(xdotool getwindowfocus 2>/dev/null || true)
    if [ -n "$id" ] && [ "$(xprop -id "$id" WM_WINDOW_ROLE 2>/dev/null)" = "WM_WINDOW_ROLE(STRING) = \"$1\"" ]; then
      window_ids[$1]=$id
      sleep 0.05
      return 0
    fi
    sleep 0.05
  done
  fail "$1 did not show with the focus"
}

# Window properties of window $1 as xprop prints them: the lines of the
# properties named after it.
props=()
read_props() { mapfile -t props < <(xprop -id "$@" 2>&1); }
# One property from props: a text between its quotes (xprop prints none for
# an empty text), or the values after " = ".
prop() {
  local l
  for l in "${props[@]}"; do
    case $l in
      "$1("*') = "'*'"') l=${l#*) = \"}; printf '%s' "${l%\"}"; return ;;
      "$1("*') = '*) printf '%s' "${l#*) = }"; return ;;
    esac
  done
  printf '<no %s>' "$1"
}
# The caption that the window manager shows for window $1 is exactly $2.
caption_is() {
  read_props "$(winid "$1")" _NET_WM_NAME WM_NAME
  [ "$(prop _NET_WM_NAME)" = "$2" ] || fail "$1 caption (_NET_WM_NAME) is \"$(prop _NET_WM_NAME)\", not \"$2\""
  [ "$(prop WM_NAME)" = "$2" ] || fail "$1 caption (WM_NAME) is \"$(prop WM_NAME)\", not \"$2\""
}

# Client geometry of window $1: x y width height.
geometry() {
  local l x y w h
  while IFS= read -r l; do
    case $l in
      *"Absolute upper-left X:"*) x=${l##* } ;;
      *"Absolute upper-left Y:"*) y=${l##* } ;;
      *"Width:"*) w=${l##* } ;;
      *"Height:"*) h=${l##* } ;;
    esac
  done < <(xwininfo -id "$1")
  echo "$x $y $w $h"
}
# A maximized window of window $1 covers the screen, its frame included, and
# (under a window manager) can be neither moved nor resized.
fixed_and_covering() {
  local id l=0 r=0 t=0 b=0 x y w h actions
  id=$(winid "$1")
  read -r x y w h < <(geometry "$id")
  if [ $wm_running = 1 ]; then
    read_props "$id" _NET_FRAME_EXTENTS _NET_WM_ALLOWED_ACTIONS
    actions=$(prop _NET_WM_ALLOWED_ACTIONS)
    case $actions in *_NET_WM_ACTION_MOVE*|*_NET_WM_ACTION_RESIZE*) fail "$1 may be moved or resized: $actions" ;; esac
    IFS=', ' read -r l r t b <<<"$(prop _NET_FRAME_EXTENTS)"
    [[ $b =~ ^[0-9]+$ ]] || fail "$1 has no frame from the window manager"
  fi
  [ $((x - l)) = 0 ] && [ $((y - t)) = 0 ] && [ $((w + l + r)) = $screen_w ] && [ $((h + t + b)) = $screen_h ] ||
    fail "$1 does not cover the screen: client $x,$y ${w}x$h, frame $l $r $t $b"
}

# Grabs window $1 into file $2.
grab() { import -window "$1" "$2"; }
# The darkest grey (0 black .. 255 white) in a region x y w h of image $1.
darkest() { convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -format '%[fx:int(255*minima+0.5)]' info:; }
# The number of dark pixels (grey below 96) in a region x y w h of image $1.
dark_pixels() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -threshold 37.5% -negate \
    -format '%[fx:int(w*h*mean+0.5)]' info:
}
# A design rectangle (left top width height, twips) scaled by $5 pixels per
# twip, shrunk by $6 pixels on every side: x y w h.
scaled() { awk -v l="$1" -v t="$2" -v w="$3" -v h="$4" -v s="$5" -v m="$6" \
  'BEGIN{printf "%d %d %d %d\n", int(l*s+0.5)+m, int(t*s+0.5)+m, int(w*s+0.5)-2*m, int(h*s+0.5)-2*m}'; }
# Pixels per twip of a maximized window of client size w h.
maximized_scale() { awk -v w="$1" -v h="$2" 'BEGIN{s=w/9600; if (h/7200<s) s=h/7200; printf "%.6f\n", s}'; }

# --- Screen checks: no stale pixels and no stray marks, a sizable window's
# --- restored place, the design centred on a wide screen.  Each looks at
# --- pixels grabbed from the screen or at the window manager's frames.

# Window $1's frame on the screen, the window manager's included: x y w h.
frame_of() {
  local x y w h l r t b
  read -r x y w h < <(geometry "$1")
  read_props "$1" _NET_FRAME_EXTENTS
  IFS=', ' read -r l r t b <<<"$(prop _NET_FRAME_EXTENTS)"
  [[ $l$r$t$b =~ ^[0-9]+$ ]] || { l=0; r=0; t=0; b=0; }
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
# Pixels left of the design canvas in a window of width $1 at scale $2.
design_left() { awk -v w="$1" -v s="$2" 'BEGIN{l=int((w - int(9600*s+0.5))/2); print (l>0?l:0)}'; }
# $1 and $2 differ by at most $3.
near() { [ $(( $1 - $2 )) -le "$3" ] && [ $(( $2 - $1 )) -le "$3" ]; }
# Pixels that differ between images $1 and $2 in a region x y w h.
differing() {
  [ "$5" -gt 0 ] && [ "$6" -gt 0 ] || { echo 0; return; }
  compare -metric AE -extract "${5}x${6}+${3}+${4}" "$1" "$2" null: 2>&1 | awk '{printf "%d\n", $1}' || true
}
# The screen around window $2, inside the client area x y w h ($3..$6) of
# the full-screen window beneath it, shows what grab $1 of the whole screen
# showed there while that window stood on top: the window beneath as it
# draws itself.  Waits up to 3 s for the repaint.
beside_shows() {
  local ref=$1 id=$2 bx=$3 by=$4 bw=$5 bh=$6 fx fy fw fh y0 y1 n region
  for _ in $(seq 30); do
    read -r fx fy fw fh < <(frame_of "$id")
    y0=$(( fy > by ? fy : by )); y1=$(( fy + fh < by + bh ? fy + fh : by + bh ))
    import -window root "$work/now.png"
    n=0
    for region in "$bx $by $bw $((fy - by))" "$bx $((fy + fh)) $bw $((by + bh - fy - fh))" \
                  "$bx $y0 $((fx - bx)) $((y1 - y0))" "$((fx + fw)) $y0 $((bx + bw - fx - fw)) $((y1 - y0))"; do
      n=$(( n + $(differing "$ref" "$work/now.png" $region) ))
    done
    [ "$n" = 0 ] && return 0
    sleep 0.1
  done
  [ -n "${SCREENSHOTS:-}" ] && cp "$work/now.png" "$SCREENSHOTS/stale-$7.png"
  fail "$7: $n pixels around the window differ from the window beneath as it draws itself"
}
# The concept screen's top bar holds no stray mark: nothing dark left of its
# heading and above the "Screen" frame.
top_bar_clear() {
  local id w h s left x y bw bh n
  id=$(winid frmConcept)
  read -r _ _ w h < <(geometry "$id")
  s=$(maximized_scale "$w" "$h")
  left=$(design_left "$w" "$s")
  grab "$id" "$work/concept.png"
  read -r x y bw bh < <(scaled 400 0 1800 250 "$s" 0)
  n=$(dark_pixels "$work/concept.png" $((x + left)) "$y" "$bw" "$bh")
  [ "$n" = 0 ] || fail "the concept screen's top bar holds a stray mark ($n dark pixels above \"Screen\")"
}
# Window $1's frame stands whole on the screen at design rectangle $2..$5
# (twips), the design centred on the screen (within 2 pixels).
at_design_place() {
  local fx fy fw fh s ex ey ew eh
  read -r fx fy fw fh < <(frame_of "$(winid "$1")")
  s=$(maximized_scale $screen_w $screen_h)
  read -r ex ey ew eh < <(scaled "$2" "$3" "$4" "$5" "$s" 0)
  ex=$(( ex + $(design_left $screen_w "$s") ))
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le $screen_w ] && [ $((fy + fh)) -le $screen_h ] ||
    fail "$1's frame is not whole on the screen: ${fw}x$fh at $fx,$fy"
  near "$fx" "$ex" 2 && near "$fy" "$ey" 2 && { [ -z "${6:-}" ] || { near "$fw" "$ew" 2 && near "$fh" "$eh" 2; }; } ||
    fail "$1's frame is ${fw}x$fh at $fx,$fy, not ${ew}x$eh at $ex,$ey"
}
# Window $1's design stands centred: its content's margins of background
# colour $2 are the same left and right (within 3 pixels).
margins_equal() {
  local id w box cw cx left right
  id=$(winid "$1")
  grab "$id" "$work/margins.png"
  read -r _ _ w _ < <(geometry "$id")
  box=$(convert "$work/margins.png" -bordercolor "$2" -border 1 -fuzz 2% -format '%@' info:)
  cw=${box%%x*}; cx=${box#*+}; cx=${cx%%+*}
  left=$(( cx - 1 )); right=$(( w - left - cw ))
  near "$left" "$right" 3 || fail "$1's design is not centred: $left pixels left of it, $right right"
}
# Chapter 12's concept screen over the menu: restored from maximized and made
# smaller, the screen around it shows the menu as it draws itself.  Run with
# the menu on top ($1: the screen grabbed then) and chapter 12 running.
restored_concepts() {
  local menu_shot=$1 mx my mw mh id
  read -r mx my mw mh < <(geometry "$(winid FrmMenu2)")
  xdotool key alt+c
  shown frmConcept
  id=$(winid frmConcept)
  xdotool key super+F5     # openbox: Unmaximize (our configuration)
  for _ in $(seq 40); do [[ $(xprop -id "$id" _NET_WM_STATE) != *MAXIMIZED* ]] && break; sleep 0.05; done
  sleep 0.3
  at_design_place frmConcept 60 345 9480 6795 size
  beside_shows "$menu_shot" "$id" "$mx" "$my" "$mw" "$mh" restored
  shot "${screen_w}-concept12-restored"
  xdotool windowsize "$id" $(( screen_w / 2 )) $(( screen_h / 2 ))
  sleep 0.3
  beside_shows "$menu_shot" "$id" "$mx" "$my" "$mw" "$mh" smaller
}
# Openbox restores the focused window from maximized on Super+F5.
openbox_restore_key() {
  sed -i 's#<keyboard>#<keyboard><keybind key="W-F5"><action name="Unmaximize"/></keybind>#' "$work/openbox.xml"
  openbox --reconfigure
  sleep 0.3
}
# Starts chapter $1 through the program menu for Ada Lovelace, traced into
# the new file $2, and waits for its topic window.
start_chapter() {
  trace=$2
  : >"$trace"
  QUIZ_TRACE=1 "$bin/program-menu" --chapter "$1" --first Ada --last Lovelace --content "$content" 2>"$trace" &
  menu=$!
  pids+=($menu)
  shown FrmPick
}
# At 1920 x 1080: a display and window manager of their own; the topic
# window's design centred, a notice at its place on the design, chapter 12's
# concept screen restored at its place.
wide_screen() {
  exec 4>"$work/display-wide"
  Xvfb -displayfd 4 -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb-wide.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display-wide" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n1 "$work/display-wide")"
  until xdpyinfo >/dev/null 2>&1; do sleep 0.05; done
  screen_w=1920
  screen_h=1080
  openbox --config-file "$work/openbox.xml" >"$work/openbox-wide.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.05; done
  start_chapter 03 "$work/trace-wide03"
  fixed_and_covering FrmPick
  [ $pixels = 1 ] && margins_equal FrmPick "rgb(192,192,192)"
  shot 1920-topics
  xdotool key alt+c
  shown FrmMenu2
  xdotool key alt+q
  shown FrmQuestion
  xdotool key Return
  await "question 1 "
  if [ "$(field 1 choices)" -gt 1 ]; then
    xdotool key "$(wrong_key 1)"
    shown frmAnswer
    at_design_place frmAnswer 2340 2580 4935 2745
    shot 1920-question-notice
    xdotool key alt+o
    await "question 2 "
  fi
  xdotool key alt+e
  wait "$menu" || fail "chapter 03 at 1920 x 1080 did not end with status 0"
  start_chapter 12 "$work/trace-wide12"
  xdotool key alt+c
  shown FrmMenu2
  sleep 0.3
  import -window root "$work/menu-wide.png"
  restored_concepts "$work/menu-wide.png"
  xdotool key alt+e
  wait "$menu" || fail "chapter 12 at 1920 x 1080 did not end with status 0"
}
# --- End of the screen checks.

# Question $1 as the trace shows it: "question K topic T choices N answer
# L score S".
question() { trace_last "^quiz: question $1 "; }
field() { local l; l=$(question "$1"); l=${l#* $2 }; printf '%s' "${l%% *}"; }
# The right answer's key to question $1, and a wrong one.
right_key() { local a; a=$(field "$1" answer); printf '%s' "${a,,}"; }
wrong_key() { [ "$(field "$1" answer)" = A ] && echo b || echo a; }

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
outdir=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
[ $printing = 1 ] && mkdir -p "$outdir"
# Runs a command that prints (e.g. a key) and waits for its PDF, whose path
# it puts in $pdf_file and the second it was there in $pdf_ready.
print_pdf() {
  local before newest=
  before=$(ls -t "$outdir" 2>/dev/null | head -n1 || true)
  "$@"
  for _ in $(seq 300); do
    newest=$(ls -t "$outdir" 2>/dev/null | head -n1 || true)
    [ -n "$newest" ] && [ "$newest" != "$before" ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
    sleep 0.1
  done
  [ -n "$newest" ] && [ "$newest" != "$before" ] || fail "no PDF from the printer"
  pdf_ready=$(date +%s)
  sleep 0.3
  pdf_file=$outdir/$newest
}

echo "1. Without a launch text the program says so and ends."
(cd "$content/ch03" && exec "$bin/chapter03") >"$work/refused.log" 2>&1 &
refused=$!
pids+=($refused)
box=$(window '^chapter03$') || fail "no launch message"
shot 01-launch-message
read_props "$box" _NET_WM_NAME
[ "$(prop _NET_WM_NAME)" = chapter03 ] || fail "the launch message's title is not the program's name"
[ "$(xdotool search --onlyvisible --name 'Physics Quiz' 2>/dev/null | wc -l)" = 0 ] || fail "a program window opened"
xdotool key --window "$box" Return 2>/dev/null || true
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
wait "$refused" || fail "the refused start did not end with status 0"

echo "2. An empty launch title gives empty captions on every screen."
trace=$work/trace-untitled
printf 'PQM@Ada@Lovelace' | xclip -quiet -selection clipboard >/dev/null 2>&1 &
pids+=($!)
(cd "$content/ch03" && QUIZ_TRACE=1 exec "$bin/chapter03") 2>"$trace" &
untitled=$!
pids+=($untitled)
shown FrmPick
caption_is FrmPick ""
fixed_and_covering FrmPick
xdotool key alt+c
shown FrmMenu2
caption_is FrmMenu2 ""
xdotool key alt+c
shown frmConcept
caption_is frmConcept ""
xdotool key alt+o
shown FrmMenu2 2
xdotool key alt+q
shown FrmQuestion
caption_is FrmQuestion ""
xdotool key Return          # the start button has the focus
helped=0
for k in $(seq 1 15); do
  await "question $k "
  if [ $helped = 0 ] && [ "$(field "$k" choices)" -gt 1 ]; then
    xdotool key "$(wrong_key "$k")"
    shown frmAnswer
    caption_is frmAnswer "Whoops!"
    xdotool key alt+h
    shown frmHelp
    caption_is frmHelp "HELP !"
    xdotool key alt+o
    helped=1
  else
    xdotool key Return      # no answer: the next question
  fi
done
[ $helped = 1 ] || fail "no question with more than one choice"
shown FrmStats
caption_is FrmStats ""
fixed_and_covering FrmStats
xdotool key alt+e
wait "$untitled" || fail "the program with an empty title did not end with status 0"

if [ $wm = 1 ]; then
  # Debian's own configuration takes keys (Print) and clicks for itself.
  cat >"$work/openbox.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard></keyboard>
  <mouse></mouse>
</openbox_config>
EOF
  openbox --config-file "$work/openbox.xml" >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.05; done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fail "openbox did not start"
  wm_running=1
  echo "   (from here on under the openbox window manager)"
fi

echo "3. Through the program menu the topic window opens maximized, with the launch title."
title="Physics Quiz - Chapter 03"
start_chapter 03 "$work/trace"
caption_is FrmPick "$title"
fixed_and_covering FrmPick
[ "$(xclip -o -selection clipboard)" = "PQM$title@Ada@Lovelace" ] || fail "launch text not on the clipboard"

echo "4. Two topics switched off show their names dimmed."
xdotool key Tab Tab space Tab Tab space     # the boxes of topics 2 and 4
if [ $pixels = 1 ]; then
  pick=$(winid FrmPick)
  read -r _ _ w h < <(geometry "$pick")
  s=$(maximized_scale "$w" "$h")
  for _ in $(seq 40); do
    grab "$pick" "$work/pick.png"
    levels=""
    for i in 1 2 3 4; do
      levels+="$(darkest "$work/pick.png" $(scaled 3240 $((1800 + 480 * (i - 1))) 3375 495 "$s" 4)) "
    done
    read -r on1 off2 on3 off4 <<<"$levels"
    [ "$on1" -le 40 ] && [ "$on3" -le 40 ] && [ "$off2" -ge 100 ] && [ "$off2" -le 160 ] &&
      [ "$off4" -ge 100 ] && [ "$off4" -le 160 ] && break
    sleep 0.05
  done
  [ "$on1" -le 40 ] && [ "$on3" -le 40 ] || fail "a topic that is on is not drawn black (darkest grey $on1, $on3)"
  [ "$off2" -ge 100 ] && [ "$off2" -le 160 ] && [ "$off4" -ge 100 ] && [ "$off4" -le 160 ] ||
    fail "a switched-off topic's name is not dimmed (darkest grey $off2, $off4)"
else
  sleep 0.3
fi
shot 02-topics-two-off

echo "5. The menu and the concept screen carry the launch title."
xdotool key alt+c
shown FrmMenu2
caption_is FrmMenu2 "$title"
fixed_and_covering FrmMenu2
shot 03-menu
xdotool key alt+c
shown frmConcept
caption_is frmConcept "$title"
fixed_and_covering frmConcept
[ $pixels = 1 ] && top_bar_clear
shot 04-concepts
xdotool key alt+o
shown FrmMenu2 2

echo "6. A whole quiz with keys and clicks: right, wrong and OK, wrong and Help, passes."
xdotool key alt+q
shown FrmQuestion
caption_is FrmQuestion "$title"
fixed_and_covering FrmQuestion
shot 05-question-start
xdotool key Return          # the start button has the focus
await "question 1 "
expected=10
right=0
notices=0
helps=0
declare -A presented=() correct=()
for k in $(seq 1 15); do
  n=$(field "$k" choices)
  topic=$(field "$k" topic)
  presented[$topic]=$(( ${presented[$topic]:-0} + 1 ))
  case $(( k % 4 )) in
    1) xdotool key "$(right_key "$k")"; expected=$(( expected + 6 )); right=$(( right + 1 ))
       correct[$topic]=$(( ${correct[$topic]:-0} + 1 )) ;;
    2|3)
       if [ "$n" -gt 1 ]; then
         xdotool key "$(wrong_key "$k")"; expected=$(( expected - (6 + n - 2) / (n - 1) ))  # floor(score - 6/(n-1))
         notices=$(( notices + 1 )); shown frmAnswer $notices
         caption_is frmAnswer "Whoops!"
         notice=$(winid frmAnswer)
         read -r _ _ w h < <(geometry "$notice")
         if [ $notices = 1 ]; then
           # OK by a click of the mouse: the click leaves the focus on OK.
           xdotool mousemove --sync --window "$notice" $(( w * (2640 + 757) / 4935 )) $(( h * (1860 + 307) / 2745 )) click 1
         elif [ $notices = 2 ]; then
           # The notice again: Help holds the focus, and shows it.
           if [ $pixels = 1 ]; then
             grab "$notice" "$work/notice.png"
             s=$(awk -v w="$w" 'BEGIN{printf "%.6f\n", w/4935}')
             inset=$(awk -v s="$s" 'BEGIN{h=int(615*s+0.5); i=int(h/12); print (i<3?3:i)}')
             # A band across the top of the dotted frame, clear of the
             # button's edge and its caption.
             band() { scaled "$1" 1860 1515 615 "$s" 0 | awk -v i="$inset" '{print $1+i+4, $2+i-2, $3-2*i-8, 5}'; }
             help_dots=$(dark_pixels "$work/notice.png" $(band 360))
             ok_dots=$(dark_pixels "$work/notice.png" $(band 2640))
             [ "$help_dots" -ge 20 ] && [ "$ok_dots" = 0 ] ||
               fail "the focus frame is not on Help ($help_dots dark dots on Help, $ok_dots on OK)"
           fi
           if [ $wm_running = 1 ]; then
             stacking=$(xprop -root _NET_CLIENT_LIST_STACKING)
             q=$(printf '0x%x' "$(winid FrmQuestion)"); a=$(printf '0x%x' "$notice")
             [[ $stacking == *"$q"*"$a"* ]] || fail "the notice does not stand over the question screen: $stacking"
           fi
           shot 06-notice-second
           xdotool key Return    # presses the focused button: Help
           helps=$(( helps + 1 )); shown frmHelp $helps
           caption_is frmHelp "HELP !"
           shot 07-help
           xdotool key alt+o
         elif [ $(( k % 4 )) = 2 ]; then
           xdotool key alt+o
         else
           xdotool key alt+h
           helps=$(( helps + 1 )); shown frmHelp $helps
           xdotool key alt+o
         fi
       else xdotool key Return; fi ;;
    0) xdotool key Return ;;
  esac
  if [ "$k" -lt 15 ]; then await "question $(( k + 1 )) "; fi
  [ $k = 4 ] && shot 08-question
  if [ $k = 5 ] && [ $printing = 1 ]; then
    echo "   Print Screen on question 6 prints the page as text, without the bars."
    sleep 0.2
    print_pdf xdotool key Print
    pdftotext -layout "$pdf_file" "$work/page.txt"
    [ "$(tr -d '[:space:]' <"$work/page.txt" | wc -c)" -gt 20 ] || fail "the printed page has no text"
    grep -qE "^ *\(A\)" "$work/page.txt" || fail "the printed page lacks choice (A)"
    ! grep -qE "Lovelace|Score|Exit" "$work/page.txt" || fail "the printed page shows the bar or the Exit button"
    [ "$(stat -c %s "$pdf_file")" -lt 204800 ] || fail "the printed page is $(stat -c %s "$pdf_file") bytes"
    [ -n "${SCREENSHOTS:-}" ] && cp "$work/page.txt" "$SCREENSHOTS/question-page.txt"
  fi
done
[ $notices -ge 2 ] || fail "fewer than two wrong answers could be given ($notices)"
await "finished score"
final=$(sed -nE 's/.*finished score (-?[0-9]+).*/\1/p' "$trace" | tail -n1)
# A 30-second tick may have taken points while the keys were typed.
[ "$final" -le "$expected" ] && [ "$final" -ge $(( expected - 3 )) ] || fail "score $final, keys imply $expected"
shown FrmStats
caption_is FrmStats "$title"
fixed_and_covering FrmStats
shot 09-analysis

if [ $printing = 1 ]; then
  echo "7. The report prints on the default printer, every line as expected."
  asked=$(date +%s)
  print_pdf xdotool key alt+p
  printed=$pdf_ready
  pdftotext -fixed 6 "$pdf_file" "$work/report.txt"
  [ -n "${SCREENSHOTS:-}" ] && cp "$work/report.txt" "$SCREENSHOTS/report.txt"

  # The page as text: without the page's left margin of two blanks, trailing
  # blanks and the empty lines above and below the report.
  mapfile -t got < <(sed -e 's/\f//g' -e 's/[[:space:]]*$//' "$work/report.txt" | awk 'NF{p=1} p' | tac | awk 'NF{p=1} p' | tac)
  for i in "${!got[@]}"; do
    [ -z "${got[$i]}" ] && continue
    [ "${got[$i]:0:2}" = "  " ] || fail "report line $((i + 1)) starts in the margin: ${got[$i]}"
    got[$i]=${got[$i]:2}
  done
  # The clock's date and time, read when the report was printed.
  when=""
  for t in $(seq "$asked" "$printed"); do
    [ "$(LC_ALL=C date -d "@$t" '+%-I:%M:%S %p')" = "$(echo "${got[1]:-}" | sed -E 's/^ +//')" ] && when=$t
  done
  [ -n "$when" ] || fail "the report's time \"${got[1]:-}\" is not the time of printing"

  # The expected report, by the print rules: a tab pads to its column (or
  # starts a new line when past it), a number has a leading blank unless
  # negative and a trailing blank.
  expected_lines=()
  line=""
  tab() { [ $(( ${#line} + 1 )) -gt "$1" ] && { expected_lines+=("$line"); line=""; }; printf -v line '%-*s' $(( $1 - 1 )) "$line"; }
  txt() { line+=$1; }
  num() { if [ "$1" -lt 0 ]; then line+="$1 "; else line+=" $1 "; fi; }
  eol() { expected_lines+=("${line%"${line##*[! ]}"}"); line=""; }
  names=(" Speed" " Velocity" " Acceleration" " Constant Acceleration" " Acceleration of Gravity" " Free Fall"
         " Kinematic Equations" " Inst. Velocity/Acceleration" " Motion Graphs")
  names[1]=""; names[3]=""    # switched off
  highest=$(( final > 0 ? final : 0 ))
  tab 5; txt "$(LC_ALL=C date -d "@$when" +%d-%b-%y)"; tab 60; txt "Lovelace, Ada"; eol
  tab 5; txt "$(LC_ALL=C date -d "@$when" '+%-I:%M:%S %p')"; eol
  eol
  tab 30; txt "   Torvale"; eol
  tab 30; txt "    Kinematics"; eol
  eol; eol
  tab 35; txt Questions; tab 50; txt Answered; tab 65; txt Percent; eol
  tab 5; num 7; txt "Question Topics"; tab 35; txt Presented; tab 50; txt Correctly; tab 65; txt Correct; eol
  tab 5; txt =====================; tab 35; txt =========; tab 50; txt =========; tab 65; txt =======; eol
  for t in $(seq 1 9); do
    p=${presented[$t]:-0}; c=${correct[$t]:-0}
    percent=0; [ "$p" -gt 0 ] && percent=$(( (200 * c + p) / (2 * p) ))   # whole, halves up
    tab 5; txt "${names[$((t - 1))]}"; tab 38; num "$p"; tab 53; num "$c"; tab 67; txt "$percent"; eol
  done
  eol; eol
  tab 18; txt "Trials ................................ = "; num 1; eol
  tab 18; txt "Quiz Score ............................ = "; txt "$final"; eol
  tab 18; txt "Highest Quiz Score .................... = "; txt "$highest"; eol
  tab 18; txt "Average Quiz Score .................... = "; txt "$final"; eol
  tab 18; txt "Average Percent Correct ............... = "; txt "$(( (200 * right + 15) / 30 ))"; eol
  eol; eol
  # The check figure: highest x average x the length of "Ada@Lovelace" + 4711.
  tab 5; txt "$title"; tab 60; txt "code#"; num $(( highest * final * 12 + 4711 )); eol

  if [ "${#got[@]}" != "${#expected_lines[@]}" ] || [ "$(printf '%s\n' "${got[@]}")" != "$(printf '%s\n' "${expected_lines[@]}")" ]; then
    diff <(printf '%s\n' "${expected_lines[@]}") <(printf '%s\n' "${got[@]}") >&2 || true
    fail "the printed report differs from the expected one (< expected, > printed)"
  fi
fi

echo "8. Exit ends the program, and the program menu with it."
xdotool key alt+e
wait "$menu" || fail "the program did not end with status 0"

if [ $wm = 1 ]; then
  echo "9. Chapter 12's concept screen alone has a sizable border."
  start_chapter 12 "$work/trace12"
  xdotool key alt+c
  shown FrmMenu2
  xdotool key alt+c
  shown frmConcept
  actions=$(xprop -id "$(winid frmConcept)" _NET_WM_ALLOWED_ACTIONS)
  [[ $actions == *_NET_WM_ACTION_RESIZE* ]] || fail "chapter 12's concept screen cannot be resized: $actions"
  if [ $pixels = 1 ]; then
    echo "   Restored and made smaller, it stands at its place; the menu beneath shows as it draws itself."
    openbox_restore_key
    xdotool key alt+o
    shown FrmMenu2 2
    sleep 0.3
    import -window root "$work/menu12.png"
    restored_concepts "$work/menu12.png"
  fi
  xdotool key alt+e
  wait "$menu" || fail "chapter 12 did not end with status 0"
fi
# ---------------------------------------------------------------------------
# Window manager rules (openbox): the frames' decorations, windows that a
# window manager minimizes or maximizes, the disabled question screen, the
# full 30-second tick, and Print Screen before Start without focus marks.
# ---------------------------------------------------------------------------

# The frame decorations that window $1 asks for (_MOTIF_WM_HINTS) are $2:
# 0xa title and border, 0xe with resize handles, 0x1a with the menu.
decorations_are() {
  local flags functions decorations
  read_props "$(winid "$1")" _MOTIF_WM_HINTS
  IFS=', ' read -r flags functions decorations _ <<<"$(prop _MOTIF_WM_HINTS)"
  [[ $flags =~ ^0x[0-9a-f]+$ ]] && (( flags & 2 )) && [ "$decorations" = "$2" ] ||
    fail "$1 asks for the decorations \"$(prop _MOTIF_WM_HINTS)\" (flags, functions, decorations), not $2"
}
# The window manager's state of window $1 (Normal, Iconic) and its
# _NET_WM_STATE.
wm_state() {
  read_props "$(winid "$1")" WM_STATE _NET_WM_STATE
  local l state=none
  for l in "${props[@]}"; do [[ $l == *"window state: "* ]] && state=${l##*window state: }; done
  printf '%s %s' "$state" "$(prop _NET_WM_STATE)"
}
# Window $1 stands on the screen again, not minimized, and window $2 (the
# one that takes the keys) is the active one.
back_and_active() {
  local state active="" role
  for ((i = 0; i < 100; i++)); do
    state=$(wm_state "$1")
    active=$(xdotool getactivewindow 2>/dev/null || true)
    role=$( [ -n "$active" ] && xprop -id "$active" WM_WINDOW_ROLE 2>/dev/null || true)
    [[ $state == Normal* && $state != *HIDDEN* && $role == *"\"$2\"" ]] && return 0
    sleep 0.05
  done
  fail "$1 did not come back with $2 active (state: $state; active: ${role:-none})"
}
# The number of dark dots of a focus frame along the top of the only thing
# on printed page $1, a button: the page as the student sees it, rendered
# from the PDF.
printed_focus_dots() {
  local w h x y
  pdftoppm -r 150 -gray -singlefile -png "$1" "$work/printed" || fail "pdftoppm cannot read $1"
  read -r w h x y < <(convert "$work/printed.png" -trim -format '%w %h %X %Y\n' info:)
  [ "$w" -ge 100 ] && [ "$h" -ge 30 ] || fail "the printed page holds no button (${w}x$h)"
  dark_pixels "$work/printed.png" $((x + w / 8)) $((y + 2)) $((w - w / 4)) $((h / 5 - 2 > 3 ? h / 5 - 2 : 3))
}
# Waits until the clock of the system (CLOCK_MONOTONIC, as the programs'
# trace reads it) stands at the given fraction of a second.
at_fraction() {
  perl -MTime::HiRes=clock_gettime,CLOCK_MONOTONIC,usleep -e \
    '$f = clock_gettime(CLOCK_MONOTONIC); $f -= int($f); $w = $ARGV[0] - $f; $w += 1 if $w < 0; usleep($w * 1e6)' "$1"
}

if [ $wm = 1 ]; then
  echo "10. Under openbox: the frames as the windows give them; no window stays minimized or maximized."
  start_chapter 03 "$work/trace-wm"
  decorations_are FrmPick 0xa
  xdotool key alt+c
  shown FrmMenu2
  decorations_are FrmMenu2 0xa
  xdotool key alt+c
  shown frmConcept
  decorations_are frmConcept 0xa
  xdotool key alt+o
  shown FrmMenu2 2
  xdotool key alt+q
  shown FrmQuestion
  decorations_are FrmQuestion 0xa

  if [ $printing = 1 ]; then
    echo "    Print Screen before Start prints the start button without its focus frame."
    print_pdf xdotool key Print
    [ -n "${SCREENSHOTS:-}" ] && pdftoppm -r 60 -singlefile -png "$pdf_file" "$SCREENSHOTS/20-printed-before-start"
    dots=$(printed_focus_dots "$pdf_file")
    [ "$dots" = 0 ] || fail "the printed start button shows a focus frame ($dots dark dots inside its edge)"
  fi

  echo "    The first 30-second tick comes a full 30 seconds after Start."
  # Started early in a second, where a timer rounded to whole seconds
  # would tick early.
  at_fraction 0.2
  xdotool key alt+s           # the start button (a print has moved the focus)
  await "question 1 "
  on=$(trace_last "^quiz: timer on at ")
  on=${on##* }
  for ((i = 0; i < 900; i++)); do [ "$(trace_count "^quiz: tick at ")" -ge 1 ] && break; sleep 0.05; done
  tick=$(trace_last "^quiz: tick at ")
  [ -n "$tick" ] || fail "no tick of the penalty timer within 45 seconds of Start"
  tick=${tick#quiz: tick at }
  tick=${tick%% *}
  echo "    first tick $((tick - on)) ms after Start"
  [ $((tick - on)) -ge 30000 ] || fail "the first tick came $((tick - on)) ms after Start"
  [ "$(field 1 score)" = 10 ] && await "tick at .* score 9$" || fail "the tick did not take a point"

  echo "    A click on the disabled question screen leaves the keys with the notice."
  k=1
  # A wrong answer (a question with two choices or more).
  wrong_answer() {
    while [ "$(field "$k" choices)" -lt 2 ]; do xdotool key "$(right_key "$k")"; k=$((k + 1)); await "question $k "; done
    xdotool key "$(wrong_key "$k")"
  }
  wrong_answer
  shown frmAnswer
  decorations_are frmAnswer 0xa
  shot 21-notice-openbox
  read -r qx qy qw qh < <(geometry "$(winid FrmQuestion)")
  xdotool mousemove --sync $((qx + qw / 12)) $((qy + qh * 9 / 10)) click 1
  sleep 0.3
  xdotool key Return
  shown frmHelp
  decorations_are frmHelp 0xe
  xdotool key alt+o
  k=$((k + 1)); await "question $k "

  echo "    A minimized notice comes back with Help focused; a minimized question screen with the answer box."
  wrong_answer
  shown frmAnswer 2
  xdotool windowminimize "$(winid frmAnswer)"
  back_and_active frmAnswer frmAnswer
  back_and_active FrmQuestion frmAnswer
  shot 22-notice-after-minimize
  xdotool key Return          # Help holds the focus
  shown frmHelp 2
  xdotool key alt+o
  k=$((k + 1)); await "question $k "
  xdotool windowminimize "$(winid FrmQuestion)"
  back_and_active FrmQuestion FrmQuestion
  xdotool key "$(right_key "$k")"
  k=$((k + 1)); await "question $k "
  xdotool key alt+e
  wait "$menu" || fail "the program did not end with status 0"

  echo "11. The concept screens of chapters 01 (control box) and 12 (sizable border) ask for their frames."
  for chapter in 01:0x1a 12:0xe; do
    start_chapter "${chapter%%:*}" "$work/trace-wm${chapter%%:*}"
    xdotool key alt+c
    shown FrmMenu2
    xdotool key alt+c
    shown frmConcept
    decorations_are frmConcept "${chapter##*:}"
    xdotool key alt+e
    wait "$menu" || fail "chapter ${chapter%%:*} did not end with status 0"
  done
fi

if [ $wm = 1 ] && [ $pixels = 1 ]; then
  echo "12. At 1920 x 1080 the design stands centred, dialogs at their place on it."
  wide_screen
fi
echo "end to end: passed ($right right answers, score $final)"
