#!/usr/bin/env python3
"""Writes decision-tree documents (.dt) for the tests and the fuzz corpus,
laid out field by field independently of the program's writer.

.dt: version (i32); the root's node record; reserve1, reserve2, percentages
(u8); 10 reserved bytes (80-bit 100); root x, y (i32); root reach (80 bits);
in version 2 "Alleen Payoff" (u8).
Node record: x, y, dx, dy (i32); name, probability, cost and value texts
(short strings: i32 length + 1, a length byte, the characters; 0 for empty);
band top and bottom (i32); probability, path probability (80 bits);
numerator, denominator (i32); fraction and percent flags (u8); name and
symbol rectangles (2 x 4 x i32); kind (u8, 0 decision, 1 chance); cost and
value (80 bits); colour (i32); child count (i32); the children.

The values written are those the program computes when it reads the file
(costs summed along the path, chance nodes weighted by exact halves and
quarters, decision nodes the maximum), worked out here with fractions, so
that reading and writing again gives the same bytes.
Run from this folder: /usr/bin/python3 maakfixtures.py
"""
import os
import struct
import sys
from fractions import Fraction as F

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from fixturebytes import ext, i32, kort, u8  # noqa: E402




def tekst(v):
    assert v.denominator == 1
    return str(v.numerator)


def knoop(naam, kanstekst, kosten, soort, kans, padkans, emv, kinderen=(), x=0, y=0, dx=0, dy=0,
          breuk=(1, 2, 0), kleur=0):
    t, n, isbreuk = breuk
    out = i32(x) + i32(y) + i32(dx) + i32(dy)
    out += kort(naam) + kort(kanstekst) + kort(tekst(F(kosten))) + kort(tekst(F(emv)))
    out += i32(0) + i32(0) + ext(kans) + ext(padkans) + i32(t) + i32(n) + u8(isbreuk) + u8(0)
    out += i32(0) * 8 + u8(soort) + ext(kosten) + ext(emv) + i32(kleur) + i32(len(kinderen))
    return out + b"".join(kinderen)


def dt(versie, wortel, payoff=0, x=40, y=120, reserve=(0, 0), procenten=0):
    out = i32(versie) + wortel + u8(reserve[0]) + u8(reserve[1]) + u8(procenten) + ext(100)
    out += i32(x) + i32(y) + ext(100)
    return out + (u8(payoff) if versie == 2 else b"")


def voorbeeld():
    # Root (decision) -> "Bouwen" (chance: 1/2 at +100, 1/4 at -20, 1/4 at +40)
    # and "Niet" (end, cost 10). Bouwen: 50 - 5 + 10 = 55 > 10, so the root is 55.
    half, kwart = F(1, 2), F(1, 4)
    kind = [knoop("Hoog", "1/2", 100, 0, half, half, 100, x=300, y=60, dx=150, dy=-60, breuk=(1, 2, 1)),
            knoop("Laag", "1/4", -20, 0, kwart, kwart, -20, x=300, y=120, dx=150, dy=0, breuk=(1, 4, 1)),
            knoop("Mid", "0.25", 40, 0, kwart, kwart, 40, x=300, y=180, dx=150, dy=60, breuk=(1, 4, 0),
                  kleur=0x008000)]
    bouwen = knoop("Bouwen", "0", 0, 1, half, 1, 55, kind, x=120, y=120, dx=60, dy=0)
    niet = knoop("Niet", "0", 10, 1, half, 0, 10, x=120, y=200, dx=60, dy=80)
    return knoop("", "0", 0, 0, half, 1, 55, [bouwen, niet], x=40, y=120)


def keten(diepte):
    k = knoop("", "1", 0, 1, 1, 1, 0, breuk=(1, 1, 1))
    for _ in range(diepte - 1):
        k = knoop("", "1", 0, 1, 1, 1, 0, [k], breuk=(1, 1, 1))
    return k


def schrijf(map_, naam, data):
    os.makedirs(map_, exist_ok=True)
    with open(os.path.join(map_, naam), "wb") as f:
        f.write(data)


hier = os.path.dirname(os.path.abspath(__file__))
corpus = os.path.join(hier, "..", "..", "..", "fuzz", "corpus", "dt")
v2 = dt(2, voorbeeld())
v1 = dt(1, voorbeeld())
for map_ in (hier, corpus):
    schrijf(map_, "voorbeeld.dt", v2)
    schrijf(map_, "versie1.dt", v1)
    schrijf(map_, "reserve.dt", dt(2, voorbeeld(), reserve=(7, 9)))
    # 2**31 - 1 children where the bytes hold none.
    schrijf(map_, "kapot_telling.dt",
            i32(2) + knoop("", "0", 0, 0, F(1, 2), 1, 0)[:-4] + i32(0x7FFFFFFF) + b"\0" * 40)
    schrijf(map_, "kapot_kort.dt", v2[:-30])
    nan = struct.pack("<QH", 0xC000000000000000, 0x7FFF)
    # The root's probability (after x, y, dx, dy, "" "0" "0" "55", band) is not a number.
    at = 4 + 16 + 4 + (4 + 2) + (4 + 2) + (4 + 3) + 8
    schrijf(map_, "kapot_nan.dt", v2[:at] + nan + v2[at + 10:])
    schrijf(map_, "kapot_diep.dt", dt(2, keten(300)))
    # A short string claiming 300 bytes.
    schrijf(map_, "kapot_tekst.dt", i32(2) + i32(0) * 4 + i32(301) + u8(255) + b"x" * 400)
