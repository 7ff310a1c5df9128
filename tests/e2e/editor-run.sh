#!/usr/bin/env bash
# Runs the game headless on an editor script in a fresh folder, keeps its
# screenshots and dumps in ARTEFACTS, and has CHECKER read the dumps.
#   editor-run.sh VELUMBRA SCRIPT CHECKER ARTEFACTS [velumbra options...]
set -euo pipefail
binary=$1; script=$2; checker=$3; artefacts=$4; shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(basename "$script")
cp "$script" "$work/$name"
cd "$work"
"$binary" --headless --data-dir "$work/data" --pictures-dir "$work/pictures" --script "$name" \
  --log "$name.log" "$@" > /dev/null 2>&1 || { echo "e2e: $name: the game exited with $?"; tail -20 "$name.log"; exit 1; }
mkdir -p "$artefacts"
for f in $(awk '$1 == "screenshot" || $1 == "dump" { print $2 }' "$name"); do
  [ -s "$f" ] || { echo "e2e: $name: missing output $f"; exit 1; }
  cp "$f" "$artefacts/"
done
python3 "$checker" "$work"
echo "e2e: $name passed"
