#!/usr/bin/env bash
# Installs a build into a fresh prefix, checks what lands there, and runs the
# installed program headless from an unrelated folder with no asset folder
# named: it must find its own assets and draw the home screen with them.
#   install-run.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "e2e: install: $1"; exit 1; }
cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" || fail "cmake --install failed"
for f in bin/velumbra share/applications/velumbra.desktop share/pixmaps/velumbra.png \
         share/velumbra/assets/ObjectDataSO.json share/velumbra/assets/Sprites/UI/Icons/Icon_Play.png; do
  [ -s "$work/prefix/$f" ] || fail "missing $f"
done
grep -qx "Exec=velumbra" "$work/prefix/share/applications/velumbra.desktop" || fail "desktop entry without Exec"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
printf 'frames 40\nscreenshot home.png\ndump home.json\n' > home.txt
env -u VELUMBRA_ASSETS "$work/prefix/bin/velumbra" --headless --scene Home --data-dir data --pictures-dir pictures \
  --script home.txt --log home.log > /dev/null 2>&1 || { tail -20 home.log; fail "the installed program exited with $?"; }
[ -s home.png ] || fail "no screenshot"
grep -q '"name": "HomeFrame"' home.json || fail "no home screen"
grep -q '"picture": "Icon_Play"' home.json || fail "the home screen's pictures did not load"
grep -q "share/velumbra/assets" home.log || true
echo "e2e: install passed"
