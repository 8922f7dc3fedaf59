#!/bin/sh
# Renders every list (.zav) kept in the tree to PNG pages, so that a person can look at them all.
#
#   scripts/render-lists.sh OUTDIR [DPI]
#
# OUTDIR receives one PNG per page, named after the list's place in the tree
# ("boden_testdata_bodenprofil-1.png", ...), and index.txt with each list, its pages and the
# notes the renderer gave. The renderer is build/tools/zavrender (ZAVRENDER overrides it).
set -eu

if [ $# -lt 1 ] || [ "$1" = "-h" ] || [ "$1" = "--help" ]; then
    echo "usage: $0 OUTDIR [DPI]" >&2
    [ $# -ge 1 ] && exit 0
    exit 2
fi
out=$1
dpi=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
renderer=${ZAVRENDER:-$root/build/tools/zavrender}
if [ ! -x "$renderer" ]; then
    echo "$0: renderer not found: $renderer (build the target zavrender first)" >&2
    exit 2
fi
mkdir -p "$out"
index="$out/index.txt"
: >"$index"
cd "$root"
git ls-files -- '*.zav' '*.ZAV' | sort | while IFS= read -r list; do
    name=$(printf '%s' "${list%.*}" | tr '/' '_')
    if notes=$("$renderer" "$list" --png "$out/$name" --dpi "$dpi" 2>&1 >/dev/null); then
        pages=$(ls "$out/$name"-*.png 2>/dev/null | wc -l)
        printf '%s\t%s Seite(n)\n' "$list" "$pages" >>"$index"
    else
        printf '%s\tFEHLER\n' "$list" >>"$index"
        true
    fi
    [ -n "$notes" ] && printf '%s\n' "$notes" | sed 's/^/    /' >>"$index"
    true
done
echo "$(grep -c . "$index" || true) Zeilen in $index"
