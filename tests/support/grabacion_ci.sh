#!/usr/bin/env bash
# A recording switch under CI: the tests that read it fail, and the
# recordings are compared, not rewritten. Runs on a copy of the recordings,
# so that a switch that did write would leave the committed ones alone.
# Usage: grabacion_ci.sh <test binary> <gtest filter> <switch> <tests/data> <folder of the recordings>
set -uo pipefail
binario="$1" filtro="$2" interruptor="$3" datos="$4" carpeta="$5"
tmp="$(mktemp -d /tmp/vt-grabacion-ci-XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/$(dirname "$carpeta")"
cp -r "$datos/$carpeta" "$tmp/$carpeta"

salida="$(env CI=true "$interruptor=1" VT_TEST_DATA="$tmp" "$binario" --gtest_filter="$filtro" 2>&1)"
estado=$?
fallidas="$(grep -cE '^\[  FAILED  \] .* \([0-9]+ ms\)$' <<< "$salida")"
corridas="$(grep -c '^\[ RUN      \]' <<< "$salida")"
rehusadas="$(grep -c "$interruptor=1 under CI: .* is compared, not rewritten" <<< "$salida")"

fallo=0
if [ "$corridas" -eq 0 ]; then
  echo "no test ran for $filtro"
  fallo=1
fi
if [ "$estado" -eq 0 ] || [ "$fallidas" -ne "$corridas" ] || [ "$rehusadas" -lt "$corridas" ]; then
  echo "$interruptor=1 under CI: $corridas tests ran, $fallidas failed, $rehusadas refused to rewrite (exit $estado)"
  fallo=1
fi
if ! diff -r "$datos/$carpeta" "$tmp/$carpeta" > /dev/null; then
  echo "$interruptor=1 under CI rewrote recordings in $carpeta:"
  diff -rq "$datos/$carpeta" "$tmp/$carpeta" | head -n 10
  fallo=1
fi
if [ "$fallo" -ne 0 ]; then
  tail -n 30 <<< "$salida"
  exit 1
fi
echo "$interruptor=1 under CI: $corridas tests failed, nothing rewritten"
