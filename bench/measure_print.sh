#!/usr/bin/env bash
# Print Screen on a real printer: chapter 03 of each build under a virtual X
# display prints its first concept page and its first question page on a
# CUPS queue that prints to PDF.  For each job: the size of the job that the
# program sent, the time from the key to the finished PDF, the PDF's size,
# its images and fonts, and its text as pdftotext reads it.
#   bench/measure_print.sh BUILD_DIR [BUILD_DIR...]
# Needs root (it makes a CUPS queue of its own) and the packages of
# scripts/install-deps.sh.  Builds need the test hooks (-DQUIZ_TEST_HOOKS=ON).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# ~/PDF and CUPS are shared with the end-to-end test.
exec 9>/tmp/e2e.lock
flock 9
source "$here/xsession.sh"

start_display
start_printer QuizMeasurePDF

# Presses Print Screen and reports the job; $1 names it.
print_page() {
  local name=$1 before newest start end job size
  before=$(ls -t "$pdf_dir" 2>/dev/null | head -n1 || true)
  start=$(date +%s.%N)
  xdotool key Print
  newest=
  for _ in $(seq 600); do
    newest=$(ls -t "$pdf_dir" 2>/dev/null | head -n1 || true)
    [ -n "$newest" ] && [ "$newest" != "$before" ] && [ -z "$(lpstat -o "$PRINTER" 2>/dev/null)" ] && break
    sleep 0.05
  done
  end=$(date +%s.%N)
  [ -n "$newest" ] && [ "$newest" != "$before" ] || fail "no PDF from the printer"
  sleep 0.3
  # The job as the program sent it: its size in CUPS' record of the job
  # (whole kilobytes).
  job=$(lpstat -W completed -o "$PRINTER" | sort -t- -k2 -n | tail -n1)
  size=$(echo "$job" | awk '{print $3}')
  printf '%s\n' "--- $name"
  printf 'job %s: %s bytes sent; PDF ready %.2f s after the key; PDF %s bytes\n' \
    "$(echo "$job" | awk '{print $1}')" "$size" "$(awk -v a="$start" -v b="$end" 'BEGIN {print b - a}')" "$(stat -c %s "$pdf_dir/$newest")"
  echo "images in the PDF: $(pdfimages -list "$pdf_dir/$newest" 2>/dev/null | tail -n +3 | awk '{printf "%sx%s ", $4, $5}')"
  echo "fonts in the PDF: $(pdffonts "$pdf_dir/$newest" 2>/dev/null | tail -n +3 | awk '{printf "%s ", $1}')"
  echo "pdftotext:"
  pdftotext -layout "$pdf_dir/$newest" - | sed -e '/^[[:space:]]*$/d' -e 's/^/  | /'
  [ -n "${KEEP_PDF:-}" ] && mkdir -p "$KEEP_PDF" && cp "$pdf_dir/$newest" "$KEEP_PDF/$2-$name.pdf"
  return 0
}

for build in "$@"; do
  build=$(cd "$build" && pwd)
  echo "=== $build ($(git -C "$build/.." rev-parse --short HEAD 2>/dev/null || echo '?'))"
  start_chapter "$build" 03
  shown FrmPick
  xdotool key alt+c
  shown FrmMenu2
  xdotool key alt+c
  shown frmConcept
  print_page concept-page "$(basename "$(dirname "$build")")"
  xdotool key alt+o
  shown FrmMenu2 2
  xdotool key alt+q
  shown FrmQuestion
  xdotool key Return
  await "question 1 "
  sleep 0.3
  print_page question-page "$(basename "$(dirname "$build")")"
  end_chapter
done
