#!/usr/bin/env bash
# Runs the game headless on a script in a fresh folder, then checks that the
# run exited cleanly, wrote every file the script names, that every
# screenshot is a PNG of the virtual screen's size (1080x1920 unless --size
# says otherwise), and that each dump shows what the script did:
#   # expect DUMP NODE/PATH TEXT...
# in the script (a comment to the game) asks that a node reached by that
# path of names (a child of a child of a node so named) in the dump DUMP
# shows the text TEXT (the rest of the line).
#   run-script.sh VELUMBRA SCRIPT [velumbra options...]
set -euo pipefail
binary=$1; script=$2; shift 2
size=1080x1920
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[$i]}" in
    --size) size=${args[$((i + 1))]:-$size} ;;
    --size=*) size=${args[$i]#--size=} ;;
  esac
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$script" "$work/script.txt"
cd "$work"
"$binary" --headless --data-dir "$work/data" --pictures-dir "$work/pictures" --script script.txt "$@"
for f in $(awk '$1 == "screenshot" || $1 == "dump" { print $2 }' script.txt); do
  if [ ! -s "$f" ]; then echo "missing output: $f"; exit 1; fi
done
for f in $(awk '$1 == "screenshot" { print $2 }' script.txt); do
  head -c 8 "$f" | od -An -tx1 | grep -q '89 50 4e 47' || { echo "not a PNG: $f"; exit 1; }
  # The picture's width and height: big-endian words at bytes 16 and 20 (IHDR).
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$f")
  got="$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))x$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))"
  if [ "$got" != "$size" ]; then echo "screenshot $f is $got, not $size"; exit 1; fi
done
while read -r _ _ dump path want; do
  [ -s "$dump" ] || { echo "expect: no dump $dump"; exit 1; }
  parts=$(jq -cn --arg p "$path" '$p | split("/")')
  if ! jq -e --argjson parts "$parts" --arg want "$want" '
      reduce $parts[1:][] as $p ([.. | objects | select(.name? == $parts[0])];
                                 [.[] | .children[]? | select(.name == $p)])
      | any(.text == $want)' "$dump" > /dev/null; then
    echo "expect: $dump has no $path showing \"$want\""; exit 1
  fi
done < <(grep '^# expect ' script.txt || true)
echo "e2e: $(basename "$script") passed"
