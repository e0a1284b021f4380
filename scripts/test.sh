#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in
# the normal build, and once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer (the end-to-end test runs in the first only).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

scripts/build.sh -DQUIZ_TEST_HOOKS=ON
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --parallel "$jobs" --timeout 300

BUILD_DIR=${ASAN_BUILD_DIR:-build-asan} BUILD_TYPE=Debug scripts/build.sh -DQUIZ_SANITIZE=ON -DQUIZ_BUILD_BENCHMARKS=OFF -DQUIZ_TEST_HOOKS=OFF
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "${ASAN_BUILD_DIR:-build-asan}" --output-on-failure --parallel "$jobs" --timeout 300 -E '^e2e_'
