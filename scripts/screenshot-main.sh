#!/usr/bin/env bash
# Takes a PNG of the main window with one child window and its drawing.
# Usage: scripts/screenshot-main.sh [output.png] [build folder]
# Runs under Xvfb when it is installed, else on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-/tmp/vantorell-main.png}")"
build="${2:-build}"
cmake -S . -B "$build" > /dev/null
cmake --build "$build" -j"$(nproc)" --target test_platform_ui > /dev/null
run() { VT_SCREENSHOT="$out" "$build/test_platform_ui" --gtest_filter='Screenshot.*' "$@"; }
if command -v Xvfb > /dev/null; then
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2> /dev/null || true' EXIT
  sleep 1
  DISPLAY="$display" QT_QPA_PLATFORM=xcb run
else
  QT_QPA_PLATFORM=offscreen run
fi
echo "screenshot: $out"
