#!/usr/bin/env bash
# Runs the level checker on every device class into a folder of its own and fails on any fault,
# or when the committed tables (docs/levels) no longer say what the levels are.
set -euo pipefail
checker=$1 data=$2 committed=$3
out=$(mktemp -d "${TMPDIR:-/tmp}/halvoria-levelset-XXXXXX")
trap 'rm -rf "$out"' EXIT
"$checker" --device all --data "$data" --out "$out"
for table in "$committed"/levels-*.tsv "$committed"/level-curve.md; do
  if ! diff -q "$table" "$out/$(basename "$table")" >/dev/null; then
    echo "$(basename "$table") is out of date: run scripts/check-levels and commit docs/levels" >&2
    diff "$table" "$out/$(basename "$table")" | head -20 >&2
    exit 1
  fi
done
