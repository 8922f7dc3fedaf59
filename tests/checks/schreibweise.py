#!/usr/bin/env python3
"""Fails when production code of the named folders writes a sign as a hex escape without saying why.

The sources are UTF-8 and compiled with -fexec-charset=CP850, so a sign the code page has is written
as itself ("Fläche", "cm²", "«", the list escape "╬"), and a sign of the list font's symbol set is
written through the names of report/zavsymbol.h (ZAV_SIGMA, zavsymbol::kGamma). A hex escape of a
byte from 0x20 up is left only where it is no character (a marker, a byte table) or where a folder
below the list writers needs a symbol byte; it then carries a comment on its line or on the line
above its statement that says what it is. Control bytes (below 0x20, 0x7F) may stand as escapes. Comments
themselves and the *_test.cpp files are not looked at.

Usage: schreibweise.py SOURCE_TREE FOLDER...   (exit 0: clean, 1: escapes listed)
"""
import os
import re
import sys

# The bytes the symbol font shows as a sign of its own (platform/cp850.cpp, symbolToUnicode: 0xFA is
# the superscript three there) and the list's infinity sign 0xEC (listensatz/zavklartext.cpp).
SYMBOL_BYTES = {0x06, 0x88, 0x89, 0x8C, 0xA3, 0xB0, 0xB2, 0xB8, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xC0, 0xC1, 0xC5,
                0xC6, 0xC7, 0xC9, 0xCA, 0xCB, 0xCC, 0xD1, 0xD5, 0xD6, 0xDA, 0xE0, 0xEC, 0xF2, 0xF3, 0xF7, 0xFA}

TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
ESCAPE = re.compile(r'\\(\\|x([0-9A-Fa-f]{2}))')


def cp850_char(byte):
    return bytes([byte]).decode('cp850')


def statement_start(lines, line):
    """The first line of the statement that the line stands in (a comment above it speaks for it)."""
    while line > 0:
        before = lines[line - 1].strip()
        if not before or before.endswith((';', '{', '}', ':')) or before.startswith(('//', '#')):
            break
        line -= 1
    return line


def faults_of(path, rel):
    text = open(path, encoding='utf-8').read()
    commented = set()  # lines (0-based) with a comment
    escapes = []  # (line, byte)
    for m in TOKEN.finditer(text):
        line = text.count('\n', 0, m.start())
        token = m.group(0)
        if token.startswith('/'):
            commented.update(range(line, line + token.count('\n') + 1))
            continue
        for e in ESCAPE.finditer(token):
            if e.group(2):
                escapes.append((line, int(e.group(2), 16)))
    lines = text.split('\n')
    faults = []
    for line, byte in escapes:
        if byte < 0x20 or byte == 0x7F:
            continue
        if line in commented or statement_start(lines, line) - 1 in commented:
            continue
        if byte in SYMBOL_BYTES:
            faults.append(f"{rel}:{line + 1}: \\x{byte:02X} is a sign of the symbol font: write it through "
                          "report/zavsymbol.h, or say in a comment which sign it is")
        else:
            faults.append(f"{rel}:{line + 1}: \\x{byte:02X} is the code page character "
                          f"'{cp850_char(byte)}': write it as that character")
    return faults


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    root = sys.argv[1]
    faults = []
    for folder in sys.argv[2:]:
        base = os.path.join(root, folder)
        if not os.path.isdir(base):
            print(f"schreibweise.py: no folder {folder} in {root}", file=sys.stderr)
            return 2
        for top, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(('.cpp', '.h')) or name.endswith('_test.cpp'):
                    continue
                path = os.path.join(top, name)
                faults += faults_of(path, os.path.relpath(path, root))
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} hex escapes of signs (tests/checks/schreibweise.py).")
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
