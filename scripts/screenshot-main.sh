#!/usr/bin/env bash
# Starts the real program under Xvfb in a fresh home folder, presses Start on
# the cover and takes a PNG of the screen with the main window.
# Usage: scripts/screenshot-main.sh [output.png] [build folder] [display] [WxH]
# Needs Xvfb, xdotool and scrot (scripts/install-deps). The display defaults
# to a free-looking number; give your own where several people share a host.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-/tmp/vantorell-main.png}")"
build="${2:-build}"
display="${3:-:$((90 + RANDOM % 100))}"
size="${4:-1280x800}"
cmake -S . -B "$build" > /dev/null
cmake --build "$build" -j3 --target vantorell > /dev/null

home="$(mktemp -d /tmp/vantorell-shot-XXXXXX)"
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp > /dev/null 2>&1 &
xvfb_pid=$!
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2> /dev/null || true
  kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
sleep 1
export DISPLAY="$display" HOME="$home" QT_QPA_PLATFORM=xcb
"$build/vantorell" > "$home/program.log" 2>&1 &
program_pid=$!

# The cover takes the whole screen; its Start button sits at the lower right
# (0.85, 0.91 of the screen, as the cover places it).
xdotool search --sync --onlyvisible --name "for Windows" > /dev/null
sleep 1
width="${size%x*}"
height="${size#*x}"
xdotool mousemove "$((width * 8485 / 10000))" "$((height * 9128 / 10000))" click 1
# The main window, maximised, then a moment for it to paint.
for _ in $(seq 1 40); do
  if xdotool search --onlyvisible --name "DATA ENTRY|Vantorell [0-9]" 2> /dev/null | grep -q .; then break; fi
  sleep 0.25
done
sleep 2
scrot --overwrite "$out"
echo "screenshot: $out"
