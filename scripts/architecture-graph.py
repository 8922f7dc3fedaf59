#!/usr/bin/env python3
"""Writes the layer graph and the file tables of docs/architecture.md from the tree itself.

Every folder's talp_library() call names the libraries it links (DEPS, PRIVATE_DEPS); a library's
level is one above the highest of them (platform, which links none of the tree, is level 1). The
file tables give each source file of a library the first sentence of its head comment (of its
header where it has one); they are written for every library whose files the document does not
describe in a table of its own. Both stand in docs/architecture.md between marker lines, so that
they cannot drift from the tree: ctest's check.architecture_graph runs this script with --check,
which also fails when a library's source file is named nowhere in the document.

Usage: architecture-graph.py [--check] [source tree]
  (exit 0: written, or --check and the graph is current; 1: --check and the graph differs)
"""
import os
import re
import sys

BEGIN = "<!-- layer graph: written by scripts/architecture-graph.py from the CMake files -->"
END = "<!-- end of the layer graph -->"
FILES_BEGIN = "<!-- file tables: written by scripts/architecture-graph.py from the files' head comments -->"
FILES_END = "<!-- end of the file tables -->"
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import talplibs  # noqa: E402


def libraries(root):
    """name -> (folder, the tree's libraries it links directly); not CMINPACK and the other
    system libraries, which are no layers."""
    libs = talplibs.libraries(root)
    return {n: (p, sorted(d for d in deps if d in libs)) for n, (p, deps, _) in libs.items()}


def levels(libs):
    memo = {}

    def level(n, path=()):
        if n in memo:
            return memo[n]
        if n in path:
            raise SystemExit(f"architecture-graph.py: the libraries depend on each other in a circle: {' -> '.join(path + (n,))}")
        deps = libs[n][1]
        memo[n] = 1 + max((level(d, path + (n,)) for d in deps), default=0)
        return memo[n]

    for n in libs:
        level(n)
    return memo


def direct(libs, n):
    """The libraries n links that none of its other links already brings (its edges in the graph)."""
    deps = libs[n][1]

    def below(d, seen):
        for e in libs[d][1]:
            if e not in seen:
                seen.add(e)
                below(e, seen)
        return seen

    implied = set()
    for d in deps:
        implied |= below(d, set())
    return sorted(d for d in deps if d not in implied)


def graph(root):
    libs = libraries(root)
    lev = levels(libs)
    out = [BEGIN, "", "| level | library (folder) | links directly (the rest it links comes with these) |", "|---|---|---|"]
    for level in range(max(lev.values()), 0, -1):
        for n in sorted(k for k, v in lev.items() if v == level):
            folder = libs[n][0]
            name = n if folder == n else f"{n} (`{folder}/`)"
            links = ", ".join(direct(libs, n)) or "nothing of the tree"
            out.append(f"| {level} | {name} | {links} |")
    out += ["", END]
    return "\n".join(out)


def head_comment(path):
    """The first sentence of the comment lines a file starts with ('' when it has none)."""
    if not os.path.exists(path):
        return ""
    words = []
    for line in open(path, encoding="utf-8", errors="replace"):
        s = line.strip()
        if s.startswith("//"):
            words.append(s[2:].strip())
        elif words or (s and not s.startswith("#")):
            break
    text = " ".join(w for w in words if w)
    return re.split(r"(?<=\.)\s+(?=[A-Z\"(])", text, maxsplit=1)[0] if text else ""


def sources(root, libs, name):
    """The library's own .cpp files (not its tests, not those of a sub-library's folder)."""
    folder = libs[name][0]
    inner = [p for n, (p, _) in libs.items() if n != name and p.startswith(folder + "/")]
    files = []
    for f in sorted(os.listdir(os.path.join(root, folder))):
        if f.endswith(".cpp") and not f.endswith("_test.cpp"):
            files.append(f)
    return [f for f in files if not any(os.path.join(folder, f).startswith(p + "/") for p in inner)]


def named(f, text):
    """Whether the document names the file: by its name, or by its path below the folder of the
    library above (`rechnung/berechnung.cpp` in the table of foundation/)."""
    return f"`{f}`" in text or f"/{f}`" in text


def file_tables(root, libs, described):
    """Tables for the libraries none of whose files the rest of the document names."""
    lev = levels(libs)
    out = [FILES_BEGIN, ""]
    for name in sorted(libs, key=lambda n: (lev[n], n)):
        folder = libs[name][0]
        files = sources(root, libs, name)
        if not files or any(named(f, described) for f in files):
            continue
        out += [f"`{folder}/` ({name}):", "", "| file | what it holds |", "|---|---|"]
        for f in files:
            base = f[:-4]
            what = head_comment(os.path.join(root, folder, base + ".h")) or head_comment(os.path.join(root, folder, f))
            what = what.replace("|", "\\|")
            out.append(f"| `{f}` | {what} |")
        out.append("")
    out.append(FILES_END)
    return "\n".join(out)


def between(text, begin, end):
    if begin not in text or end not in text:
        raise SystemExit(f"docs/architecture.md: the marker lines {begin} ... {end} are missing")
    head, rest = text.split(begin, 1)
    _, tail = rest.split(end, 1)
    return head, tail


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    doc = os.path.join(root, "docs", "architecture.md")
    text = open(doc, encoding="utf-8").read()
    head, tail = between(text, BEGIN, END)
    new = head + graph(root) + tail
    head, tail = between(new, FILES_BEGIN, FILES_END)
    libs = libraries(root)
    new = head + file_tables(root, libs, head + tail) + tail
    missing = [f"{libs[n][0]}/{f}" for n in sorted(libs) for f in sources(root, libs, n) if not named(f, new)]
    if check:
        faults = 0
        if new != text:
            print("docs/architecture.md: the layer graph or the file tables differ from the tree (scripts/architecture-graph.py writes them)")
            faults += 1
        for m in missing:
            print(f"docs/architecture.md: {m} is named in no file table")
            faults += 1
        return 1 if faults else 0
    if new != text:
        open(doc, "w", encoding="utf-8").write(new)
    for m in missing:
        print(f"docs/architecture.md: {m} is named in no file table: add it to its library's table", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
