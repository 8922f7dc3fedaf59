#!/usr/bin/env bash
# Compares two PDF files (or two folders of PDF files of the same names) page by page as pictures:
# pdftoppm renders every page at the same resolution, and two pages are the same when their
# pixels are (the raw PPM files are compared byte for byte). The bytes of the PDF files may differ
# (compression, the text of their numbers); their pages may not.
#
#   scripts/seitenvergleich.sh OLD.pdf NEW.pdf [DPI]
#   scripts/seitenvergleich.sh OLD-FOLDER NEW-FOLDER [DPI]     (every *.pdf of OLD-FOLDER)
#
# Prints a line for each file (its page count, or the pages that differ); exit 0 when every page
# of every file is the same picture, 1 when one differs or a page count differs, 2 on a usage
# error or a file that cannot be rendered.
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
alt=$1 neu=$2 dpi=${3:-100}
command -v pdftoppm >/dev/null || { echo "seitenvergleich: pdftoppm fehlt (poppler-utils)" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Compares one pair; 0 same, 1 different.
vergleiche() {
  local a=$1 b=$2 name=$3
  rm -rf "$tmp/a" "$tmp/b"
  mkdir -p "$tmp/a" "$tmp/b"
  pdftoppm -r "$dpi" "$a" "$tmp/a/s" || { echo "$name: $a lässt sich nicht darstellen" >&2; exit 2; }
  pdftoppm -r "$dpi" "$b" "$tmp/b/s" || { echo "$name: $b lässt sich nicht darstellen" >&2; exit 2; }
  local na nb
  na=$(ls "$tmp/a" | wc -l) nb=$(ls "$tmp/b" | wc -l)
  if [ "$na" -ne "$nb" ]; then
    echo "$name: $na Seiten gegen $nb Seiten"
    return 1
  fi
  local anders=()
  for p in "$tmp/a"/*.ppm; do
    cmp -s "$p" "$tmp/b/$(basename "$p")" || anders+=("$(basename "$p" .ppm | sed 's/^s-0*//')")
  done
  if [ ${#anders[@]} -gt 0 ]; then
    echo "$name: Seiten ${anders[*]} von $na sind andere Bilder"
    return 1
  fi
  echo "$name: alle $na Seiten gleich"
}

rc=0
if [ -d "$alt" ]; then
  shopt -s nullglob
  dateien=("$alt"/*.pdf)
  [ ${#dateien[@]} -gt 0 ] || { echo "seitenvergleich: keine PDF-Datei in $alt" >&2; exit 2; }
  for a in "${dateien[@]}"; do
    n=$(basename "$a")
    [ -f "$neu/$n" ] || { echo "$n: fehlt in $neu"; rc=1; continue; }
    vergleiche "$a" "$neu/$n" "$n" || rc=1
  done
else
  vergleiche "$alt" "$neu" "$(basename "$alt")" || rc=1
fi
exit $rc
