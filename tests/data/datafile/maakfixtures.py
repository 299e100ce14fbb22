#!/usr/bin/env python3
"""Writes the hand-made data files the data-file tests read.

The bytes are laid out here field by field, independently of the program's
own writer, so the tests check the reader against the file layout itself.
Run from this folder: python3 maakfixtures.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from fixturebytes import ext  # noqa: E402
import struct
from fractions import Fraction


MISSING = ext(Fraction(10) ** 100)


def i16(v): return struct.pack("<h", v)
def u16(v): return struct.pack("<H", v)
def i32(v): return struct.pack("<i", v)
def u8(v): return struct.pack("<B", v)
def f64(v): return struct.pack("<d", v)


def short(t):
    b = t.encode("cp1252")
    return i32(0) if not b else i32(len(b) + 1) + u8(len(b)) + b


def pchar(t):
    if t is None:
        return i32(0)
    b = t.encode("cp1252")
    return i32(len(b) + 1) + b + b"\0"


def fixed_str(t, n):
    b = t.encode("cp1252")[:n]
    return u8(len(b)) + b + b"\0" * (n - len(b))


def division(old, free=(), klassen=12, start=None, width=None, labels=(), options=(), keuze=0, optcount=None):
    out = i32(len(free))
    for f in free:
        if old:
            b = f.encode("cp1252")
            out += i16(len(b) + 1) + u8(len(b)) + b
        else:
            out += short(f)
    out += i16(klassen) + (ext(start) if start is not None else MISSING) + (ext(width) if width is not None else MISSING)
    out += i32(len(labels))
    for v, t in labels:
        out += i32(v) + (fixed_str(t, 30) if old else short(t))
    out += i32(len(options) if optcount is None else optcount)
    for c, t in options:
        out += u8(ord(c)) + (fixed_str(t, 62) if old else short(t))
    return out + u8(keuze)


def variable(old, name, soort, comment="", decimals=2, div=None, toonlabels=1):
    out = fixed_str(name, 30) if old else short(name)
    out += u16(soort) + i32(-2147483647) + i32(2147483647) + ext(-Fraction(10) ** 100) + MISSING
    out += f64(0.0) + f64(2147483647.0) + u16(65535) + u16(0) + u16(0) + i16(decimals) + u8(0)
    out += ext(-Fraction(10) ** 100) + MISSING + i32(-2147483647) + i32(2147483647)
    out += i32(-2147483647) * 4
    out += pchar(comment) if old else short(comment)
    out += u8(0) + u8(1) + u8(toonlabels) + u16(0)
    out += div if div is not None else division(old)
    return out


def block(old, recsize, variables, records, lines, version=None, plot=None, split=0, tail=0):
    out = b"" if version is None else i16(version)
    out += u16(recsize) + i32(len(variables)) + b"".join(variables)
    out += i32(len(records)) + b"".join(records)
    out += i32(len(lines))
    for line in lines:
        b = line.encode("cp1252")
        out += i16(len(b) + 1) + u8(len(b)) + b
    if plot is not None:
        out += u8(plot)
    return out + u8(split) + u16(tail) + u8(0)


def people(old):
    # Variables: leeftijd (integer, labels), lengte (real), naam (text).
    # Positions 1, 5, 15; record size 19.
    variables = [
        variable(old, "leeftijd", 1, comment="in jaren",
                 div=division(old, labels=[(1, "jong"), (2, "oud")], klassen=5, start=0, width=10)),
        variable(old, "lengte", 2, decimals=1, div=division(old, free=["150", "175", "200"], keuze=1)),
        variable(old, "naam", 8),
    ]
    spare = b"\0"
    records = [
        i32(34) + ext(Fraction(1785, 10)) + b"\0\0\0\0" + spare + pchar("Anne\u00e9"),
        i32(2147483647) + MISSING + b"\0\0\0\0" + spare + pchar(None),
    ]
    return variables, records


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    v, r = people(True)
    write("oud_zonderkop.qbx", block(True, 19, v, r, ["Proef uit 1996"], version=None, tail=7))

    v, r = people(False)
    write("versie-3.qbx", block(False, 19, v, r, ["zonder plotbyte"], version=-3, tail=3))
    write("versie-7.qbx", block(False, 19, v, r, ["met plotbyte"], version=-7, plot=0, tail=9))
    write("gesplitst.qbx", block(False, 19, v, r, [], version=-4, plot=1, split=1))

    # A multipoint variable whose option count is out of range (101): read as no options.
    mp = variable(False, "kleuren", 4, div=division(False, optcount=101))
    write("opties101.qbx", block(False, 9, [mp], [struct.pack("<Q", 0b101) + b"\0"], [], version=-4, plot=1))

    # A real cell holding a NaN bit pattern reads as missing.
    nan = struct.pack("<QH", 0xC000000000000000, 0x7FFF)
    rv = variable(False, "x", 2)
    write("nan.qbx", block(False, 11, [rv], [nan + b"\0", ext(Fraction(5, 2)) + b"\0"], [], version=-4, plot=1))
