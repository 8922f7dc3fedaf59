#!/usr/bin/env python3
"""Finds a record's text that goes to a list writer without being named as outside text.

A name, short name, designation, title, text, label or comment of a record comes from the input
file or from the user's typing and can hold the list's escape byte 0xCE. It reaches a list line, a
table cell or a drawing text only as a Fremdtext (base/itext.h), which masks the byte once. This
check reads the program's sources (not the tests) and names every call of a list writer, and every
fprintf into a stream other than the terminal, with an argument that reads such a field -- a member
access "x.Name", "p->KurzName", "s.text.c_str()", "q.Bezeichnung[i]" or a getter "Get_..._Name(...)"
-- outside "Fremdtext(...)" (or FremdtextBereinigen, ZavZeichnungsText); so for the head lines of
a table's columns (".Titel = ...", ".Symbol = ...", ".Daten = ..." in the files that write tables).
EIGENE below names the fields of a file that hold the program's own texts or go into a file that
is no list, each with its reason.

What it cannot see: a field first copied into a local variable, a parameter or a buffer and that
passed on; a record's text behind a function of another name or a helper that writes the line;
the rows of a text column filled in a loop.

Usage: check-fremdtext.py [source tree]   (exit 0: none found, 1: the calls, listed)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from talplibs import SKIP  # noqa: E402

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))

# The writers that put their text arguments into a list line, a heading, a collected list, a
# legend, a check line, a paragraph or a drawing text, and the formatters whose result goes there.
WRITERS = [
    "_ZavTxtZeile", "ZavHinweisZeile", "ZavTitelZeile", "ZavTxtZeileMarkiert", "ZavTxtTabZeile",
    "ZavTxtZeileFormat", "_ZavTxtNTabZeile", "ZavTxtNTabZeileF", "ZavUeberschrift", "ZavUeberschriftOhneMarke",
    "ZavNachweisZeile", "ZavVergleichText", "ZavVergleichGrenzText", "ZavLegendeEintrag", "ZavLegendeEintragF",
    "ZavLegendeQuelle", "ZavLegendeQuelleF", "ZavListeZeile", "ZavListeZeileF1", "ZavFehlerZeile",
    "ZavSchreiben", "ZavSchreibenF", "ZavFormat", "ZavParaPrintf", "ZavParaText", "ZavText", "ZavTextGedreht",
    "ZavTextRichtung", "ZavTextRichtungF", "ZavTextPos6", "ZavTextPos5", "ZavTextPos5Senkrecht", "ZavTextPos8",
    "ZavTextPos2", "ZavTextF", "ZavLiteraturNr", "ZavLiteraturVerweis",
]
# (ZavListeOeffnen and ZavListeOeffnenDatei write the position and its title as outside text
# themselves.)

# The fields that hold the program's own texts, with the list markup they are made with, or that
# go to a sheet and not to a list: file -> fields.
EIGENE = {
    # The soil table's column legends (BODEN_SPALTE) and their symbols: set by the program.
    "boden/boden.cpp": {"Text", "text"},
    # The axis texts of a diagram, made by the program with their indices.
    "report/zavzeichnen.cpp": {"XText", "YText"},
    # The consistency check of the load structure writes its findings into its sheet.
    "laststruktur/einwpruef.cpp": {"Bezeichnung", "Programmname"},
    # The title of the comment sheet of a reinforcement position.
    "material/bewwahl.cpp": {"name"},
    # The plots' titles of the plate solver's list, made by the program with their markup.
    "fempl/femplzav.cpp": {"titel"},
    # The punching list's texts of the width a reinforcement is given for, made by the program.
    "durchst/durchstzav.cpp": {"BreiteText"},
    # Files that are no lists and keep the names as they are: the extreme-value engine's input
    # (names quoted there), the exchange file of imported sections, the national annex's values,
    # the listing of a mask's buttons.
    "nachweisverw/nwengine.cpp": {"Name"},
    "nachweisverw/nwrechen.cpp": {"Name"},
    "steel/qimport.cpp": {"name"},
    "nad/inadec1.cpp": {"WerteTitel"},
    "masque/btntext.cpp": {"name"},
}
CALL = re.compile(r"(?<![\w.>:])(?:::)?(" + "|".join(map(re.escape, WRITERS)) + r")\s*\(")
# A list line written straight into the stream (not a message to the terminal).
DIREKT = re.compile(r"(?<![\w.>])(?:std::)?(fprintf)\s*\((?!\s*(?:stderr|stdout)\b)")
# A field of a record that holds outside text, read by member access, and a getter of one.
FELD = re.compile(r"(?:\.|->)\s*((?<![\w])\w*?(?:name|text|titel|title|bezeichnung|kommentar|label))\b(?!\s*\()",
                  re.IGNORECASE)
GETTER = re.compile(r"\bGet_\w*(?:Name|Bezeichnung|Titel|Text)\s*\(")
# The head lines of a table column and a text column's data.
TABELLE = re.compile(r"(?:\.|->)\s*(Titel|Symbol|Daten)\s*=(?!=)")
SICHER = re.compile(r"\b(?:Fremdtext|FremdtextBereinigen|ZavZeichnungsText)\s*\(")


def ohne_literale(text):
    """The text with comments and the insides of literals blanked (lengths and lines kept)."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                out[k] = " "
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                i += 1
                continue
            ende = ")" + m.group(1) + '"'
            j = text.find(ende, i + m.end())
            j = n if j < 0 else j + len(ende)
            for k in range(i + m.end(), j - len(ende)):
                if out[k] != "\n":
                    out[k] = " "
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            for k in range(i + 1, min(j, n)):
                out[k] = " "
            i = j + 1
        else:
            i += 1
    return "".join(out)


def klammer_ende(text, start):
    """The index of the bracket that closes the one at start (or len(text))."""
    tiefe = 0
    for i in range(start, len(text)):
        if text[i] in "([{":
            tiefe += 1
        elif text[i] in ")]}":
            tiefe -= 1
            if tiefe == 0:
                return i
    return len(text)


def geschuetzt(text, lo, hi):
    """The spans [lo, hi) of text that stand inside a Fremdtext(...) or one of its kin."""
    spannen = []
    for m in SICHER.finditer(text, lo, hi):
        spannen.append((m.end(), klammer_ende(text, m.end() - 1)))
    return spannen


def roh(text, lo, hi):
    """The record fields read between lo and hi outside every Fremdtext(...): (position, name)."""
    spannen = geschuetzt(text, lo, hi)
    funde = [(m.start(), m.group(1)) for m in FELD.finditer(text, lo, hi)]
    funde += [(m.start(), m.group(0).rstrip("( ")) for m in GETTER.finditer(text, lo, hi)]
    return sorted((p, f) for p, f in funde if not any(a <= p < e for a, e in spannen))


def pruefe(pfad, rel):
    with open(pfad, encoding="utf-8", errors="replace") as f:
        text_roh = f.read()
    text = ohne_literale(text_roh)
    zeile = lambda p: text.count("\n", 0, p) + 1  # noqa: E731
    eigene = EIGENE.get(rel.replace(os.sep, "/"), set())
    # A field read in a nested call ("ZavText(x, y, ZavFormat("%s", s.Name...))") is named once,
    # with the innermost writer.
    aufrufe = {}
    for m in sorted([*CALL.finditer(text), *DIREKT.finditer(text)], key=lambda m: m.start()):
        offen = m.end() - 1
        ende = klammer_ende(text, offen)
        for p, feld in roh(text, offen + 1, ende):
            if feld not in eigene:
                aufrufe[p] = f"{rel}:{zeile(p)}: {m.group(1)} takes the record's {feld} not as Fremdtext(...)"
    # The columns of a table: in the files that write tables.
    if "report/ioliwrt.h" not in text_roh:
        return [aufrufe[p] for p in sorted(aufrufe)]
    for m in TABELLE.finditer(text):
        ende = text.find(";", m.end())
        ende = len(text) if ende < 0 else ende
        for p, feld in roh(text, m.end(), ende):
            if feld not in eigene:
                aufrufe[p] = f"{rel}:{zeile(p)}: the table's {m.group(1)} takes the record's {feld} not as Fremdtext(...)"
    return [aufrufe[p] for p in sorted(aufrufe)]


def main():
    funde = []
    for base, dirs, files in os.walk(ROOT):
        rel = os.path.relpath(base, ROOT)
        dirs[:] = sorted(d for d in dirs if not (rel == "." and d in SKIP) and not d.startswith("."))
        for f in sorted(files):
            if not f.endswith((".cpp", ".h")) or f.endswith("_test.cpp"):
                continue
            pfad = os.path.join(base, f)
            funde += pruefe(pfad, os.path.relpath(pfad, ROOT))
    for z in funde:
        print(z)
    if funde:
        print(f"{len(funde)} record text(s) reach a list writer without Fremdtext(...)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
