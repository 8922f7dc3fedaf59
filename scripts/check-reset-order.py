#!/usr/bin/env python3
"""Holds the layers of the module-state resets and hooks (platform/modulereset.h) to the CMake files.

The enum ResetLayer names every library of the tree once (foundation_rechnung is
FoundationRechnung), in an order in which each library stands after every library it links
(directly or through others): resetAllModuleState() runs the resets from the last layer down, so a
library's reset runs before the resets of all it uses. Every TALP_MODULE_RESET, TALP_HOOK and seam (TALP_SEAM, TALP_TEST_SEAM, TALP_SEAM_NO_CALLER) of a
library's file names that library's own layer.

Usage: check-reset-order.py [source tree]   (exit 0: agree, 1: the faults, listed)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from talplibs import SKIP, closure, libraries, owner  # noqa: E402

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
REGISTRATION = re.compile(r"\b(TALP_MODULE_RESET|TALP_HOOK|TALP_SEAM|TALP_TEST_SEAM|TALP_SEAM_NO_CALLER)\(\s*([A-Za-z]+)\s*,")


def layer_name(library):
    return "".join(part[:1].upper() + part[1:] for part in library.split("_"))


def enum_layers():
    text = open(os.path.join(ROOT, "platform", "modulereset.h"), encoding="utf-8").read()
    body = re.search(r"enum class ResetLayer\s*\{([^}]*)\}", text)
    if not body:
        raise SystemExit("platform/modulereset.h: enum class ResetLayer not found")
    body = re.sub(r"//[^\n]*", "", body.group(1))
    return [w.strip() for w in body.split(",") if w.strip()]


def main():
    libs = libraries(ROOT)
    order = enum_layers()
    faults = []
    wanted = {layer_name(n): n for n in libs}
    for n in sorted(set(wanted) - set(order)):
        faults.append(f"platform/modulereset.h: ResetLayer lacks {n} (the library {wanted[n]})")
    for n in order:
        if n not in wanted:
            faults.append(f"platform/modulereset.h: ResetLayer names {n}, which is no library of the CMake files")
    index = {n: i for i, n in enumerate(order)}
    for name in sorted(libs):
        me = layer_name(name)
        if me not in index:
            continue
        for dep in sorted(closure(libs, libs[name][1])):
            d = layer_name(dep)
            if d in index and index[d] > index[me]:
                faults.append(f"platform/modulereset.h: {me} stands before {d}, which {name} links: "
                              f"its resets would run after those of {dep}")
    for base, dirs, files in os.walk(ROOT):
        rel = os.path.relpath(base, ROOT)
        dirs[:] = sorted(d for d in dirs if not (rel == "." and d in SKIP) and not d.startswith("."))
        for f in sorted(files):
            if not f.endswith((".cpp", ".h")):
                continue
            path = os.path.relpath(os.path.join(base, f), ROOT).replace(os.sep, "/")
            lib = owner(libs, path)
            if lib is None or path.startswith(("platform/modulereset", "platform/hookregistry")):
                continue
            text = open(os.path.join(base, f), encoding="utf-8", errors="replace").read()
            for m in REGISTRATION.finditer(text):
                if m.group(2) != layer_name(lib):
                    line = text.count("\n", 0, m.start()) + 1
                    faults.append(f"{path}:{line}: {m.group(1)} names the layer {m.group(2)}, "
                                  f"the file is of {lib} ({layer_name(lib)})")
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} faults: the layers of platform/modulereset.h disagree with the CMake files.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
