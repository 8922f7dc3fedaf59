#!/usr/bin/env bash
# Calculates a foundation component in a batch run of talp and writes its list as ZAV and PDF.
#
#   bash scripts/example.sh [-v] [EXAMPLE | FILE.INP] [WORK]
#
# EXAMPLE is a folder below examples/ (default: einzelfundament-stuetze, the single footing);
# FILE.INP is a component of your own.  WORK is the work folder (default: example/ in the build
# folder); scripts/workfolder.sh lays it out with what each of the program's three modes needs.
# The script builds the program and zavrender in the configuration that scripts/test.sh uses
# (ninja shows its progress, and the compiler's message when a step fails).  The event script of
# the run presses the calculation entry of the index sheet ("Berechnung durchführen / Ergebnisse
# einsehen").  What talp says on standard error is shown after the run; the answers the event
# script gives (the close question at its end among them) are left out of it unless -v
# (--verbose, TALP_VERBOSE=1) is given.  The last lines name the files written.
#
# Exit code 0 with the list written; 9 with the list written when not every check was met; 5
# when the calculation was aborted (the cause is said on standard error, the list holds only the
# error block); 1 when no list was written; any other code of talp (3 a fatal stop, 4 a script
# that ran dry) is passed on.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TALP_BUILD:-$root/build}
verbose=${TALP_VERBOSE:-}
case ${1:-} in
-v | --verbose)
  verbose=1
  shift
  ;;
esac
what=${1:-einzelfundament-stuetze}
work=${2:-$build/example}

# The argument first: a misspelt example or a missing file is said before anything is set up or
# built.
if [ -d "$root/examples/$what" ]; then
  if ! ls "$root/examples/$what"/*.INP >/dev/null 2>&1; then
    echo "example.sh: $what hat keine Eingabedatei: es ist die Lastübergabe für den Aufruf durch 7Q-KORV (TALP_APPLICATION=33), in $work/BAUTEILE/$what angelegt; README.md (\"The two commands\") zeigt den Aufruf." >&2
    exit 2
  fi
elif [ ! -f "$what" ]; then
  beispiele=$(for d in "$root/examples"/*/; do ls "$d"*.INP >/dev/null 2>&1 && printf '%s ' "$(basename "$d")"; done)
  echo "example.sh: kein Beispiel und keine Datei: $what (Beispiele: $beispiele)" >&2
  exit 2
fi

# What the build needs, installed with apt-get when missing (as scripts/test.sh does).
bash "$root/scripts/setup.sh"
. "$root/scripts/build.sh"
talp_configure "$build"
talp_build "$build" talp zavrender

bash "$root/scripts/workfolder.sh" "$work"

if [ -d "$root/examples/$what" ]; then
  inp=$(ls "$work/BAUTEILE/$what"/*.INP 2>/dev/null | head -n 1 || true)
else
  name=$(basename "$what")
  mkdir -p "$work/BAUTEILE/eigen"
  cp "$what" "$work/BAUTEILE/eigen/${name%.*}.INP"
  inp="$work/BAUTEILE/eigen/${name%.*}.INP"
fi
component=${inp%.*}

# Hover over the calculate entry of the left bar, then click it.  Between the two calculation
# passes the reinforcement choice sheet shows the bars chosen for what the first pass found
# necessary; the engineer takes them as they are (the sheet's confirmation, code 200).  The
# script ends there, and the close request of the dry script leaves the program without saving.
script="$work/TEMP/berechnen.txt"
cat > "$script" <<'SCRIPT'
move 273 23
click 273 23
sheet 200
SCRIPT

rm -f "$component.ZAV" "$component.pdf"
log="$work/TEMP/talp-meldungen.txt"
set +e
( cd "$work/EXEC/7Q-TALP" &&
  DATA="$work/DATA" EXEC="$work/EXEC" TEMP="$work/TEMP" TALP_SCRIPT="$script" TALP_SICHERUNG=nein \
  TALP_VERBOSE="$verbose" TALP_BASICNAME="$(basename "$component")" "$build/foundation/talp" "$component" ) 2>"$log"
rc=$?
set -e
# talp names the PDF it wrote; the last lines below name it with the list.
if [ -n "$verbose" ]; then
  cat "$log" >&2
else
  grep -v '^Liste als PDF: ' "$log" >&2 || true
fi
[ -n "$verbose" ] && echo "talp endete mit Exit-Code $rc"
# Exit code 5: the calculation was aborted.  The list then holds only the error block, so it is
# named as what it is, with the cause, and the script fails.
if [ "$rc" -eq 5 ]; then
  # The driver's line "Berechnung mit Fehler abgebrochen (N)" and the error lines behind it.
  grund=$(sed -n '/Berechnung mit Fehler abgebrochen/,$p' "$log" | grep -v '^talp: ' | head -n 6)
  echo "Die Berechnung wurde abgebrochen (Exit-Code 5). Grund:" >&2
  echo "${grund:-(keine Meldung)}" >&2
  [ -f "$component.ZAV" ] && echo "Liste mit dem Abbruchgrund (ZAV): $component.ZAV" >&2
  exit 5
fi
# Exit code 9: the calculation went through, but not every check was met (the points are said
# above); the list and the PDF are written and named, and the script ends with 9.
if [ "$rc" -eq 9 ] && [ -f "$component.ZAV" ]; then
  echo "Die Nachweise sind nicht alle erfüllt (Exit-Code 9); die Punkte stehen oben und in der Zusammenfassung der Liste." >&2
  echo "Geschrieben:"
  echo "  Liste (ZAV): $component.ZAV"
  [ -f "$component.pdf" ] && echo "  Liste (PDF): $component.pdf"
  exit 9
fi
if [ "$rc" -ne 0 ] && [ "$rc" -ne 1 ]; then
  echo "talp ist nicht regulär beendet worden (Exit-Code $rc)." >&2
  exit "$rc"
fi
if [ -f "$component.ZAV" ]; then
  echo "Geschrieben:"
  echo "  Liste (ZAV): $component.ZAV"
  [ -f "$component.pdf" ] && echo "  Liste (PDF): $component.pdf"
  exit 0
fi
echo "Keine Liste geschrieben: $component.ZAV fehlt; warum, steht oben in der Ausgabe von talp (Exit-Code $rc)." >&2
exit 1
