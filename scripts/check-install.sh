#!/usr/bin/env bash
# Installs the built tree into a temporary prefix (cmake --install) and calculates the single
# footing with the installed talp-beispiel from another folder: the list and its PDF must be
# written, and the installed tree must hold the programs (stripped) and their data in the Debian
# layout, with the README and the copyright file in share/doc/talp.
#
#   scripts/check-install.sh BUILD
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: check-install.sh BUILD" >&2; exit 2; }
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log"
for f in bin/talp bin/talp-io bin/zavrender bin/talp-beispiel share/talp/workfolder.sh \
  share/talp/EXEC/7Q-TALP/TALP.INP share/talp/DATA/NACH0057.DEF share/talp/examples/einzelfundament-stuetze/POS1.INP \
  share/doc/talp/README.md share/doc/talp/copyright; do
  [ -e "$tmp/prefix/$f" ] || { echo "installed tree lacks $f"; exit 1; }
done
# The copyright file in Debian's machine-readable format, naming the package and its files.
head -1 "$tmp/prefix/share/doc/talp/copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  { echo "share/doc/talp/copyright is not in Debian's copyright format"; exit 1; }
grep -q "^Upstream-Name: talp$" "$tmp/prefix/share/doc/talp/copyright" &&
  grep -q "^Files: \*$" "$tmp/prefix/share/doc/talp/copyright" ||
  { echo "share/doc/talp/copyright names neither the package nor its files"; exit 1; }
# The programs are installed without their debug information and symbol table.
for p in talp talp-io zavrender; do
  if readelf -S "$tmp/prefix/bin/$p" | grep -qE "\.debug_info|\.symtab"; then
    echo "bin/$p is installed with its debug information (not stripped)"; exit 1
  fi
done
mkdir -p "$tmp/anderswo"
cd "$tmp/anderswo"
"$tmp/prefix/bin/talp-beispiel" >"$tmp/lauf.log" 2>&1 || { cat "$tmp/lauf.log"; echo "talp-beispiel failed"; exit 1; }
pdf="$tmp/anderswo/talp-beispiel/BAUTEILE/einzelfundament-stuetze/POS1.pdf"
[ -s "$pdf" ] || { cat "$tmp/lauf.log"; echo "no PDF written at $pdf"; exit 1; }
grep -q "Liste (PDF): $pdf" "$tmp/lauf.log" || { cat "$tmp/lauf.log"; echo "the PDF is not named"; exit 1; }
echo "installed talp calculated the single footing from another folder: $(basename "$pdf") written"
