#!/bin/sh
# A headless run with --software-renderer draws its frames and a screenshot
# without loading any part of the GL stack (libGL, libEGL, Mesa's drivers):
# the software renderer presents through a plain framebuffer.
#   software-renderer-run.sh VELUMBRA
# Prints "e2e: software renderer passed" on success.
set -u
velumbra="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'frames 3\ntext H\nframes 3\nscreenshot %s/shot.png\nquit\n' "$dir" > "$dir/script.txt"
LD_DEBUG=libs "$velumbra" --headless --software-renderer --scene Game --data-dir "$dir/data" \
    --pictures-dir "$dir/pictures" --script "$dir/script.txt" > "$dir/out.txt" 2> "$dir/libs.txt"
code=$?
if [ "$code" -ne 0 ]; then
    echo "e2e software renderer: the run exited $code"
    tail -20 "$dir/out.txt"
    exit 1
fi
if ! grep -q "renderer 'software'" "$dir/out.txt" "$dir/libs.txt"; then
    echo "e2e software renderer: the log does not name the software renderer"
    exit 1
fi
if [ ! -s "$dir/shot.png" ]; then
    echo "e2e software renderer: no screenshot"
    exit 1
fi
gl=$(grep "calling init:" "$dir/libs.txt" | grep -E '/lib(GL|GLX|EGL|EGL_mesa|GLESv2|gallium|glapi)[^/]*\.so|_dri\.so' | sed 's/.*calling init: //' | sort -u)
if [ -n "$gl" ]; then
    echo "e2e software renderer: GL libraries were loaded:"
    echo "$gl"
    exit 1
fi
echo "e2e: software renderer passed"
