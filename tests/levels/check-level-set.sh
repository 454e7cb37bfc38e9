#!/usr/bin/env bash
# Runs the level checker on every device class (or the one named) into a folder of its own and
# fails on any fault, or when the committed tables and whole-game scripts (docs/levels) no longer say
# what the levels are.
set -euo pipefail
checker=$1 data=$2 committed=$3 devices=${4:-all}
out=$(mktemp -d "${TMPDIR:-/tmp}/halvoria-levelset-XXXXXX")
trap 'rm -rf "$out"' EXIT
"$checker" --device "$devices" --data "$data" --out "$out"
if [ "$devices" = all ]; then
  tables=("$committed"/levels-*.tsv "$committed"/playthrough-*.script "$committed"/level-curve.md)
else
  tables=("$committed/levels-$devices.tsv" "$committed/playthrough-$devices.script")
fi
for table in "${tables[@]}"; do
  if ! diff -q "$table" "$out/$(basename "$table")" >/dev/null; then
    echo "$(basename "$table") is out of date: run scripts/check-levels and commit docs/levels" >&2
    diff "$table" "$out/$(basename "$table")" | head -20 >&2
    exit 1
  fi
done
