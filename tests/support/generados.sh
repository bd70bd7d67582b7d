#!/usr/bin/env bash
# Runs every generator on a copy of its sources and checks that the
# committed outputs are exactly what the sources give today.
source "$(dirname "$0")/copia_fuentes.sh" "$1"

python3 "$tmp/scripts/gen-series"
python3 "$tmp/scripts/gen-glyphs" > /dev/null
sh "$tmp/scripts/gen-idioma"

status=0
for f in src/engine/series_vfp79.inc src/engine/series_vfp79_codigo.inc src/engine/series_pluton.inc data/files/numer.fnt data/files/sign-std.fnt \
         data/files/sign-hub.fnt data/db/idiomaVT.mdb.sql; do
  if ! cmp -s "$src/$f" "$tmp/$f"; then
    echo "$f differs from what its generator writes from its sources:"
    diff "$src/$f" "$tmp/$f" | head -n 20 || true
    status=1
  fi
done
exit $status
