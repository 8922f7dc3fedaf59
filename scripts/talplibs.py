"""The libraries of the tree, read from the talp_library() calls of its CMakeLists.txt files.

Shared by the layer check (check-layers.py), the reset-order check (check-reset-order.py) and the
layer graph of docs/architecture.md (architecture-graph.py).
"""
import os
import re

# Folders of the tree's root that hold no library.
SKIP = {"build", ".git", "tests", "tools", "bench", "fuzz", "scripts", "docs", "examples", "data", "cmake"}


def libraries(root):
    """name -> (folder, deps, test deps): the folder relative to root, the libraries it links
    (DEPS and PRIVATE_DEPS, system libraries among them) and those its tests link besides."""
    libs = {}
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        dirs[:] = sorted(d for d in dirs if not (rel == "." and d in SKIP) and not d.startswith("."))
        if "CMakeLists.txt" not in files or rel == ".":
            continue
        text = open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8").read()
        for call in re.finditer(r"talp_library\(([^)]*)\)", text, re.S):
            words = call.group(1).split()
            name, key = words[0], None
            lists = {"DEPS": [], "PRIVATE_DEPS": [], "TEST_DEPS": [], "DIR": [], "WINDOW_TESTS": []}
            for w in words[1:]:
                if w in lists:
                    key = w
                elif key:
                    lists[key].append(w)
            sub = lists["DIR"][0] if lists["DIR"] else ""
            path = os.path.normpath(os.path.join(rel, sub)).replace(os.sep, "/")
            libs[name] = (path, lists["DEPS"] + lists["PRIVATE_DEPS"], lists["TEST_DEPS"])
    return libs


def closure(libs, start):
    """The libraries `start` names with all they link in turn."""
    seen, todo = set(), list(start)
    while todo:
        n = todo.pop()
        if n in seen or n not in libs:
            continue
        seen.add(n)
        todo.extend(libs[n][1])
    return seen


def owner(libs, path):
    """The library a file of the tree belongs to: the one whose folder is the longest prefix of its path."""
    best = None
    for name, (folder, _, _) in libs.items():
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(libs[best][0]):
                best = name
    return best
