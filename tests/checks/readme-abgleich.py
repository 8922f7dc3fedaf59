#!/usr/bin/env python3
"""Checks two tables of the README against what they describe, so that they cannot drift:

  readme-abgleich.py variablen TALP README
      the table of environment variables (between the markers "<!-- run variables" and
      "<!-- end of the run variables -->") names the variables that `TALP --help` prints, which
      is the run configuration's own table (platform/laufkonfig.h), in the same order;
  readme-abgleich.py ordner TREE README
      the table of "What is built" (between "<!-- folders" and "<!-- end of the folders -->")
      names every folder of the tree's root once and no folder that is not there, and its
      libraries stand lowest layer first (the levels of docs/architecture.md's layer graph,
      written from the CMake files by scripts/architecture-graph.py).

Exit 0 when the table agrees, 1 with a line per difference on standard output.
"""
import os
import re
import runpy
import subprocess
import sys


def table(readme, begin, end):
    """The first column of the table between the marker lines, without its backticks."""
    text = open(readme, encoding="utf-8").read()
    a = text.find(begin)
    b = text.find(end, a + 1)
    if a < 0 or b < 0:
        raise SystemExit(f"{readme}: the markers {begin!r} ... {end!r} are missing")
    names = []
    for line in text[a:b].splitlines():
        m = re.match(r"\s*\|\s*([^|]+?)\s*\|", line)
        if not m or set(m.group(1)) <= set("-: ") or m.group(1) in ("variable", "folder"):
            continue
        names.append(m.group(1).strip("`"))
    return names


def variablen(talp, readme):
    hilfe = subprocess.run([talp, "--help"], capture_output=True, text=True, check=True).stdout
    teil = hilfe.split("Umgebungsvariablen:\n", 1)
    if len(teil) < 2:
        return [f"{talp} --help prints no table \"Umgebungsvariablen:\""]
    programm = []
    for line in teil[1].splitlines():
        if not line.strip():
            break
        m = re.match(r"  (\S+)\s", line)
        if m:
            programm.append(m.group(1))
    liste = table(readme, "<!-- run variables", "<!-- end of the run variables -->")
    fehler = [f"the README lacks the variable {n}" for n in programm if n not in liste]
    fehler += [f"the README names the variable {n}, which the program does not read" for n in liste if n not in programm]
    if not fehler and liste != programm:
        fehler.append("the README's variables stand in another order than the program's: " + ", ".join(programm))
    return fehler


def ordner(tree, readme):
    graph = runpy.run_path(os.path.join(tree, "scripts", "architecture-graph.py"))
    libs = graph["libraries"](tree)
    level = graph["levels"](libs)
    oben = sorted(d for d in os.listdir(tree)
                  if os.path.isdir(os.path.join(tree, d)) and not d.startswith(".") and not d.startswith("build"))
    zeilen = table(readme, "<!-- folders", "<!-- end of the folders -->")
    fehler = []
    genannt = set()
    for z in zeilen:
        pfad = z.rstrip("/")
        if pfad in genannt:
            fehler.append(f"the README names {z} twice")
        genannt.add(pfad)
        if not os.path.isdir(os.path.join(tree, pfad)):
            fehler.append(f"the README names {z}, which is no folder of the tree")
    fehler += [f"the README lacks the folder {d}/" for d in oben if d not in genannt]
    # Lowest layer first: a folder's level is the lowest of the libraries in it.
    vorher, vorherName = 0, None
    for z in zeilen:
        pfad = z.rstrip("/")
        stufen = [level[n] for n, (p, _) in libs.items() if p == pfad or p.startswith(pfad + "/")]
        if not stufen or pfad not in oben:
            continue
        if min(stufen) < vorher:
            fehler.append(f"the README lists {z} (level {min(stufen)}) after {vorherName} (level {vorher})")
        vorher, vorherName = min(stufen), z
    return fehler


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("variablen", "ordner"):
        raise SystemExit(__doc__)
    fehler = (variablen if sys.argv[1] == "variablen" else ordner)(sys.argv[2], sys.argv[3])
    for f in fehler:
        print(f"{sys.argv[3]}: {f}")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
