#!/usr/bin/env python3
"""Checks the registrations of hooks and seams (platform/hookregistry.h) against their callers:

  TALP_HOOK            a hook: the program (a source file other than the setter's own, not a
                       test) calls its setter, as the start-up wiring does;
  TALP_SEAM            set by the program outside the wiring: the program calls its setter;
  TALP_TEST_SEAM       only tests call its setter, the program never;
  TALP_SEAM_NO_CALLER  nothing of the program calls its setter.

A hook that nobody sets, or a seam the program sets after all, is found here; that every hook is
set after the wiring has run is the test ProgrammVerdrahtung.EveryHookOfTheLowerLayersIsSetAtStartUp.
The setter is the last part of the registered name ("seite::SetBeobachter" is SetBeobachter).

Usage: haken.py TREE   (exit 0: every registration agrees; 1: a line per fault)
"""
import os
import re
import sys

SKIP = {"build", ".git", "tests", "bench", "fuzz", "docs", "scripts", "cmake", "examples", "data"}
REG = re.compile(r"\bTALP_(HOOK|SEAM|TEST_SEAM|SEAM_NO_CALLER)\(\s*\w+\s*,\s*\"([^\"]+)\"")


def sources(root):
    """(path relative to root, text, is a test) of every C++ source of the tree; the tests are the
    *_test files and the folders of tests, benchmarks and fuzz harnesses."""
    out = []
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and not d.startswith("build"))
        top = rel.split(os.sep)[0]
        for f in sorted(files):
            if not f.endswith((".cpp", ".h")):
                continue
            path = os.path.normpath(os.path.join(rel, f))
            test = "_test" in f or top in {"tests", "bench", "fuzz"}
            text = open(os.path.join(folder, f), encoding="utf-8", errors="replace").read()
            out.append((path, text, test))
    return out


def calls(text, setter):
    """The calls of the setter in a text: its name followed by "(", not its definition or a
    declaration (a return type before it) and not inside a comment or a string."""
    n = 0
    for line in text.splitlines():
        code = re.sub(r"\"(\\.|[^\"\\])*\"", '""', line.split("//", 1)[0])
        for m in re.finditer(r"(?<![\w:])(?:\w+::)?" + re.escape(setter) + r"\s*\(", code):
            before = code[: m.start()].strip()
            if re.search(r"(\bvoid|\w+\*?|[>&*])$", before) and not re.search(r"(\breturn|\belse|\bdo|=|\(|,|\{|;)$", before):
                continue  # "void Setter(" or "Type* Setter(": a definition or a declaration
            n += 1
    return n


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    root = sys.argv[1]
    files = sources(root)
    faults = []
    for path, text, test in files:
        if test or path.split(os.sep)[0] in SKIP:
            continue
        for m in REG.finditer(text):
            kind, name = m.group(1), m.group(2)
            setter = name.split("::")[-1]
            line = text.count("\n", 0, m.start()) + 1
            prog = sum(calls(t, setter) for p, t, te in files if not te and p != path)
            tests = sum(calls(t, setter) for p, t, te in files if te)
            where = f"{path}:{line}: {name}"
            if kind == "HOOK" and prog == 0:
                faults.append(f"{where} is registered as a hook, but nothing of the program sets it")
            elif kind == "SEAM" and prog == 0:
                faults.append(f"{where} is registered as a seam of the program, but nothing of the program sets it")
            elif kind == "TEST_SEAM" and prog > 0:
                faults.append(f"{where} is registered as a seam for tests, but the program sets it")
            elif kind == "TEST_SEAM" and tests == 0:
                faults.append(f"{where} is registered as a seam for tests, but no test sets it")
            elif kind == "SEAM_NO_CALLER" and prog > 0:
                faults.append(f"{where} is registered as a seam without caller, but the program sets it")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
