#!/usr/bin/env python3
"""Mutation sweep of the input file's reader.

    python3 scripts/eingabe-mutationen.py TALP_IO [N] [SEED]

Mutates the shipped examples (examples/*/POS*.INP) N times (default 500): a field deleted, a line
doubled, two lines swapped, a number's sign or magnitude changed, a line cut.  Each mutant is read
and saved again by `talp-io roundtrip`; a mutant that reads is compared field by field with the
example as the program saves it.  Printed: how many mutants read, and for each one that read with
values other than the example's, its mutation and the fields that differ (line and field of the
saved file, old and new value).  The work files go to a temporary folder that is removed after.
"""
import random
import subprocess
import sys
import tempfile
from pathlib import Path

root = Path(__file__).resolve().parent.parent


def felder(text):
    return [zeile.split() for zeile in text.split(b"\n")]


def zahl(wort):
    try:
        return float(wort)
    except ValueError:
        return None


def mutiere(zeilen, rng):
    z = list(zeilen)
    art = rng.choice(["loeschen", "doppeln", "tauschen", "vorzeichen", "betrag", "kuerzen"])
    daten = [k for k, l in enumerate(z) if l.strip() and not l.lstrip().startswith(b"#")]
    k = rng.choice(daten)
    woerter = z[k].split()
    if art == "loeschen" and woerter:
        del woerter[rng.randrange(len(woerter))]
        z[k] = b" " + b"  ".join(woerter) + b" "
    elif art == "doppeln":
        z.insert(k, z[k])
    elif art == "tauschen":
        j = rng.choice(daten)
        z[k], z[j] = z[j], z[k]
    elif art in ("vorzeichen", "betrag") and woerter:
        zahlen = [i for i, w in enumerate(woerter) if zahl(w) is not None and not w.startswith(b"0x")]
        if not zahlen:
            return None
        i = rng.choice(zahlen)
        v = zahl(woerter[i])
        if art == "vorzeichen":
            v = -v if v != 0 else -1.0
        else:
            v = v * rng.choice([10.0, 1000.0, 1e6, 0.001]) if v != 0 else rng.choice([7.0, 1e6])
        ganz = b"." not in woerter[i] and b"e" not in woerter[i]
        woerter[i] = (b"%d" % int(v)) if ganz else (b"%e" % v)
        z[k] = b" " + b"  ".join(woerter) + b" "
    elif art == "kuerzen" and woerter:
        z[k] = b" " + b"  ".join(woerter[: rng.randrange(len(woerter))]) + b" "
    else:
        return None
    return art, k + 1, b"\n".join(z)


def roundtrip(io, ein, aus):
    r = subprocess.run([io, "roundtrip", str(ein), str(aus)], capture_output=True)
    return r.returncode, r.stdout + r.stderr


def main():
    io = sys.argv[1]
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 500
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 78)
    beispiele = sorted(root.glob("examples/*/POS*.INP"))
    gelesen = 0
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        original = {}
        for b in beispiele:
            rc, _ = roundtrip(io, b, tmp / "orig.INP")
            original[b] = felder((tmp / "orig.INP").read_bytes())
        k = 0
        while k < n:
            b = rng.choice(beispiele)
            m = mutiere(b.read_bytes().split(b"\n"), rng)
            if not m:
                continue
            k += 1
            art, zeile, text = m
            (tmp / "m.INP").write_bytes(text)
            (tmp / "out.INP").unlink(missing_ok=True)
            rc, msg = roundtrip(io, tmp / "m.INP", tmp / "out.INP")
            if not (tmp / "out.INP").exists() or b"nicht lesbar" in msg or b"Lesefehler" in msg:
                continue
            gelesen += 1
            neu = felder((tmp / "out.INP").read_bytes())
            alt = original[b]
            diff = []
            for zi in range(max(len(alt), len(neu))):
                a = alt[zi] if zi < len(alt) else []
                c = neu[zi] if zi < len(neu) else []
                for fi in range(max(len(a), len(c))):
                    x = a[fi] if fi < len(a) else b"-"
                    y = c[fi] if fi < len(c) else b"-"
                    if x != y:
                        diff.append("Z%d F%d %s->%s" % (zi + 1, fi + 1, x.decode("cp850"), y.decode("cp850")))
            if diff:
                print("%s %s Zeile %d: %s" % (b.parent.name, art, zeile, "; ".join(diff[:6])))
    print("gelesen: %d von %d" % (gelesen, n))


main()
