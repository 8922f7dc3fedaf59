#!/bin/bash
# Renews the golden files and lays out what changed for a person to look at.
#
#   scripts/renew-goldens.sh [OUTDIR] [-- CTEST-ARGS...]
#
# 1. runs the tests with TALP_UPDATE_GOLDEN=1, which rewrites every golden file the tests compare
#    with (ctest over the build folder, TALP_BUILD or build/; CTEST-ARGS narrow it, e.g. -R Boden);
# 2. runs them again without it: a golden test must pass on what it just wrote, and the checks of
#    hand-worked values beside each golden comparison still hold (a renewal never accepts a
#    number those checks refuse);
# 3. lists the files the renewal changed (against the state before it, from git);
# 4. renders each changed list (.zav) to PNG pages, the old one (from git HEAD) and the new one,
#    and sets them side by side (tools/pngpaar), old left, new right: OUTDIR/<list>-<page>.png
#    (without pngpaar built, the pages as <list>-<page>-alt.png and -neu.png); every other
#    changed golden (text, plot, data files) gets its diff as OUTDIR/<file>.diff.
# OUTDIR (default build/golden-review) also gets index.txt with every changed file and its pages.
#
# Look at every page before committing; commit the renewed goldens in a commit of their own.
# Exit code: 0 when the check run passed, 1 when a test failed in it (the renewed files
# are left in place for inspection), 2 on a usage error or a missing build.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build/golden-review
ctestArgs=()
while [ $# -gt 0 ]; do
    case $1 in
    -h | --help)
        sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    --)
        shift
        ctestArgs=("$@")
        break
        ;;
    *)
        out=$1
        shift
        ;;
    esac
done
build=${TALP_BUILD:-$root/build}
renderer=${ZAVRENDER:-$build/tools/zavrender}
dpi=${DPI:-70}
if [ ! -f "$build/CTestTestfile.cmake" ] || [ ! -x "$renderer" ]; then
    echo "$0: no build in $build (cmake --build first; TALP_BUILD names another folder)" >&2
    exit 2
fi
cd "$root"

# The changed and new files of the worktree with their checksums (the state before the run).
zustand() {
    git ls-files -m -o --exclude-standard -z -- . ':!build*' | xargs -0 -r md5sum 2>/dev/null | sort -k2
}
vorher=$(mktemp)
nachher=$(mktemp)
alt=$(mktemp -d)
trap 'rm -rf "$vorher" "$nachher" "$alt"' EXIT
zustand >"$vorher"

status=0
echo "== Goldens neu schreiben (TALP_UPDATE_GOLDEN=1)"
# A test that reads other goldens while they are rewritten may fail here; the check run decides.
TALP_UPDATE_GOLDEN=1 ctest --test-dir "$build" -j4 --timeout 300 "${ctestArgs[@]}" >"$alt/renew.log" 2>&1 || true
grep -E '^[0-9]+% tests passed' "$alt/renew.log" || true
echo "== Prüflauf ohne TALP_UPDATE_GOLDEN"
ctest --test-dir "$build" -j4 --timeout 300 "${ctestArgs[@]}" >"$alt/check.log" 2>&1 || status=1
tail -n 3 "$alt/check.log"
if [ $status -ne 0 ]; then
    grep -E '^\s+[0-9]+ - ' "$alt/check.log" | sed 's/^/    /' || true
    echo "Es schlugen Tests fehl (Protokoll: ctest --test-dir $build --rerun-failed --output-on-failure)."
fi
zustand >"$nachher"

# Files that are new or whose contents the run changed.
mapfile -t geaendert < <(join -1 2 -2 2 -a 2 -o 2.1,2.2,1.1 -e - <(sort -k2 "$vorher") <(sort -k2 "$nachher") |
    awk '$1 != $3 { print $2 }')

rm -rf "$out"
mkdir -p "$out"
index=$out/index.txt
: >"$index"
if [ ${#geaendert[@]} -eq 0 ]; then
    echo "Keine Golden-Datei hat sich geändert." | tee -a "$index"
    exit $status
fi

paar=${PNGPAAR:-$build/tools/pngpaar}
nebeneinander=1
[ -x "$paar" ] || nebeneinander=0

echo "== Geänderte Dateien (${#geaendert[@]})"
for datei in "${geaendert[@]}"; do
    name=$(printf '%s' "$datei" | tr '/' '_')
    case ${datei,,} in
    *.zav)
        neu=$alt/neu/$name
        vor=$alt/alt/$name
        mkdir -p "$neu" "$vor"
        "$renderer" "$datei" --png "$neu/s" --dpi "$dpi" --bauteil BAUTEIL --datum 01.01.2000 >/dev/null 2>"$neu/notes" || true
        # The old list in the folder it stood in at HEAD (side lists it includes beside it).
        if git cat-file -e "HEAD:$datei" 2>/dev/null; then
            git archive HEAD "$(dirname "$datei")" | tar -x -C "$alt/alt"
            "$renderer" "$alt/alt/$datei" --png "$vor/s" --dpi "$dpi" --bauteil BAUTEIL --datum 01.01.2000 \
                >/dev/null 2>"$vor/notes" || true
        fi
        nNeu=$(find "$neu" -name 's-*.png' | wc -l)
        nAlt=$(find "$vor" -name 's-*.png' | wc -l)
        n=$((nNeu > nAlt ? nNeu : nAlt))
        for ((s = 1; s <= n; s++)); do
            a=$vor/s-$s.png
            b=$neu/s-$s.png
            ziel=$out/$name-$s.png
            if [ $nebeneinander -eq 1 ]; then
                "$paar" "$a" "$b" "$ziel"
            else
                [ -f "$a" ] && cp "$a" "$out/$name-$s-alt.png"
                [ -f "$b" ] && cp "$b" "$out/$name-$s-neu.png"
            fi
        done
        printf '%s\t%s Seite(n) alt, %s neu\n' "$datei" "$nAlt" "$nNeu" | tee -a "$index"
        [ -s "$neu/notes" ] && sed 's/^/    neu: /' "$neu/notes" | tee -a "$index"
        ;;
    *)
        git show "HEAD:$datei" >"$alt/vorher" 2>/dev/null || : >"$alt/vorher"
        git diff --no-index --text -- "$alt/vorher" "$datei" >"$out/$name.diff" || true
        printf '%s\tUnterschied: %s\n' "$datei" "$out/$name.diff" | tee -a "$index"
        ;;
    esac
done
echo "Seiten (alt links, neu rechts) und Unterschiede in $out; Übersicht: $index"
exit $status
