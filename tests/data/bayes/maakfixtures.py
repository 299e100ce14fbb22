#!/usr/bin/env python3
"""Writes category lists (.bayes) for the tests and the fuzz corpus, laid out
field by field independently of the program's writer.

.bayes: version (i32, 2); count (i32); per category the name as a short
string (i32 length + 1, a length byte, the cp1252 characters; 0 for empty),
then prior and likelihood as fractions: the typed text (short string),
numerator and denominator (i32), value (80 bits), percent and fraction flags
(u8), valid (u8), two reserved bytes, valid again (u8).
Run from this folder: /usr/bin/python3 maakfixtures.py
"""
import os
import sys
from fractions import Fraction as F

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from fixturebytes import ext, i32, kort, u8  # noqa: E402

HIER = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HIER, "..", "..", "..", "fuzz", "corpus", "bayes")


def breuk(tekst, waarde, exact=None, procent=False):
    t, n = (exact.numerator, exact.denominator) if exact is not None else (0, 0)
    return (kort(tekst) + i32(t) + i32(n) + ext(waarde) + u8(procent) + u8(exact is not None) + u8(1)
            + b"\0\0" + u8(1))


def lijst(rijen, versie=2, aantal=None):
    b = i32(versie) + i32(len(rijen) if aantal is None else aantal)
    for naam, prior, likelihood in rijen:
        b += kort(naam) + prior + likelihood
    return b


def schrijf(map_, naam, inhoud):
    with open(os.path.join(map_, naam), "wb") as f:
        f.write(inhoud)


DRIE = [
    ("Munt A", breuk("1/3", F(1, 3), F(1, 3)), breuk("1/2", F(1, 2), F(1, 2))),
    ("", breuk("1/3", F(1, 3), F(1, 3)), breuk("25%", F(1, 4), F(1, 4), procent=True)),
    ("Één", breuk("1/3", F(1, 3), F(1, 3)), breuk("0,25", F(1, 4))),
]
STANDAARD = [
    ("Ziek", breuk("0.01", F(1, 100)), breuk("0.90", F(9, 10))),
    ("Niet ziek", breuk("0,99", F(99, 100)), breuk("0.09", F(9, 100))),
]

if __name__ == "__main__":
    drie = lijst(DRIE)
    standaard = lijst(STANDAARD)
    schrijf(HIER, "drie.bayes", drie)
    os.makedirs(CORPUS, exist_ok=True)
    schrijf(CORPUS, "drie.bayes", drie)
    schrijf(CORPUS, "standaard.bayes", standaard)
    schrijf(CORPUS, "leeg.bayes", lijst([], aantal=-5))
    schrijf(CORPUS, "kapot_kort.bayes", drie[:-7])
    schrijf(CORPUS, "kapot_telling.bayes", lijst(STANDAARD, aantal=0x7FFFFFFF))
    nan = bytearray(standaard)
    nan[34:44] = b"\xff" * 10
    schrijf(CORPUS, "kapot_nan.bayes", bytes(nan))
    schrijf(CORPUS, "kapot_tekst.bayes", i32(2) + i32(1) + i32(300) + u8(255) + b"x" * 20)
