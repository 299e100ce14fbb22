"""Byte encodings shared by the fixture generators under tests/data/."""
import struct
from fractions import Fraction


def ext(x):
    """80-bit extended bytes of a rational, rounded to nearest (ties to even)."""
    x = Fraction(x)
    if x == 0:
        return b"\0" * 10
    sign = 0x8000 if x < 0 else 0
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    scaled = x / Fraction(2) ** (e - 63)
    m = scaled.numerator // scaled.denominator
    rest = scaled - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    if m == 1 << 64:
        m >>= 1
        e += 1
    return struct.pack("<QH", m, (e + 16383) | sign)


def i16(v):
    return struct.pack("<h", v)


def i32(v):
    return struct.pack("<i", v)


def u8(v):
    return struct.pack("<B", v)


def lines16(lines):
    """i32 count, then per line an i16 length and the characters."""
    out = i32(len(lines))
    for t in lines:
        b = t.encode("cp1252")
        out += i16(len(b)) + b
    return out


def kort(t):
    """Short string: i32 length + 1, a length byte, the cp1252 characters; 0 for empty."""
    b = t.encode("cp1252")
    return i32(0) if not b else i32(len(b) + 1) + u8(len(b)) + b
