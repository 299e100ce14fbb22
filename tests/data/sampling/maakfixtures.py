#!/usr/bin/env python3
"""Writes the sampling documents (".sample") of every version the tests read.

Each version's layout is laid out here field by field, independently of the
program's writer: a file of an older version simply ends earlier. The files
are copied to the fuzz seed corpus as well, with a newer and a cut one.
Run from this folder: python3 maakfixtures.py
"""
import os
import shutil
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from fixturebytes import ext  # noqa: E402
from fractions import Fraction  # noqa: E402


def i32(v): return struct.pack("<i", v)
def u8(v): return struct.pack("<B", v)


# The shape stored in each version's file (versions 1 and 2 number the
# shapes the old way).
VORM = {1: 1, 2: 2, 3: 7, 4: 3, 5: 6}
LENGTE = {1: 1758, 2: 1759, 3: 1817, 4: 1819, 5: 1839}


def document(versie):
    b = i32(versie)
    b += i32(VORM[versie]) + i32(2) + i32(1) + i32(0) + i32(1)  # populatie .. proportieofaantal
    b += ext(Fraction(111, 2)) + ext(Fraction(1, 4)) + ext(Fraction(3, 4)) + ext(33)
    b += i32(12) + i32(20)  # omvang1, omvang2
    b += ext(Fraction(5, 2)) + ext(Fraction(5, 4)) + ext(Fraction(-1, 2)) + ext(3) + ext(Fraction(2, 5))
    for v in (1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1):  # toonhistsample .. paginatoets
        b += u8(v)
    for i in range(81):
        b += ext(Fraction(2 * i + 1, 2) if i < 80 else 0)
    for i in range(81):
        b += ext(2 * i)
    b += i32(2) + u8(0)  # spreidingsmarker, nietinzoomen
    if versie >= 2:
        b += u8(0)  # toonpopulatie
    if versie >= 3:
        b += ext(Fraction(3, 2)) + ext(Fraction(9, 4)) + ext(Fraction(1, 2)) + i32(2) + i32(9)
        b += ext(-1) + ext(4)
    if versie >= 4:
        b += u8(0) + u8(1)  # toonverdeling, then toonsteekproef
    if versie >= 5:
        b += ext(-2) + ext(Fraction(3, 4))
    assert len(b) == LENGTE[versie], (versie, len(b))
    return b


def main():
    hier = os.path.dirname(os.path.abspath(__file__))
    corpus = os.path.join(hier, "..", "..", "..", "fuzz", "corpus", "sampling")
    os.makedirs(corpus, exist_ok=True)
    for versie in range(1, 6):
        naam = "versie-%d.sample" % versie
        with open(os.path.join(hier, naam), "wb") as f:
            f.write(document(versie))
        shutil.copy(os.path.join(hier, naam), os.path.join(corpus, naam))
    with open(os.path.join(corpus, "nieuwer.sample"), "wb") as f:
        f.write(i32(6) + document(5)[4:])
    with open(os.path.join(corpus, "afgebroken.sample"), "wb") as f:
        f.write(document(3)[:1800])


if __name__ == "__main__":
    main()
