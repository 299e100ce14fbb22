#!/usr/bin/env python3
"""Writes the ball box and spinner documents the tests read.

The layouts are laid out here field by field, independently of the
program's writer: the default box and spinner in version 3, a box in
versions 1 and 2, and a few damaged files. The files are copied to the
fuzz seed corpus as well.
Run from this folder: python3 maakfixtures.py
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from fixturebytes import ext, i32, lines16, u8  # noqa: E402
from fractions import Fraction  # noqa: E402


def head(version, entries, lines, terug=0, perkeer=1, keer=10, vk=0, vg=0):
    out = i32(version) + i32(len(entries) - 1)
    for kleur, aantal in entries:
        out += i32(aantal) + i32(kleur)
    out += u8(terug) + i32(perkeer) + i32(keer) + i32(vk) + i32(vg)
    return out + lines16(lines)


BOX = [(0, 3), (1, 2), (2, 5), (3, 0)]
BOXLIST = ["1 2 3 4 5 6 7 1 2"]
SPIN = [(0, 3), (1, 2), (2, 5), (3, 0), (4, 0)]
SPINLIST = ["11 12 13 14 25 26 27 11 12  11   11 11   11   11   11"]

files = {
    # The default box, version 3: model byte and visibility byte.
    "standaard.ball": head(3, BOX, BOXLIST) + u8(1) + u8(1),
    # Version 1 has neither byte, version 2 only the model byte.
    "versie-1.ball": head(1, [(2, 4), (6, 1)], ["3,5 4", "x", "7"], terug=1, perkeer=2, keer=25, vk=1, vg=3),
    "versie-2.ball": head(2, [(5, 7)], ["10 20"], perkeer=3, keer=4) + u8(0),
    # A box of numbers, hidden picture, colour index 6 (the last of the list).
    "getallen.ball": head(3, [(6, 1)], ["2,5 1 2,5", "-3"], vg=4) + u8(0) + u8(0),
    # The default spinner.
    "standaard.spin": head(3, SPIN, SPINLIST) + u8(1)
    + ext(0) + ext(1) + ext(0) + ext(1) + ext(Fraction(1, 2))
    + i32(1) + i32(6) + i32(0) + i32(0) + u8(1),
    # Version 1 spinner: no model byte, the rest as always.
    "versie-1.spin": head(1, [(5, 4)], ["1 2"]) + ext(-2) + ext(3) + ext(10) + ext(2)
    + ext(Fraction(1, 4)) + i32(-5) + i32(5) + i32(2) + i32(3) + u8(0),
    # Damaged: too new, cut short, a colour outside the list, a count
    # beyond the bytes, a negative count of balls, a list count beyond the bytes.
    "kapot_nieuwer.ball": i32(4) + head(3, BOX, BOXLIST)[4:] + u8(1) + u8(1),
    "kapot_afgebroken.ball": (head(3, BOX, BOXLIST) + u8(1) + u8(1))[:30],
    "kapot_kleur.ball": head(3, [(7, 1)], BOXLIST) + u8(1) + u8(1),
    "kapot_entries.ball": i32(3) + i32(1000000) + i32(1) + i32(0),
    "kapot_aantal.ball": head(3, [(0, -1)], BOXLIST) + u8(1) + u8(1),
    "kapot_regels.ball": head(3, BOX, [])[:-4] + i32(50000) + u8(1) + u8(1),
    "kapot_kleur.spin": head(3, [(6, 1)], SPINLIST) + u8(1) + ext(0) * 5 + i32(0) * 4 + u8(1),
    "kapot_afgebroken.spin": (head(3, SPIN, SPINLIST) + u8(1) + ext(0) * 2),
    "kapot_nan.spin": head(3, SPIN, SPINLIST) + u8(1) + ext(0) + b"\xff" * 10 + ext(0) * 3
    + i32(0) * 4 + u8(1),
}

here = os.path.dirname(os.path.abspath(__file__))
corpus = os.path.join(here, "..", "..", "..", "fuzz", "corpus")
for name, data in files.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
    kind = "ballen" if name.endswith(".ball") else "spinner"
    shutil.copy(os.path.join(here, name), os.path.join(corpus, kind, name))
