#!/usr/bin/env bash
# Runs the game headless on inputs it must refuse, each in a fresh folder, and
# checks the exit code and the line that says why.
#   hostile-inputs.sh VELUMBRA
set -uo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# expect NAME CODE TEXT -- ARGS...: the run exits with CODE and its log has TEXT.
expect() {
  local name=$1 code=$2 text=$3; shift 4
  local out status
  out=$("$binary" --headless "$@" 2>&1); status=$?
  if [ "$status" -ne "$code" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL $name: exit $status (want $code), log:"; echo "$out" | tail -5; failed=1
  else
    echo "ok   $name"
  fi
}
mkdir -p "$work/folder" "$work/data"
printf 'frames 1\n' > "$work/ok.txt"
printf 'frames 1e19\n' > "$work/frames.txt"
printf 'drag 0 0 500 500 1e9\n' > "$work/drag.txt"
: > "$work/datafile"
expect "script is a folder" 2 "Is a directory" -- --data-dir "$work/data" --script "$work/folder"
expect "frames out of range" 2 "line 1: frames must be at most" -- --data-dir "$work/data" --script "$work/frames.txt"
expect "drag out of range" 2 "line 1: seconds must be at most" -- --data-dir "$work/data" --script "$work/drag.txt"
expect "data folder is a file" 1 "is not a folder" -- --data-dir "$work/datafile" --script "$work/ok.txt"
expect "data folder below a file" 1 "cannot be created" -- --data-dir "$work/datafile/sub" --script "$work/ok.txt"
if [ "$failed" -eq 0 ]; then echo "e2e: hostile inputs passed"; fi
exit "$failed"
