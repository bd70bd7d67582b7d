#!/usr/bin/env bash
# Runs a program test on a bare X server, without a window manager, where
# nobody but the program itself hands a window the keyboard and the clicks.
# Usage: sin_gestor_ventanas.sh <test binary> <gtest filter>
set -euo pipefail
command -v Xvfb > /dev/null || { echo "Xvfb is needed (scripts/install-deps installs it)"; exit 1; }
fd_file="$(mktemp)"
Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp > "$fd_file" 2> /dev/null &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null || true; rm -f "$fd_file"' EXIT
for _ in $(seq 1 50); do
  [ -s "$fd_file" ] && break
  sleep 0.1
done
display="$(head -n 1 "$fd_file")"
[ -n "$display" ] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$1" --gtest_filter="$2"
