#!/usr/bin/env bash
# Runs the game headless on one or more scripts in turn, in ONE fresh folder
# (the same data and pictures folders: later scripts are later launches),
# then checks what each script asks for in its comment lines:
#   # expect FILE TEXT    FILE (written by the script) contains TEXT
#   # reject FILE TEXT    FILE does not contain TEXT
#   # data KEY VALUE      GameData.dat holds KEY:VALUE after that launch
# TEXT and the file are compared without double quotes and white space
# (scripts cannot hold quotes, dumps are indented): name:HomeFrame,active:true
# matches a dump's {"name": "HomeFrame", "active": true.
#   flow-run.sh VELUMBRA SCRIPT [SCRIPT...] [-- velumbra options...]
set -euo pipefail
binary=$1; shift
scripts=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do scripts+=("$1"); shift; done
[ $# -gt 0 ] && shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "e2e: $1"; exit 1; }
bare() { tr -d '" \n\t'; }
for script in "${scripts[@]}"; do
  name=$(basename "$script")
  cp "$script" "$work/$name"
  "$binary" --headless --data-dir "$work/data" --pictures-dir "$work/pictures" \
    --script "$name" --log "$name.log" "$@" > /dev/null 2>&1 || fail "$name: the game exited with $?"
  for f in $(awk '$1 == "screenshot" || $1 == "dump" { print $2 }' "$name"); do
    [ -s "$f" ] || fail "$name: missing output $f"
  done
  while read -r hash verb file rest; do
    [ "$hash" = "#" ] || continue
    case "$verb" in
      expect) bare < "$file" | grep -qF -- "$(bare <<< "$rest")" || fail "$name: $file lacks $rest" ;;
      reject) if bare < "$file" | grep -qF -- "$(bare <<< "$rest")"; then fail "$name: $file has $rest"; fi ;;
      data) bare < data/GameData.dat | grep -qF -- "$file:$rest" ||
              fail "$name: GameData.dat lacks $file:$rest ($(cat data/GameData.dat 2>/dev/null))" ;;
    esac
  done < "$name"
  echo "e2e: $name passed"
done
echo "e2e: flow passed"
