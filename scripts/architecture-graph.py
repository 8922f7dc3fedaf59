#!/usr/bin/env python3
"""Writes the layer graph of docs/architecture.md from the libraries' CMake dependencies.

Every folder's talp_library() call names the libraries it links (DEPS, PRIVATE_DEPS); a library's
level is one above the highest of them (platform, which links none of the tree, is level 1). The
graph stands in docs/architecture.md between the two marker lines below, so that it cannot drift
from the build: ctest's check.architecture_graph runs this script with --check.

Usage: architecture-graph.py [--check] [source tree]
  (exit 0: written, or --check and the graph is current; 1: --check and the graph differs)
"""
import os
import sys

BEGIN = "<!-- layer graph: written by scripts/architecture-graph.py from the CMake files -->"
END = "<!-- end of the layer graph -->"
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


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    doc = os.path.join(root, "docs", "architecture.md")
    text = open(doc, encoding="utf-8").read()
    if BEGIN not in text or END not in text:
        print(f"{doc}: the marker lines of the layer graph are missing", file=sys.stderr)
        return 1
    head, rest = text.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    new = head + graph(root) + tail
    if check:
        if new != text:
            print("docs/architecture.md: the layer graph differs from the CMake files (scripts/architecture-graph.py writes it)")
            return 1
        return 0
    if new != text:
        open(doc, "w", encoding="utf-8").write(new)
    return 0


if __name__ == "__main__":
    sys.exit(main())
