#!/usr/bin/env python3
"""Names of the interfaces described in Markdown design documents that no source file defines.

    python3 scripts/missing-names.py DOC.md... [--sources DIR]

Every name in backticks under a heading line "**Interfaces**" of a document (up to the next bold
heading line or chapter heading) is looked up as a whole word in the code of the sources (.h and
.cpp below DIR, the repository by default; tests, build folders and comments left out).  The names
not found are printed one per line with the chapter they belong to.  Exit code 0 either way.
"""
import os
import re
import sys

NAME = re.compile(r"`([A-Za-z_][A-Za-z0-9_]*)(?:\s*\([^`]*\))?`")
CHAPTER = re.compile(r"^# \S+ ([0-9.]+)")


def interface_names(path):
    names = []
    chapter, inside = "", False
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = CHAPTER.match(line)
            if m:
                chapter, inside = m.group(1).rstrip(".:"), False
                continue
            s = line.strip()
            if s.startswith("**"):
                inside = s.startswith("**Interfaces**")
                continue
            if inside:
                for n in NAME.findall(line):
                    names.append((chapter, n))
    return names


def source_words(root):
    words = set()
    skip = {"build", ".git", "build-sanitize", "build-fuzz"}
    for d, dirs, files in os.walk(root):
        dirs[:] = [x for x in dirs if x not in skip and not x.startswith("build")]
        for fn in files:
            if not fn.endswith((".h", ".cpp")) or fn.endswith("_test.cpp"):
                continue
            with open(os.path.join(d, fn), encoding="utf-8", errors="replace") as f:
                text = f.read()
            text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
            text = re.sub(r"//[^\n]*", " ", text)
            words.update(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", text))
    return words


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    docs = []
    i = 0
    while i < len(argv):
        if argv[i] == "--sources" and i + 1 < len(argv):
            root = argv[i + 1]
            i += 2
            continue
        docs.append(argv[i])
        i += 1
    if not docs:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    words = source_words(root)
    seen = set()
    for doc in docs:
        for chapter, n in interface_names(doc):
            if n in words or n in seen:
                continue
            seen.add(n)
            print(f"{chapter}\t{n}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
