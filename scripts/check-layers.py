#!/usr/bin/env python3
"""Fails when a source file includes a header of a library its own library does not name.

Every folder is a static library made by talp_library() in its CMakeLists.txt, linked only to the
libraries below it (DEPS, PRIVATE_DEPS; its tests also to TEST_DEPS and tests/support). Every
library gets the whole tree as include folder, so the compiler lets an upward include through;
this walk does not. A library's own files include only the libraries it names itself (DEPS,
PRIVATE_DEPS), not those that come with them: what a library uses is read from its CMakeLists.txt.
Its tests may include everything the libraries they link bring (its DEPS and TEST_DEPS with all
below them). A header belongs to the library whose folder is the longest prefix of its
path (werkstoffe/... is werkstoffe, foundation/rechnung/... is foundation_rechnung: each folder of
foundation/ is a library of its own, made with DIR). Files outside the library folders (tests/,
tools/, bench/, fuzz/) are not checked.

Usage: check-layers.py [source tree]   (exit 0: clean, 1: upward includes, listed)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from talplibs import SKIP, closure, owner, libraries as tree_libraries  # noqa: E402

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))


def libraries():
    """name -> (folder, deps, test deps) from the talp_library() calls of the tree."""
    return tree_libraries(ROOT)


def main():
    libs = libraries()
    include = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.M)
    faults = []
    for name, (folder, deps, testdeps) in sorted(libs.items()):
        direct = set(deps) | {name}
        below = closure(libs, deps) | {name}
        for base, dirs, files in os.walk(os.path.join(ROOT, folder)):
            for f in sorted(files):
                if not f.endswith((".cpp", ".h")):
                    continue
                rel = os.path.relpath(os.path.join(base, f), ROOT).replace(os.sep, "/")
                if owner(libs, rel) != name:
                    continue  # a sub-library's own file
                test = f.endswith(("_test.cpp", "_test.h"))  # tests and their own helpers
                allowed = (below | closure(libs, testdeps)) if test else direct
                text = open(os.path.join(base, f), encoding="utf-8", errors="replace").read()
                for m in include.finditer(text):
                    target = m.group(1)
                    if test and target.startswith("tests/support/"):
                        continue
                    lib = owner(libs, target)
                    if lib is None:
                        if "/" in target and target.split("/")[0] in SKIP:
                            faults.append(f"{rel}: includes {target}, which is no library")
                        continue  # a header beside the file or of the system
                    if lib not in allowed:
                        line = text.count("\n", 0, m.start()) + 1
                        if lib in below:
                            faults.append(f"{rel}:{line}: {name} includes {target} of {lib}, which it does not name "
                                          "(it comes only with another library)")
                        else:
                            faults.append(f"{rel}:{line}: {name} includes {target} of {lib}, which it does not depend on")
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} includes go against the layers (docs/architecture.md).")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
