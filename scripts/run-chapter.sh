#!/usr/bin/env bash
# Installs what is missing, builds, and starts a chapter program (chapter 03
# unless told otherwise) through the program menu, on the sample content.
#   scripts/run-chapter.sh [NN] [first name] [last name]
set -euo pipefail
cd "$(dirname "$0")/.."
chapter=${1:-03}
first=${2:-Ada}
last=${3:-Lovelace}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run this on a desktop, or start a virtual one first (Xvfb :99 & export DISPLAY=:99)." >&2
  exit 1
fi
scripts/install-deps.sh
scripts/build.sh -DQUIZ_TEST_HOOKS=OFF
exec build/bin/program-menu --chapter "$chapter" --first "$first" --last "$last"
