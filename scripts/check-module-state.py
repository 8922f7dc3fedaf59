#!/usr/bin/env python3
"""Fails when a source file keeps mutable file-level state without registering its reset.

Reads the object files of a build folder: every object (data) symbol in a writable section
(.data, .bss, .data.rel, .data.rel.local; not the read-only relocated data, not the guard
variables of function statics) is module state. The file that holds it must register a reset
(TALP_MODULE_RESET) or say in a line of its own why it needs none:

    // No module reset: <reason>

(hooks a higher folder sets at start-up, tables built once and never changed, ...). The files of
the platform layer are reset together by scripted::reset(), which the registry itself registers.

Usage: check-module-state.py BUILD_FOLDER [SOURCE_TREE]   (exit 0: clean, 1: listed files)
"""
import os
import re
import subprocess
import sys

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
ROOT = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), ".."))
LIBRARY_ONLY = re.compile(r"_test\.cpp\.o$|/(tools|bench|fuzz|tests)/")
WRITABLE = re.compile(r"^\.(data|bss|data\.rel|data\.rel\.local)(\.|$)")
MARKER = re.compile(r"^\s*//\s*No module reset:\s*\S", re.M)


def source_of(obj):
    rel = os.path.relpath(obj, BUILD)
    rel = re.sub(r"CMakeFiles/[^/]+\.dir/", "", rel)
    return rel[: -len(".o")] if rel.endswith(".o") else rel


def state_symbols(obj):
    out = subprocess.run(["objdump", "-t", obj], capture_output=True, text=True, check=True).stdout
    names = []
    for line in out.splitlines():
        parts = line.split()
        # value flags... section size name: the section is the field before the size.
        if len(parts) < 5 or " O " not in line:
            continue
        section = parts[-3] if parts[-2] != ".hidden" else parts[-4]
        name = parts[-1]
        if not WRITABLE.match(section) or ".rel.ro" in section or "DW.ref" in section:
            continue
        # The guard variables of function statics, and the one-definition indicators that
        # AddressSanitizer adds beside every global (a sanitizer build), are no module state.
        if name.startswith("_ZGV") or name.startswith("__odr_asan"):
            continue
        names.append(name)
    return names


def main():
    faults = []
    for base, _, files in os.walk(BUILD):
        for f in sorted(files):
            obj = os.path.join(base, f)
            if not f.endswith(".cpp.o") or LIBRARY_ONLY.search(obj.replace(os.sep, "/")):
                continue
            src = source_of(obj)
            path = os.path.join(ROOT, src)
            if not os.path.isfile(path) or src.startswith("platform/"):
                continue
            syms = state_symbols(obj)
            if not syms:
                continue
            text = open(path, encoding="utf-8", errors="replace").read()
            if "TALP_MODULE_RESET" in text or MARKER.search(text):
                continue
            shown = subprocess.run(["c++filt"], input="\n".join(syms), capture_output=True, text=True).stdout.split("\n")
            faults.append(f"{src}: module state without a registered reset: {', '.join(s for s in shown if s)}")
    for f in sorted(faults):
        print(f)
    if faults:
        print(f"{len(faults)} files keep module state without a reset (platform/modulereset.h).")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
