#!/usr/bin/env python3
"""Writes Markov documents (.mrk) for the tests and the fuzz corpus, laid out
field by field independently of the program's writer.

.mrk: version (i32); number of matrices (i32); the matrix records.
Matrix record: name, vector name (i32 length + cp1252 bytes); n (i32); the
cells (n+1) x (n+1) as 80-bit reals, row (target) outer, column (source)
inner; n category names; n node records; the vector record; the explanation.
Node record: number (i32); placement (u8, from version 2); half width, half
height, loop angle, loop size, x, y (i32); 4 x 8 reserved bytes; the number
of arrow slots (i32, n + 1); n arrow records: from, to, width (i32), value
(80 bits), side (u8).
Vector record: n (i32), n + 1 reals (index 0 first).
Explanation, version 3: the offset of the size field (i32), the size (i32),
the lines each ended by CR LF. Versions 1 and 2: i32 count, then per line
i16 length + 1, a length byte and the characters.
Run from this folder: /usr/bin/python3 maakfixtures.py
"""
import os
import struct
import sys
from fractions import Fraction as F

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from fixturebytes import ext, i32, u8  # noqa: E402


def tekst(t):
    b = t.encode("cp1252")
    return i32(len(b)) + b


def oudelijst(regels):
    out = i32(len(regels))
    for r in regels:
        b = r.encode("cp1252")
        out += struct.pack("<h", len(b) + 1) + u8(len(b)) + b
    return out


def matrix(versie, naam, vnaam, cellen, namen, punten, vector, toelichting, offset=0):
    """cellen: dict (i, j) -> value for 1-based target i, source j."""
    n = len(namen)
    out = tekst(naam) + tekst(vnaam) + i32(n)
    for i in range(n + 1):
        for j in range(n + 1):
            out += ext(cellen.get((i, j), 0))
    for t in namen:
        out += tekst(t)
    for i, p in enumerate(punten, start=1):
        out += i32(i)
        if versie >= 2:
            out += u8(p["plaatsing"])
        for k in ("hb", "hh", "lushoek", "lus", "x", "y"):
            out += i32(p[k])
        out += p.get("reserve", b"\0" * 32)
        out += i32(n + 1)
        for j in range(1, n + 1):
            out += i32(j) + i32(i) + i32(p.get("breedte", 50)) + ext(cellen.get((i, j), 0)) + u8(p.get("kant", 1))
    out += i32(n)
    for v in vector:
        out += ext(v)
    if versie >= 3:
        body = b"".join(r.encode("cp1252") + b"\r\n" for r in toelichting)
        return out, body
    return out + oudelijst(toelichting), None


def document(versie, matrices):
    out = i32(versie) + i32(len(matrices))
    for m in matrices:
        rec, body = matrix(versie, *m)
        out += rec
        if body is not None:
            # The offset field holds the position of the size field after it.
            out += i32(len(out) + 4) + i32(len(body)) + body
    return out


def punt(x, y, plaatsing=2, **extra):
    p = {"hb": 50, "hh": 35, "lushoek": 0, "lus": 0, "x": x, "y": y, "plaatsing": plaatsing}
    p.update(extra)
    return p


half = F(1, 2)
# Three weather states; column 3 stays, so the chain is absorbing in "C".
drie = ("Weer", "W", {(1, 1): half, (2, 1): half, (1, 2): F(1, 4), (2, 2): F(1, 4), (3, 2): half, (3, 3): 1},
        ["Zon", "Regen", "Sneeuw"],
        [punt(100, 80, 1, lushoek=180, lus=32, reserve=bytes(range(1, 33))),
         punt(300, 80, 3, lushoek=0, lus=40, breedte=60, kant=0),
         punt(200, 220, 0, lushoek=90, lus=40, hb=60, hh=40)],
        [0, 10, 20, 0], ["Eerste regel", "tweede r\u00e9gel", ""])
twee = ("Munt", "P", {(1, 1): half, (2, 1): half, (1, 2): half, (2, 2): half}, ["Kop", "Munt"],
        [punt(150, 100, 0), punt(350, 100, 3)], [0, 3, 4], ["Oud"])

bestanden = {
    "versie3.mrk": document(3, [drie, twee]),
    "versie2.mrk": document(2, [twee]),
    "versie1.mrk": document(1, [twee]),
    "versie4.mrk": i32(4) + i32(1) + b"\0" * 64,
    "leeg.mrk": i32(3) + i32(0),
    # Half sizes below 11 become 11 when read.
    "klein.mrk": document(3, [("Klein", "V", {(1, 2): 1, (2, 1): 1}, ["A", "B"],
                               [punt(100, 100, hb=0, hh=-4), punt(100, 100, hb=5, hh=10)], [0, 1, 1], [])]),
}
goed = bestanden["versie3.mrk"]
bestanden["kapot_kort.mrk"] = goed[:-1]
bestanden["kapot_telling.mrk"] = i32(3) + i32(1000000) + goed[8:]
# n far beyond what the bytes can hold.
bestanden["kapot_dimensie.mrk"] = goed[:8] + tekst("Weer") + tekst("W") + i32(50000) + goed[8 + 8 + 4 + 1 + 4 + 12:]
# The first cell a NaN.
nanbytes = struct.pack("<QH", 0xC000000000000000, 0x7FFF)
kop = 8 + 8 + 4 + 1 + 4
bestanden["kapot_nan.mrk"] = goed[:kop] + nanbytes + goed[kop + 10:]

hier = os.path.dirname(os.path.abspath(__file__))
corpus = os.path.join(hier, "..", "..", "..", "fuzz", "corpus", "mrk")
os.makedirs(corpus, exist_ok=True)
for naam, inhoud in bestanden.items():
    for map_ in (hier, corpus):
        with open(os.path.join(map_, naam), "wb") as f:
            f.write(inhoud)
