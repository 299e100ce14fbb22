#!/usr/bin/env python3
"""Writes the cross-table documents (.crs) the tests read.

The layout is laid out here field by field, independently of the program's
writer: R and C (i32), (R+2)(C+2) i32 counts of the older layout, the row
names, the column names and the explanation as lists (i32 count, per entry an
i16 length + 1, a length byte and the characters), the swapped flag (one
byte); then the two variable names as short strings (i32 length + 1, a
length byte, the characters; 0 for an empty name), a version (i32) and, from
version 2 on, the counts again as 80-bit reals.
The good files and the damaged ones are copied to the fuzz seed corpus too.
Run from this folder: python3 maakfixtures.py
"""
import os
import shutil
import struct
import sys
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from fixturebytes import ext  # noqa: E402


def i16(v): return struct.pack("<h", v)
def i32(v): return struct.pack("<i", v)
def u8(v): return struct.pack("<B", v)


def lijst(regels):
    out = i32(len(regels))
    for t in regels:
        b = t.encode("cp1252")
        out += i16(len(b) + 1) + u8(len(b)) + b
    return out


def kort(t):
    b = t.encode("cp1252")
    return i32(0) if not b else i32(len(b) + 1) + u8(len(b)) + b


def matrix(cellen, R, C, marges):
    """(R+2) x (C+2) with the inner cells; margins as given (may be wrong)."""
    m = [[0] * (C + 2) for _ in range(R + 2)]
    for i in range(R):
        for j in range(C):
            m[i + 1][j + 1] = cellen[i][j]
    if marges:
        for i in range(R):
            m[i + 1][C + 1] = sum(cellen[i])
        for j in range(C):
            m[R + 1][j + 1] = sum(cellen[i][j] for i in range(R))
        m[R + 1][C + 1] = sum(map(sum, cellen))
    return m


def kop(R, C, ints, rijen, kolommen, toelichting, gewisseld):
    out = i32(R) + i32(C)
    out += b"".join(i32(v) for rij in ints for v in rij)
    out += lijst(["B0"] + rijen + ["B%d" % (R + 1)])
    out += lijst(["A0"] + kolommen + ["A%d" % (C + 1)])
    out += lijst(toelichting)
    return out + u8(gewisseld)


def write(naam, data):
    with open(naam, "wb") as f:
        f.write(data)


# The example table as the program writes it: -1 in the older counts.
R, C = 2, 2
voorbeeld = matrix([[200, 250], [100, 400]], R, C, True)
write("voorbeeld.crs",
      kop(R, C, [[-1] * 4 for _ in range(4)], ["Meisje", "Jongen"], ["VWO", "HAVO"], ["Toelichting tabel"], 0)
      + kort("Sexe") + kort("School") + i32(2)
      + b"".join(ext(v) for rij in voorbeeld for v in rij))

# Older layout: it ends after the swapped flag; its margins are wrong and
# are recomputed on reading.
oud = matrix([[3, 1, 4], [1, 5, 9]], 2, 3, False)
oud[1][4] = 99
oud[3][4] = 7
write("oud.crs", kop(2, 3, oud, ["caf\u00e9", "thee"], ["klein", "middel", "groot"],
                     ["Oude tabel", "twee regels"], 1))

# Version 1: variable names, but the integer counts still hold.
een = matrix([[7, 0], [2, 6], [5, 5]], 3, 2, True)
write("versie1.crs", kop(3, 2, een, ["a", "b", "c"], ["ja", "nee"], [], 0)
      + kort("Rij \u00e9\u00e9n") + kort("Kolom") + i32(1))

# Version 3: read like version 2; the extended counts (with a half) replace
# the integers, and the stored margins (wrong) are recomputed.
drie_int = matrix([[1, 1], [1, 1]], 2, 2, True)
drie = [[0, 0, 0, 0], [0, Fraction(1, 2), Fraction(3, 2), 999], [0, 10, 20, 0], [0, 0, 0, 0]]
write("versie3.crs", kop(2, 2, drie_int, ["x", "y"], ["p", "q"], ["Drie"], 0)
      + kort("X") + kort("") + i32(3) + b"".join(ext(v) for rij in drie for v in rij))

# Damaged documents, each refused.
goed = open("voorbeeld.crs", "rb").read()
write("kapot_afgebroken.crs", goed[: len(goed) - 7])
write("kapot_zesrijen.crs", i32(6) + goed[4:])
write("kapot_nulkolommen.crs", goed[:4] + i32(0) + goed[8:])
# A row-name list far longer than the file.
lijstbegin = 8 + 16 * 4
write("kapot_lijst.crs", goed[:lijstbegin] + i32(0x7FFFFFFF) + goed[lijstbegin + 4:])
# A list whose count does not fit the table.
write("kapot_namen.crs", goed[:lijstbegin] + i32(3) + goed[lijstbegin + 4:])
# A short string that claims more than the file holds.
nan = struct.pack("<QH", 0xC000000000000000, 0x7FFF)
write("kapot_nan.crs", goed[: len(goed) - 10] + nan)
write("kapot_tekst.crs", goed[:-(16 * 10 + 4 + 11 + 9)] + i32(0x10000) + b"S")

corpus = os.path.join("..", "..", "..", "fuzz", "corpus", "kruistabel")
os.makedirs(corpus, exist_ok=True)
for naam in os.listdir("."):
    if naam.endswith(".crs"):
        shutil.copy(naam, os.path.join(corpus, naam))
