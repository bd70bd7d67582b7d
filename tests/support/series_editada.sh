#!/usr/bin/env bash
# A changed row of the series table changes the generated engine code, and
# only where that row lands: the Moon's largest longitude term, edited in a
# copy of the table, moves its one line of the generated sum.
source "$(dirname "$0")/copia_fuentes.sh" "$1"
table="$tmp/data/ephemeris/vfp79-series.tsv"
code="$tmp/src/engine/series_vfp79_codigo.inc"

python3 "$tmp/scripts/gen-series"
cp "$code" "$tmp/before.inc"
grep -q $'^Moon\tlongitude\t22640\t0\tsin\tG_Mo$' "$table"
sed -i $'s/^Moon\tlongitude\t22640\t0\tsin\tG_Mo$/Moon\tlongitude\t22641\t0\tsin\tG_Mo/' "$table"
python3 "$tmp/scripts/gen-series"

moved=$(diff "$tmp/before.inc" "$code" || true)
if [ "$(grep -c '^[<>]' <<<"$moved")" != 2 ] || ! grep -q '^> .*22641\.0 \* g\.s\[2\];' <<<"$moved"; then
  echo "editing the Moon's term did not move exactly its line of the generated code:"
  head -n 20 <<<"$moved"
  exit 1
fi
