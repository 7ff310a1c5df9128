#!/usr/bin/env bash
# Runs the game headless on a script in a fresh folder, then checks that the
# run exited cleanly and wrote every file the script names.
#   run-script.sh VELUMBRA SCRIPT [velumbra options...]
set -euo pipefail
binary=$1; script=$2; shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$script" "$work/script.txt"
cd "$work"
"$binary" --headless --data-dir "$work/data" --pictures-dir "$work/pictures" --script script.txt "$@"
for f in $(awk '$1 == "screenshot" || $1 == "dump" { print $2 }' script.txt); do
  if [ ! -s "$f" ]; then echo "missing output: $f"; exit 1; fi
done
for f in $(awk '$1 == "screenshot" { print $2 }' script.txt); do
  # A PNG of the virtual screen: 1080x1920 unless --size says otherwise.
  head -c 8 "$f" | od -An -tx1 | grep -q '89 50 4e 47' || { echo "not a PNG: $f"; exit 1; }
done
echo "e2e: $(basename "$script") passed"
