#!/usr/bin/env python3
"""Writes the hand-made random-experiment definitions the tests read.

Each version's layout is laid out here field by field, independently of the
program's writer. For every older version it also writes, under als6/, the
version-6 file the program must write after reading it (the fields the old
file lacks take the reader's defaults), so a test can compare bytes.
The files are copied to the fuzz seed corpus as well, with a few
distribution sets for the other reader.
Run from this folder: python3 maakfixtures.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from fixturebytes import ext, i16, i32, lines16, u8  # noqa: E402
import shutil
from fractions import Fraction


def stringlist(lines):
    """i32 count, then per line an i32 length and the characters."""
    out = i32(len(lines))
    for t in lines:
        b = t.encode("cp1252")
        out += i32(len(b)) + b
    return out


def linesshort(lines):
    """i32 count, then per line an i16 length + 1, a length byte, the characters."""
    out = i32(len(lines))
    for t in lines:
        b = t.encode("cp1252")
        out += i16(len(b) + 1) + u8(len(b)) + b
    return out


# One definition with a distinct value in every field.
FULL = dict(
    model=5, formules=["[gewicht\u00b2]/2", "sqrt([V1])"], kansbernoulli=Fraction(1, 4),
    vangeheel=2, totgeheel=12, vanreeel=Fraction(-3, 2), totreeel=Fraction(5, 2),
    mu=100, sigma=15, kansbinomiaal=Fraction(3, 10), aantalbinomiaal4=b"\x07\x00\x00\x00",
    gemexponentieel=Fraction(5, 2), lambda_=Fraction(7, 2), pertrekking=5,
    toonsom=1, toongemiddelde=0, toonspreiding=1, weergave=1, aantalkeer=1000,
    getoondevariabele=3, intervallen=20, normalebenadering=1, reservebyte1=0, reservebyte2=0,
    gooivan=1, gooitot=6, gooikeer=2, lootjesmax=45, lootjesmin=3,
    lijst=["1;2;3", "4,5;6;caf\u00e9"],
    uniekvan=1, uniektot=10, uniekaantal=4, gooigetal=6,
    reserve1=Fraction(1, 2), reserve3=2, reserve2=Fraction(-1, 2), reserve4=12, kanswild=Fraction(3, 4),
    driehoekmin=2, driehoektop=5, driehoekmax=9,
    hyperpopulatie=50, hyperdeelgroep=20, hypersteekproef=10,
)

# What the reader gives the fields an older file lacks.
DEFAULTS_BELOW2 = dict(getoondevariabele=0, intervallen=0, normalebenadering=0, reservebyte1=0, reservebyte2=0)
DEFAULTS_BELOW3 = dict(gooivan=1, gooitot=1, gooikeer=6, lootjesmax=10, lootjesmin=1, lijst=["73;85;89.2"])
DEFAULTS_BELOW5 = dict(uniekvan=1, uniektot=6, uniekaantal=6, gooigetal=1, reserve1=0, reserve3=1,
                       reserve2=0, reserve4=10, kanswild=Fraction(9, 10))
DEFAULTS_TAIL = dict(driehoekmin=1, driehoektop=3, driehoekmax=4,
                     hyperpopulatie=40, hyperdeelgroep=10, hypersteekproef=15)


def sim(d, version, tail=True, stored_version=None):
    """The file of `version`'s layout; `stored_version` is the number written."""
    v = version
    out = i32(version if stored_version is None else stored_version)
    out += i32(d["model"]) + stringlist(d["formules"]) + ext(d["kansbernoulli"])
    out += i32(d["vangeheel"]) + i32(d["totgeheel"]) + ext(d["vanreeel"]) + ext(d["totreeel"])
    out += ext(d["mu"]) + ext(d["sigma"]) + ext(d["kansbinomiaal"]) + d["aantalbinomiaal4"]
    out += ext(d["gemexponentieel"]) + ext(d["lambda_"]) + i32(d["pertrekking"])
    out += u8(d["toonsom"]) + u8(d["toongemiddelde"]) + u8(d["toonspreiding"])
    out += i32(d["weergave"]) + i32(d["aantalkeer"])
    if v >= 2:
        out += i32(d["getoondevariabele"]) + i32(d["intervallen"])
        out += u8(d["normalebenadering"]) + u8(d["reservebyte1"]) + u8(d["reservebyte2"])
    if v >= 3:
        out += i32(d["gooivan"]) + i32(d["gooitot"]) + i32(d["gooikeer"])
        out += i32(d["lootjesmax"]) + i32(d["lootjesmin"])
        out += lines16(d["lijst"]) if v >= 6 else linesshort(d["lijst"])
    if v >= 5:
        out += i32(d["uniekvan"]) + i32(d["uniektot"]) + i32(d["uniekaantal"]) + i32(d["gooigetal"])
        out += ext(d["reserve1"]) + ext(d["reserve3"]) + ext(d["reserve2"]) + ext(d["reserve4"])
        out += ext(d["kanswild"])
        if tail:
            out += ext(d["driehoekmin"]) + ext(d["driehoektop"]) + ext(d["driehoekmax"])
            out += i32(d["hyperpopulatie"]) + i32(d["hyperdeelgroep"]) + i32(d["hypersteekproef"])
    return out


def as_read(version, tail=True):
    """The fields after reading a file of `version`: FULL with the defaults of what it lacks."""
    d = dict(FULL)
    if version < 2:
        d.update(DEFAULTS_BELOW2)
    if version < 3:
        d.update(DEFAULTS_BELOW3)
    if version < 5:
        d.update(DEFAULTS_BELOW5)
    if version < 5 or not tail:
        d.update(DEFAULTS_TAIL)
    return d


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


os.makedirs("als6", exist_ok=True)
cases = [("versie-1.sim", 1, True), ("versie-2.sim", 2, True), ("versie-3.sim", 3, True),
         ("versie-4.sim", 4, True), ("versie-5-kort.sim", 5, False), ("versie-5.sim", 5, True),
         ("versie-6.sim", 6, True)]
for name, version, tail in cases:
    write(name, sim(FULL, version, tail))
    write(os.path.join("als6", name), sim(as_read(version, tail), 6))

# A newer version: refused before anything else is read.
write("versie-7.sim", sim(FULL, 6, stored_version=7))

# The lab's defaults as the program writes them: 274 bytes.
CREATE = dict(
    model=1, formules=[], kansbernoulli=Fraction(1, 2), vangeheel=1, totgeheel=6, vanreeel=0, totreeel=1,
    mu=0, sigma=1, kansbinomiaal=0, aantalbinomiaal4=b"\0\0\0\0", gemexponentieel=6, lambda_=1,
    pertrekking=1, toonsom=1, toongemiddelde=1, toonspreiding=0, weergave=2, aantalkeer=0,
    getoondevariabele=0, intervallen=0, normalebenadering=0, reservebyte1=0, reservebyte2=0,
    gooivan=0, gooitot=0, gooikeer=0, lootjesmax=10, lootjesmin=1, lijst=["65;78;65.2"],
    uniekvan=1, uniektot=6, uniekaantal=6, gooigetal=1,
    reserve1=0, reserve3=1, reserve2=0, reserve4=10, kanswild=Fraction(9, 10),
    driehoekmin=0, driehoektop=0, driehoekmax=0, hyperpopulatie=0, hyperdeelgroep=0, hypersteekproef=0,
)
nieuw = sim(CREATE, 6)
assert len(nieuw) == 274
write("nieuw.sim", nieuw)

corpus = os.path.join("..", "..", "..", "fuzz", "corpus")
for name in os.listdir("."):
    if name.endswith(".sim"):
        shutil.copy(name, os.path.join(corpus, "sim", name))


# Distribution sets for the other reader's seed corpus: six bounds, a count,
# 51-byte records (five i32, three extended reals, one byte).
def verdeling(soort, kleur, g1, g2, g3, r1, r2, r3, gevuld):
    return b"".join(i32(v) for v in (soort, kleur, g1, g2, g3)) + ext(r1) + ext(r2) + ext(r3) + u8(gevuld)


MISSING = ext(Fraction(10) ** 100)
bounds = MISSING + MISSING + ext(-3) + ext(3) + ext(0) + MISSING
write(os.path.join(corpus, "dst", "leeg.dst"), bounds + i32(0))
drie = [verdeling(0, 255, 0, 0, 0, 0, 1, 0, 0), verdeling(1, 65280, 10, 0, 0, Fraction(1, 2), 0, 0, 1),
        verdeling(8, 16711680, 3, 12, 0, 0, 0, Fraction(1, 4), 0)]
write(os.path.join(corpus, "dst", "drie.dst"),
      ext(Fraction(1, 2)) + ext(-2) + ext(-4) + ext(6) + ext(0) + ext(Fraction(11, 10)) + i32(3) + b"".join(drie))
write(os.path.join(corpus, "dst", "te_kort.dst"), bounds + i32(2) + drie[0][:6])
