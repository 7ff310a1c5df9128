#!/usr/bin/env bash
# Every header of the program compiles on its own: it includes what it uses,
# whatever a .cpp happened to include before it. Each header is compiled
# alone (syntax only) with the build's compiler and include folders.
#   headers-alone.sh COMPILER SOURCE_DIR GENERATED_DIR [extra flags...]
set -uo pipefail
compiler=$1; top=$2; generated=$3; shift 3
cd "$top" || exit 2
# The libraries' own include folders, as the build finds them.
set -- "$@" $(pkg-config --cflags sdl2 SDL2_ttf SDL2_image SDL2_mixer 2>/dev/null)
mapfile -t headers < <(find engine game app -name '*.h' | sort)
check() {
    local header=$1; shift
    local out
    if ! out=$(printf '#include "%s"\n' "$header" | "$compiler" -std=c++20 -fsyntax-only -I. -I"$generated" "$@" -x c++ - 2>&1); then
        printf 'headers: %s does not compile alone:\n%s\n' "$header" "$(printf '%s\n' "$out" | grep -m3 error)"
        return 1
    fi
}
export -f check
export compiler generated
failed=$(printf '%s\n' "${headers[@]}" | xargs -P "$(nproc)" -I{} bash -c 'check "$@"' _ {} "$@" | tee /dev/stderr | grep -c '^headers: ')
if [ "$failed" -ne 0 ]; then
    echo "headers: $failed of ${#headers[@]} headers do not compile alone"
    exit 1
fi
echo "headers: all ${#headers[@]} headers compile alone"
