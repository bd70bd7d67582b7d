# Sourced by the generator checks: copies the generators and their sources
# from the tree named by $1 into a temporary tree $tmp (removed on exit).
set -euo pipefail
src="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$src/scripts" "$src/data" "$tmp/"
mkdir -p "$tmp/src/engine"
