#!/usr/bin/env bash
# Runs the level checker on one device class into a folder of its own and fails on any fault, or
# when the committed tables and whole-game script of that class (docs/levels) no longer say what the
# levels are. With "curve" in place of a class it checks nothing itself: it writes the curve from
# the committed tables of every class and fails when the committed level-curve.md says otherwise.
set -euo pipefail
checker=$1 data=$2 committed=$3 device=$4
out=$(mktemp -d "${TMPDIR:-/tmp}/halvoria-levelset-XXXXXX")
trap 'rm -rf "$out"' EXIT
if [ "$device" = curve ]; then
  cp "$committed"/levels-*.tsv "$committed"/title-*.tsv "$out"/
  "$checker" --curve --data "$data" --out "$out"
  tables=("$committed/level-curve.md")
else
  "$checker" --device "$device" --data "$data" --out "$out"
  tables=("$committed/levels-$device.tsv" "$committed/title-$device.tsv" "$committed/playthrough-$device.script")
fi
for table in "${tables[@]}"; do
  if ! diff -q "$table" "$out/$(basename "$table")" >/dev/null; then
    echo "$(basename "$table") is out of date: run scripts/check-levels and commit docs/levels" >&2
    diff "$table" "$out/$(basename "$table")" | head -20 >&2
    exit 1
  fi
done
