#!/usr/bin/env python3
"""Writes the lesson files of versions 8 to 12 that the lesson tests read.

The bytes are laid out here field by field from the lesson file layout,
independently of the program's reader. Pages are opaque to the reader, so
they are short marker texts here; the tests that show pages build their own.
Run from this folder: /usr/bin/python3 maakfixtures.py
"""
import struct


def i32(v): return struct.pack("<i", v)
def u8(v): return struct.pack("<B", v)


def tekst(t):
    b = t.encode("cp1252")
    return i32(len(b)) + b


def letter(naam, stijl, hoogte, pitch, kleur):
    return tekst(naam) + i32(stijl) + i32(hoogte) + i32(pitch) + i32(kleur)


def vraag(soort, pagina, titel, kleur, controleerbaar, woordveld, naam, extra, kinderen=()):
    """woordveld: None writes count 0; a list writes count len + 1 and the words."""
    b = u8(soort)
    b += i32(-1) if pagina is None else i32(len(pagina)) + pagina
    b += tekst(titel) + i32(kleur) + u8(controleerbaar)
    if woordveld is None:
        b += i32(0)
    else:
        b += i32(len(woordveld) + 1) + b"".join(tekst(w) for w in woordveld)
    b += tekst(naam) + i32(len(kinderen)) + i32(extra)
    return b + b"".join(kinderen)


def les(versie, maat):
    c = vraag(2, b"pagina C", "", 0xFFFFFF, 0, [], "Naamloos", 5)
    a = vraag(1, b"pagina A", "Vraag \u00e9\u00e9n", 0x00FFFF, 1, ["rood", "blauw"], "a", 42, [c])
    b = vraag(0, None, "Vraag twee", 0x00FF00, 0, None, "b", 9)
    wortel = vraag(0, b"", "", 0, 0, None, "Wortel", 7, [a, b])
    d = i32(versie) + wortel
    d += letter("Arial", 1, -13, 0, 0x0000FF) + letter("Times New Roman", 2, 12, 1, 0)
    d += i32(100) + b"".join(i32(i) for i in range(1, 12)) + i32(13)
    d += u8(0x5A) + i32(21) + i32(22) + i32(23) + i32(99) + i32(maat) + i32(77)
    if versie >= 11:
        d += u8(0)
    return d


if __name__ == "__main__":
    for versie, maat in [(8, 200), (9, 7), (10, 200), (11, 200), (12, 200)]:
        with open("versie-%d.les" % versie, "wb") as f:
            f.write(les(versie, maat))
