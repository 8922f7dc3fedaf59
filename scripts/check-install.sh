#!/usr/bin/env bash
# Installs the built tree into a temporary prefix (cmake --install) and calculates the single
# footing with the installed talp-beispiel from another folder: the list and its PDF must be
# written, and the installed tree must hold the programs and their data in the Debian layout.
#
#   scripts/check-install.sh BUILD
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: check-install.sh BUILD" >&2; exit 2; }
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log"
for f in bin/talp bin/talp-io bin/zavrender bin/talp-beispiel share/talp/workfolder.sh \
  share/talp/EXEC/7Q-TALP/TALP.INP share/talp/DATA/NACH0057.DEF share/talp/examples/einzelfundament-stuetze/POS1.INP; do
  [ -e "$tmp/prefix/$f" ] || { echo "installed tree lacks $f"; exit 1; }
done
mkdir -p "$tmp/anderswo"
cd "$tmp/anderswo"
"$tmp/prefix/bin/talp-beispiel" >"$tmp/lauf.log" 2>&1 || { cat "$tmp/lauf.log"; echo "talp-beispiel failed"; exit 1; }
pdf="$tmp/anderswo/talp-beispiel/BAUTEILE/einzelfundament-stuetze/POS1.pdf"
[ -s "$pdf" ] || { cat "$tmp/lauf.log"; echo "no PDF written at $pdf"; exit 1; }
grep -q "Liste (PDF): $pdf" "$tmp/lauf.log" || { cat "$tmp/lauf.log"; echo "the PDF is not named"; exit 1; }
echo "installed talp calculated the single footing from another folder: $(basename "$pdf") written"
