# Shared by the measurement scripts (sourced, not run): a virtual X display
# of 1280 x 1024, a CUPS queue that prints to PDF, and waits on the trace
# of a chapter program started with QUIZ_TRACE=1.

session_dir=$(mktemp -d)
session_pids=()
session_queue=
session_cupsd=
session_cleanup() {
  for p in "${session_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "$session_queue" ] && lpadmin -x "$session_queue" 2>/dev/null
  [ -n "$session_cupsd" ] && kill "$session_cupsd" 2>/dev/null
  rm -rf "$session_dir"
}
trap session_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a free display and exports DISPLAY.  Extra arguments go to
# Xvfb (e.g. -fbdir DIR to see the screen's pixels in a file).
start_display() {
  for tool in Xvfb xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
  done
  exec 3>"$session_dir/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp "$@" >"$session_dir/xvfb.log" 2>&1 &
  session_pids+=($!)
  for _ in $(seq 100); do [ -s "$session_dir/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n1 "$session_dir/display")"
  until xdpyinfo >/dev/null 2>&1; do sleep 0.05; done
  export QT_QPA_PLATFORM=xcb
}

# Makes a CUPS queue $1 that prints to PDF in ~/PDF and exports PRINTER.
start_printer() {
  [ "$(id -u)" = 0 ] || fail "setting up a printer needs root"
  for tool in cupsd lpadmin pdftotext; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
  done
  if ! lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
    setsid /usr/sbin/cupsd -f >"$session_dir/cupsd.log" 2>&1 &
    session_cupsd=$!
    for _ in $(seq 200); do lpstat -r 2>/dev/null | grep -q "scheduler is running" && break; sleep 0.05; done
  fi
  if ! lpstat -p "$1" >/dev/null 2>&1; then
    lpadmin -p "$1" -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
      -o pdftops-renderer-default=pdftocairo || fail "could not make the printer $1"
    session_queue=$1
  fi
  export PRINTER=$1
  pdf_dir=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
  mkdir -p "$pdf_dir"
}

# Starts chapter $2 of build $1 through the program menu, tracing into
# $session_dir/trace; sets program_pid (the chapter program) and menu_pid.
start_chapter() {
  local build=$1 chapter=$2
  : >"$session_dir/trace"
  QUIZ_TRACE=1 "$build/bin/program-menu" --chapter "$chapter" --first Ada --last Lovelace \
    --content "$build/content" 2>"$session_dir/trace" &
  menu_pid=$!
  session_pids+=($menu_pid)
  program_pid=
  for _ in $(seq 200); do
    program_pid=$(pgrep -P "$menu_pid" | head -n1 || true)
    [ -n "$program_pid" ] && break
    sleep 0.05
  done
  [ -n "$program_pid" ] || fail "chapter $chapter did not start"
}

# Waits until the trace holds a line matching $1 (its $2-th such line).
await() {
  for _ in $(seq 600); do
    [ "$(grep -c "$1" "$session_dir/trace" || true)" -ge "${2:-1}" ] && return 0
    sleep 0.05
  done
  fail "timed out waiting for: $1"
}

# Waits until window $1 has been shown for the $2-th time, and is mapped.
shown() {
  await "show $1\$" "${2:-1}"
  sleep 0.3
}

# Ends the chapter program with its Exit button (alt+e) and waits for it.
end_chapter() {
  xdotool key alt+e
  wait "$menu_pid" || fail "the program did not end with status 0"
}
