#!/usr/bin/env bash
# Lays out a work folder of talp with what each of its three modes reads (scripts/example.sh and
# the end-to-end test of the called mode run in it):
#
#   bash scripts/workfolder.sh WORK
#
#   WORK/EXEC/7Q-TALP        the program folder, the working folder of a run: the default input
#                            TALP.INP, the version file VERSION and the pictures of the sheets
#                            (with their folders NAD, stahl and tools)
#   WORK/DATA                the data folder (DATA) of the foundation and the column-base mode:
#                            NACH0057.DEF, nachweis.val, PROFIL and the national annexes in NAD/
#   WORK/EXEC/7Q-TALP/DATA   the same data files for the called mode
#                            (TALP_APPLICATION=33), which reads them from the program folder
#   WORK/TEMP                the temporary folder (TEMP)
#   WORK/BAUTEILE/EXAMPLE    the example components of examples/, each in a folder of its own,
#                            and in aufruf-7q-korv the load transfer POS7_tal.lst that 7Q-KORV
#                            leaves for the called mode; a file already there is kept as it is
#
# Files of the tree are copied anew on every call; nothing else in WORK is touched.
#
# The files come from the source tree; an installed talp (`cmake --install`) lays its work folder
# out with this script from its share/talp folder, named by TALP_EXEC_QUELLE (the program folder),
# TALP_DATA_QUELLE (the data folder) and TALP_BEISPIEL_QUELLE (the examples).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exec_quelle=${TALP_EXEC_QUELLE:-$root/foundation/exec/7Q-TALP}
data_quelle=${TALP_DATA_QUELLE:-$root/data}
beispiel_quelle=${TALP_BEISPIEL_QUELLE:-$root/examples}
if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "Aufruf: bash scripts/workfolder.sh ARBEITSORDNER" >&2
  exit 2
fi
work=$1
mkdir -p "$work/EXEC/7Q-TALP/DATA" "$work/DATA" "$work/TEMP" "$work/BAUTEILE"
cp -R "$exec_quelle"/. "$work/EXEC/7Q-TALP/"
cp -R "$data_quelle"/. "$work/DATA/"
cp -R "$data_quelle"/. "$work/EXEC/7Q-TALP/DATA/"
for d in "$beispiel_quelle"/*/; do
  ziel="$work/BAUTEILE/$(basename "$d")"
  mkdir -p "$ziel"
  for f in "$d"*.INP "$d"*_tal.lst; do
    [ -e "$f" ] || continue
    [ -e "$ziel/$(basename "$f")" ] || cp "$f" "$ziel/"
  done
done
