#!/usr/bin/env python3
"""Checks the program's exit codes against the one table of platform/exitcode.h.

  check-exitcodes.py aufrufe TREE
      No production source of TREE (a .cpp, .c or .h outside tests/, fuzz/, bench/ and the build
      folders, not a *_test.cpp) ends the process itself: exit, std::exit, _exit, _Exit and
      quick_exit are called only in platform/exitcode.h, whose prozessBeenden is the one way
      out.  Comments and string literals are not looked at.  Each call elsewhere is named as
      "FILE:LINE: ...".
  check-exitcodes.py tabelle README (--programm TALP | --hilfe FILE)
      The README's table of exit codes (the table below the line "- Exit codes:") has the codes
      and texts that `talp --help` prints below "Exit-Codes:" (the program's own table), each
      code once, in the same order.

Exit code 0: the check holds; 1: it does not (the differences on standard output); 2: the call
itself is wrong.
"""
import os
import re
import subprocess
import sys

ERLAUBT = os.path.join("platform", "exitcode.h")
AUSGELASSEN = {"tests", "fuzz", "bench", ".git"}
AUFRUF = re.compile(r"(?:\bstd\s*::\s*|(?<![\w:.>])::\s*|(?<![\w:.>]))(exit|_exit|_Exit|quick_exit)\s*\(")


def ohne_kommentare_und_texte(text):
    """The source with comments and string and character literals blanked (line breaks kept)."""
    aus = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            aus.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            aus.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            k = text.find("(", i + 2)
            marke = text[i + 2:k]
            j = text.find(")" + marke + '"', k)
            j = n if j < 0 or k < 0 else j + len(marke) + 2
            aus.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            aus.append(" " * (j - i))
            i = j
        else:
            aus.append(c)
            i += 1
    return "".join(aus)


def produktionsdateien(baum):
    for ordner, unter, dateien in os.walk(baum):
        rel = os.path.relpath(ordner, baum)
        teile = [] if rel == "." else rel.split(os.sep)
        if teile and (teile[0] in AUSGELASSEN or teile[0].startswith("build")):
            unter[:] = []
            continue
        unter[:] = sorted(u for u in unter if not u.startswith("."))
        for d in sorted(dateien):
            if d.endswith((".cpp", ".c", ".h")) and not d.endswith("_test.cpp"):
                yield os.path.join(rel, d) if teile else d


def deklaration(zeile, m):
    """Whether the match is the name of a function being declared ("int exit(int)"): a plain name
    behind another word that is no statement's keyword."""
    if "::" in m.group(0):
        return False
    vorher = re.search(r"(\w+)\s+$", zeile[:m.start()])
    return bool(vorher) and vorher.group(1) not in ("return", "else", "do", "case", "co_return")


def aufrufe(baum):
    gefunden = []
    for rel in produktionsdateien(baum):
        if rel == ERLAUBT:
            continue
        with open(os.path.join(baum, rel), encoding="utf-8", errors="replace") as f:
            text = ohne_kommentare_und_texte(f.read())
        for nr, zeile in enumerate(text.split("\n"), 1):
            for m in AUFRUF.finditer(zeile):
                if deklaration(zeile, m):
                    continue
                gefunden.append(f"{rel}:{nr}: ruft {m.group(0).rstrip('(').strip()} auf; "
                                f"ein Prozessende geht über talp::prozessBeenden ({ERLAUBT})")
    for g in gefunden:
        print(g)
    return 1 if gefunden else 0


def readme_tabelle(pfad):
    with open(pfad, encoding="utf-8") as f:
        zeilen = f.read().split("\n")
    try:
        start = next(i for i, z in enumerate(zeilen) if z.strip() == "- Exit codes:")
    except StopIteration:
        raise SystemExit(f"{pfad}: keine Zeile \"- Exit codes:\"")
    eintraege = []
    for z in zeilen[start + 1:]:
        s = z.strip()
        if not s:
            if eintraege:
                break
            continue
        if not s.startswith("|"):
            break
        zellen = [c.strip() for c in re.split(r"(?<!\\)\|", s.strip("|"))]
        if not zellen or not zellen[0].isdigit():
            continue  # the head and its rule
        if len(zellen) < 2:
            raise SystemExit(f"{pfad}: Zeile des Codes {zellen[0]} ohne Text")
        eintraege.append((int(zellen[0]), " ".join(zellen[1].split())))
    return eintraege


def hilfe_tabelle(text):
    zeilen = text.split("\n")
    try:
        start = next(i for i, z in enumerate(zeilen) if z.strip() == "Exit-Codes:")
    except StopIteration:
        raise SystemExit("die Hilfe hat keinen Abschnitt \"Exit-Codes:\"")
    eintraege = []
    for z in zeilen[start + 1:]:
        m = re.match(r"^\s*(\d+)  (\S.*)$", z)
        if m:
            eintraege.append([int(m.group(1)), m.group(2).strip()])
        elif z.startswith("     ") and z.strip() and eintraege:
            eintraege[-1][1] += " " + z.strip()
        else:
            break
    return [(c, " ".join(t.split())) for c, t in eintraege]


def tabelle(readme, hilfe):
    r = readme_tabelle(readme)
    h = hilfe_tabelle(hilfe)
    fehler = []
    rc, hc = [c for c, _ in r], [c for c, _ in h]
    for c in sorted(set(rc)):
        if rc.count(c) > 1:
            fehler.append(f"README: Code {c} steht {rc.count(c)}-mal in der Tabelle")
    for c in hc:
        if c not in rc:
            fehler.append(f"README: Code {c} fehlt (talp --help: {dict(h)[c]})")
    for c in rc:
        if c not in hc:
            fehler.append(f"README: Code {c} gibt es im Programm nicht")
    for c, t in r:
        if c in dict(h) and dict(h)[c] != t:
            fehler.append(f"README: Code {c} sagt \"{t}\", talp --help \"{dict(h)[c]}\"")
    if not fehler and rc != hc:
        fehler.append(f"README: die Codes stehen in anderer Reihenfolge ({rc}) als im Programm ({hc})")
    for f in fehler:
        print(f)
    return 1 if fehler else 0


def main(argv):
    if len(argv) == 3 and argv[1] == "aufrufe":
        return aufrufe(argv[2])
    if len(argv) == 5 and argv[1] == "tabelle" and argv[3] in ("--programm", "--hilfe"):
        if argv[3] == "--programm":
            lauf = subprocess.run([argv[4], "--help"], capture_output=True, text=True)
            if lauf.returncode != 0:
                print(f"{argv[4]} --help endete mit {lauf.returncode}")
                return 1
            hilfe = lauf.stdout
        else:
            with open(argv[4], encoding="utf-8") as f:
                hilfe = f.read()
        return tabelle(argv[2], hilfe)
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
