#!/usr/bin/env python3
"""Cuts the list renderer's one source file into its parts, by what each part does.

    scripts/split-zavrender.py [SOURCE] [FOLDER]

SOURCE (default listensatz/zavrender.cpp) is the renderer in one file: the public functions of
zavrender.h in namespace zavrender, everything else in its anonymous namespace.  The script cuts
it into FOLDER (default listensatz/) as

    zavlesen.cpp     reading: the list's lines, numbers, drawing records, the reader Leser
    zavklartext.cpp  text: the in-line escapes (zerlegen, klartext, lesbar) and the text form
    zavschrift.cpp   fonts: the font faces and the hulls of glyphs
    zavsetzer.cpp    layout: the pages, the setter Setzer (layout and drawing), rendern, layoutOf
    zavsymbole.cpp   drawing: the symbol icons, the hatches and the colour scale
    zavausgabe.cpp   output: the page files (SeitenDatei), toPdf, toPng, toText
    zavrender.cpp    the rest of the interface: the input check, pdfPathFor, lineNumbers
    zavrender_intern.h  what the parts share: the records (Dokument, Element, ...) whole, the
                     shared functions declared

The code moves as it stands.  Each top-level item (a function, a record, a constant with the
comments above it) goes to the part of the last marker before it (PARTS below: a marker is the
head of the item that begins the part; of overloads, the first).  A item that another part names is shared: a record, a
constant, an inline function goes whole into the internal header, a function stays in its part
outside the anonymous namespace and is declared in the header (without its default arguments;
a default argument stays at the definition).  Everything else stays in its part's anonymous
namespace.  Run clang-format-14 -i on the output.
"""
import os
import re
import sys
from collections import Counter

# (marker: a regular expression on the first code line of a item, part)
PARTS = [
    (r"^namespace fs = std::filesystem;", "zavlesen.cpp"),
    (r"^struct Stil\b", "zavklartext.cpp"),
    (r"^struct Schriften\b", "zavschrift.cpp"),
    (r"^class SeitenDatei\b", "zavausgabe.cpp"),
    (r"^constexpr double kBreite\b", "zavsetzer.cpp"),
    (r"^bool symbolBekannt\(", "zavsymbole.cpp"),
    (r"^int utf8Zeichen\(", "zavsetzer.cpp"),
    (r"^bool eingabePruefen\(", "zavrender.cpp"),
    (r"^bool lineNumbers\(", "zavrender.cpp"),
    (r"^Result toPdf\(", "zavausgabe.cpp"),
    (r"^std::string textOf\(", "zavklartext.cpp"),
    (r"^std::string textOfBytes\(", "zavlesen.cpp"),
    (r"^Result toText\(", "zavausgabe.cpp"),
    (r"^Layout layoutOf\(", "zavsetzer.cpp"),
]

HEADS = {
    "zavlesen.cpp": "// The list renderer's reading: a list file and its included lists into the document (Dokument):\n"
    "// its lines, the numbers of a line, the records of drawings, the blocks and layout records.",
    "zavklartext.cpp": "// The list renderer's text: a line taken apart at its in-line escapes (styles, symbols,\n"
    "// raised and lowered runs), the line as plain text, and the list as text for people.\n"
    "// No module reset: the table of the list font's symbols is built once and never changes.",
    "zavschrift.cpp": "// The list renderer's fonts: the faces of the list's fonts and the hulls of their glyphs.\n"
    "// No module reset: the fonts are loaded once and the hulls measured once; neither changes with a run.",
    "zavsetzer.cpp": "// The list renderer's layout: the document set on A4 pages with head and foot (Setzer lays\n"
    "// out and draws on cairo), the passes that count the pages, and the laid-out boxes and lines.",
    "zavsymbole.cpp": "// The list renderer's drawing helpers: the icons of symbol files, the hatches of filled areas\n"
    "// and the colour scale of contour plots.",
    "zavausgabe.cpp": "// The list renderer's output files: written through a side file (SeitenDatei), the list as PDF,\n"
    "// as PNG pages and as text.",
    "zavrender.cpp": "// The list renderer's interface (zavrender.h) apart from its outputs: the input check, the PDF\n"
    "// beside a list, the numbers of a line.",
}
ORDER = ["zavlesen.cpp", "zavklartext.cpp", "zavschrift.cpp", "zavsetzer.cpp", "zavsymbole.cpp", "zavausgabe.cpp",
         "zavrender.cpp"]
HEADER = "zavrender_intern.h"


def fail(text):
    sys.exit(f"split-zavrender: {text}")


def code_only(s):
    """s with comments, strings and character literals blanked (same length, newlines kept)."""
    out = []
    i, n = 0, len(s)
    while i < n:
        c = s[i]
        if s.startswith("//", i):
            j = s.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif s.startswith("/*", i):
            j = s.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in s[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and s[j] != c:
                j += 2 if s[j] == "\\" else 1
            j += 1
            out.append(c + " " * (j - i - 2) + c)
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def items(text):
    """The top-level items of text: (leading comments, code) each."""
    code = code_only(text)
    result = []
    i, n = 0, len(text)
    start = 0
    while True:
        # The item's code begins at its first character that is no blank and no comment.
        k = i
        while k < n and code[k].isspace():
            k += 1
        # Skip blanked comments: code_only keeps them as blanks, so k is at real code.
        if k >= n:
            rest = text[start:]
            if rest.strip():
                fail("text after the last item: " + rest.strip()[:60])
            break
        depth = 0
        j = k
        head = code[k:code.find("\n", k)]
        is_record = re.match(r"\s*(struct|class|enum|union)\b", head) is not None
        assigned = False  # a '=' outside brackets: an initializer, which ends at its ';'
        while j < n:
            c = code[j]
            if c in "{([":
                depth += 1
            elif c in "})]":
                depth -= 1
                if depth == 0 and c == "}":
                    m = j + 1
                    while m < n and code[m] in " \t":
                        m += 1
                    if m < n and code[m] == ";":
                        j = m
                        break
                    if not is_record and not assigned:
                        break
            elif c == "=" and depth == 0:
                assigned = True
            elif c == ";" and depth == 0:
                break
            j += 1
        if j >= n:
            fail("a item without its end: " + head[:60])
        end = j + 1
        nl = text.find("\n", end)
        end_line = n if nl < 0 else nl + 1
        if text[end:end_line].strip() and not text[end:end_line].strip().startswith("//"):
            fail("code after a item on its line: " + text[end:end_line].strip()[:60])
        result.append((text[start:k], text[k:end] + text[end:end_line].rstrip("\n")))
        start = i = end_line
    return result


IDENT = re.compile(r"[A-Za-z_]\w*")


def identifiers(code):
    """The names a item uses: identifiers not behind '.', '->' or '::'."""
    names = set()
    for m in IDENT.finditer(code):
        before = code[max(0, m.start() - 2):m.start()]
        if before.endswith(".") or before.endswith("->") or before.endswith("::"):
            continue
        names.add(m.group(0))
    return names


class Item:
    def __init__(self, lead, text, anon):
        self.lead, self.text, self.anon = lead, text, anon
        self.code = code_only(text)
        self.head = self.text.split("\n", 1)[0]
        c = self.code
        first = min([p for p in (c.find("{"), c.find(";"), c.find("=")) if p >= 0] or [len(c)])
        paren = c.find("(")
        self.names = []
        self.kind = "function"
        if re.match(r"namespace\s+\w+\s*=", c):
            self.kind = "alias"
            self.names = [re.match(r"namespace\s+(\w+)", c).group(1)]
        elif re.match(r"(struct|class|enum\s+class|enum|union)\s+\w+", c):
            self.kind = "record"
            self.names = [re.match(r"(?:struct|class|enum\s+class|enum|union)\s+(\w+)", c).group(1)]
            if c.rstrip().endswith(";") and "{" not in c:
                self.kind = "forward"
        elif re.match(r"using\s+\w+\s*=", c):
            self.kind = "record"
            self.names = [re.match(r"using\s+(\w+)", c).group(1)]
        elif paren < 0 or paren > first:
            self.kind = "constant"
            decl = c[:c.rfind(";")]
            for part in split_top(decl):
                m = re.search(r"(\w+)\s*(\[[^\]]*\])?\s*(=|\{|$)", part.split("=")[0] + "=")
                if m:
                    self.names.append(m.group(1))
        else:
            before = c[:paren]
            self.names = [IDENT.findall(before)[-1]]
            self.signature_end = self.body_start()
            if self.signature_end is None:
                self.kind = "declaration"
            elif re.search(r"\b(inline|constexpr|template)\b", before):
                self.kind = "inline"
        self.uses = identifiers(self.code) - set(self.names)

    def body_start(self):
        """The index of the '{' that opens the function's body (None: a declaration)."""
        depth = 0
        for i, ch in enumerate(self.code):
            if ch == "(":
                depth += 1
            elif ch == ")":
                depth -= 1
            elif ch == "{" and depth == 0:
                return i
            elif ch == ";" and depth == 0:
                return None
        return None

    def declaration(self):
        sig = self.text[:self.signature_end].rstrip()
        code = self.code[:self.signature_end]
        # Default arguments stay at the definition.
        open_at = code.find("(")
        depth, close_at = 0, None
        for i in range(open_at, len(code)):
            if code[i] == "(":
                depth += 1
            elif code[i] == ")":
                depth -= 1
                if depth == 0:
                    close_at = i
                    break
        params = sig[open_at + 1:close_at]
        pcode = code[open_at + 1:close_at]
        kept, pos = [], 0
        for part_code in split_top(pcode, keep_positions=True):
            a, b = part_code
            ptext = params[a:b]
            eq = top_level_eq(pcode[a:b])
            kept.append(ptext[:eq].rstrip() if eq is not None else ptext)
        decl = sig[:open_at + 1] + ",".join(kept) + sig[close_at:]
        return (decl if "//" in decl else " ".join(decl.split())) + ";"

    def declaration_uses(self):
        return identifiers(self.code[:self.signature_end]) - set(self.names)


def split_top(code, keep_positions=False):
    parts, depth, start = [], 0, 0
    for i, ch in enumerate(code):
        if ch in "([{<":
            depth += 1
        elif ch in ")]}>":
            depth -= 1
        elif ch == "," and depth == 0:
            parts.append((start, i))
            start = i + 1
    parts.append((start, len(code)))
    return parts if keep_positions else [code[a:b] for a, b in parts]


def top_level_eq(code):
    depth = 0
    for i, ch in enumerate(code):
        if ch in "([{<":
            depth += 1
        elif ch in ")]}>":
            depth -= 1
        elif ch == "=" and depth == 0 and code[i + 1:i + 2] != "=" and code[i - 1:i] not in "=!<>":
            return i
    return None


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "listensatz", "zavrender.cpp")
    folder = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "listensatz")
    text = open(source, encoding="utf-8").read()

    m = re.search(r"^namespace zavrender \{\n", text, re.M)
    if not m:
        fail("no 'namespace zavrender {' in " + source)
    includes = text[:m.start()]
    body = text[m.end():]
    end = body.rfind("}  // namespace zavrender")
    if end < 0:
        fail("no '}  // namespace zavrender' at the end")
    body = body[:end]
    a = re.search(r"^namespace \{\n", body, re.M)
    if not a:
        fail("no anonymous namespace")
    code = code_only(body)
    depth, close = 0, None
    for i in range(a.end() - 2, len(code)):
        if code[i] == "{":
            depth += 1
        elif code[i] == "}":
            depth -= 1
            if depth == 0:
                close = i
                break
    if close is None or not body.startswith("}  // namespace", close):
        fail("the anonymous namespace does not close with '}  // namespace'")
    if body[:a.start()].strip():
        fail("code before the anonymous namespace: " + body[:a.start()].strip()[:60])
    inner = body[a.end():close]
    outer = body[close + len("}  // namespace"):]
    nl = outer.find("\n")
    outer = outer[nl + 1:]

    all_items = [Item(l, t, True) for l, t in items(inner)] + [Item(l, t, False) for l, t in items(outer)]

    # The part of every item: that of the last marker before it.
    marks = [(re.compile(rx), part) for rx, part in PARTS]
    found = {rx.pattern: 0 for rx, _ in marks}
    part = None
    for p in all_items:
        for rx, name in marks:
            if rx.search(p.head):
                found[rx.pattern] += 1
                if found[rx.pattern] == 1:  # an overload after the first stays where it is
                    part = name
        if part is None:
            fail("a item before the first marker: " + p.head[:60])
        p.part = part
    for rx, count in found.items():
        if count == 0:
            fail(f"marker {rx} not found")

    # The items of the anonymous namespace by name; what another part names is shared.
    defined = {}
    for p in all_items:
        if p.anon and p.kind not in ("declaration", "forward"):
            for name in p.names:
                defined.setdefault(name, []).append(p)
    shared = set()

    def share(q):
        if id(q) in shared:
            return
        shared.add(id(q))
        uses = q.declaration_uses() if q.kind == "function" else q.uses
        for name in uses:
            for d in defined.get(name, []):
                share(d)

    for p in all_items:
        for name in p.uses:
            for d in defined.get(name, []):
                if d.part != p.part:
                    share(d)
    for p in all_items:
        if p.kind == "alias":
            share(p)

    index = {id(p): i for i, p in enumerate(all_items)}

    def block(p, before):
        """The item with the comments above it; with the blank lines above it as in the source
        when the item before it there is `before`, else after one blank line."""
        if before is not None and index[id(before)] + 1 == index[id(p)]:
            return p.lead + p.text.rstrip() + "\n"
        lead = p.lead.strip("\n")
        return "\n" + (lead + "\n" if lead else "") + p.text.rstrip() + "\n"

    # The header: the shared records whole, the shared functions declared, in the source's order.
    # (The comment lines above the includes speak of the one file: the parts have their own.)
    inc = includes[includes.find("#include"):].replace('#include "listensatz/zavrender.h"\n', "")
    out = ["// What the parts of the list renderer share (zavlesen.cpp, zavklartext.cpp, zavschrift.cpp,\n"
           "// zavsetzer.cpp, zavsymbole.cpp, zavausgabe.cpp, zavrender.cpp): the document read from a list,\n"
           "// the styled runs of a line, the fonts and pages, and the functions one part calls in another.  Only for\n"
           "// the renderer's own files; its interface is zavrender.h.\n"
           "#pragma once\n\n#include \"listensatz/zavrender.h\"\n" + inc.rstrip() + "\n\nnamespace zavrender {\n"]
    last, before = None, None
    for p in all_items:
        if id(p) not in shared:
            continue
        if p.kind == "function":
            # A run of declarations says where the functions are defined.
            out.append(("\n// " + p.part + "\n" if p.part != last else "") + p.declaration() + "\n")
            last, before = p.part, None
        else:
            out.append(block(p, before))
            last, before = None, p
    out.append("\n}  // namespace zavrender\n")
    files = {os.path.join(folder, HEADER): "".join(out)}

    # A forward declaration of a shared item gives way to the header's.
    shared_names = {name for p in all_items if id(p) in shared for name in p.names}

    def kept(p):
        if p.kind in ("declaration", "forward"):
            return not (p.anon and set(p.names) & shared_names)
        return not (id(p) in shared and p.kind != "function")

    for name in ORDER:
        mine = [p for p in all_items if p.part == name and kept(p)]
        lines = [HEADS[name] + '\n#include "listensatz/' + HEADER + '"\n\nnamespace zavrender {\n']
        in_anon, before = False, None
        for p in mine:
            local = p.anon and id(p) not in shared
            if local and not in_anon:
                lines.append("\nnamespace {\n")
                in_anon, before = True, None
            elif not local and in_anon:
                lines.append("\n}  // namespace\n")
                in_anon, before = False, None
            lines.append(block(p, before))
            before = p
        if in_anon:
            lines.append("\n}  // namespace\n")
        lines.append("\n}  // namespace zavrender\n")
        files[os.path.join(folder, name)] = "".join(lines)

    # Every line of the source stands in a part (the comment lines above the includes aside).
    have = Counter(l for c in files.values() for l in c.splitlines() if l.strip())
    lost = Counter(l for l in text[text.find("#include"):].splitlines() if l.strip()) - have
    if lost:
        fail("lines of the source in no part: " + "; ".join(list(lost)[:5]))

    for path, content in files.items():
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
        print(path)


if __name__ == "__main__":
    main()
