#!/usr/bin/env python3
"""Writes the survey files (.poll) of every version condition that the survey tests read.

The bytes are laid out here field by field from the survey file layout,
independently of the program's reader and writer. The response data set is
a data file block made by the data-file fixtures' own helpers.
Run from this folder: /usr/bin/python3 maakfixtures.py
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "datafile"))
from maakfixtures import block, people  # noqa: E402


def i32(v): return struct.pack("<i", v)
def u8(v): return struct.pack("<B", v)


def tekst(t):
    b = t.encode("cp1252")
    return i32(len(b)) + b


def blob(b):
    return i32(len(b)) + b


def eigenformaat(rtf):
    """A page in the program's own rich-text format: magic, version 1, flags, length, CRC-32, RTF."""
    return b"QBXRT\0" + struct.pack("<HHII", 1, 0, len(rtf), zlib.crc32(rtf) & 0xFFFFFFFF) + rtf


def font(naam, stijl, hoogte, pitch, kleur):
    return tekst(naam) + i32(stijl) + i32(hoogte) + i32(pitch) + i32(kleur)


def item(versie, eerste, soort, pagina, naam, kleur, verplichtitem, opties, titel, aantal, verplicht,
         van, tot, kinderen=()):
    """opties: None writes count 0; a list writes count len + 1 and the options."""
    b = i32(eerste) + u8(soort) + blob(pagina) + tekst(naam) + i32(kleur) + u8(verplichtitem)
    if opties is None:
        b += i32(0)
    else:
        b += i32(len(opties) + 1) + b"".join(tekst(o) for o in opties)
    b += tekst(titel) + i32(len(kinderen)) + i32(aantal) + u8(verplicht)
    if versie >= 13:
        b += i32(van) + i32(tot)
    return b + b"".join(kinderen)


PAGINA = eigenformaat(b"{\\rtf1\\ansi\\ansicpg1252 Welkom bij de enqu\\'eate\\par}")
VREEMD = b"-8\x0d\x0aeen pagina in een vreemd formaat."


def poll(versie, boombreedte=200, metdata=False, brieven=False):
    sub = item(versie, 3, 3, VREEMD, "Sub", 0xFFFFFF, 0, None, "Sub", 0, 0, 5, 5)
    vraag = item(versie, 1, 3, b"", "", 0xCEFFFF, 1, ["rood", "blauw"], "Vraag zonder naam", 42, 1, 2, 5, [sub])
    opening = item(versie, 0, 3, PAGINA, "Opening", 0x00FFFF, 0, None, "Welkom", 0, 0, 0, 0)
    slot = item(versie, 4, 2, b"", "Afsluiting", 0xCEFFFF, 0, None, "", 0, 0, 5, 5)
    wortel = item(versie, 0, 3, b"", "Wortel", 0xCEFFFF, 0, None, "Begin", 0, 0, 0, 0, [opening, vraag, slot])
    d = i32(versie) + wortel
    d += font("Arial", 1, -15, 0, 0x0000FF) + font("Times New Roman", 2, -19, 2, 0)
    d += i32(0x123456) + i32(0xFFFFFF)
    d += b"".join(i32(v) for v in (101, 21, 102, 22, 103, 23, 104, 24))
    d += i32(100) + i32(40)
    d += i32(0xAAAAAA) + u8(1) + i32(7) + i32(70) + i32(28) + i32(0xCEFFFF)
    d += i32(boombreedte) + i32(0xD8D8D8) + u8(1 if metdata else 0)
    if versie >= 10:
        d += tekst("C:\\web\\enqu\u00eate")
    if versie >= 11:
        d += u8(0)
    if versie >= 16:
        d += u8(0) + u8(1)
    if versie >= 12:
        d += tekst("{0f8fad5b-D9CB-469F-A165-70867728950E}")
    if versie >= 14:
        d += u8(1)
        if brieven:
            d += u8(1) + blob(eigenformaat(b"{\\rtf1 Uitnodiging\\par}")) + u8(1) + blob(b"bedankt, niet ons formaat")
        else:
            d += u8(0) + u8(0)
    if versie >= 15:
        d += tekst("https://example.org/enquete/")
    if metdata:
        v, r = people(False)
        d += block(False, 19, v, r, ["antwoorden"], version=-4, plot=1)
    return d


# A page with survey controls and tables, in the RTF that our writer writes.
VRAGEN_RTF = (
    b"{\\rtf1\\ansi\\ansicpg1252 Naam: "
    b"{\\*\\qbxobject\\qbxsoort8\\qbxtipe2{\\qbxtag 1_naam%1%1Uw naam%2%21}{\\qbxhint 1_naam%1%1Uw naam%2%21}}"
    b"{\\qbxvervang [____]} "
    b"{\\*\\qbxobject\\qbxsoort2\\qbxitemindex-1{\\qbxtag 2_klas}{\\qbxitem 4a}{\\qbxitem 4b}}"
    b"{\\qbxvervang [____]}\\par\n"
    b"\\trowd\\trgaph30\\trleft0{\\*\\qbxtabel\\qbxvast0{\\qbxhint 1_kleur%1%1Lievelingskleur}}"
    b"{\\*\\qbxenqcel\\qbxcelsoort0}\\cellx2000{\\*\\qbxenqcel\\qbxcelsoort0}\\cellx4000"
    b"{\\*\\qbxenqcel\\qbxcelsoort1}\\cellx6000\n"
    b"\\pard\\intbl rood\\cell\\pard\\intbl blauw\\cell\\pard\\intbl fel\\cell\\row\n"
    b"\\pard Rangorde:\\par\n"
    b"\\trowd\\trgaph30\\trleft0{\\*\\qbxtabel\\qbxvast0{\\qbxhint 2_}}\\cellx2000\\cellx4000\\cellx6000\n"
    b"\\pard\\intbl\\cell\\pard\\intbl eens\\cell\\pard\\intbl oneens\\cell\\row\n"
    b"\\trowd\\trgaph30\\trleft0\\cellx2000{\\*\\qbxenqcel\\qbxcelsoort3}\\cellx4000"
    b"{\\*\\qbxenqcel\\qbxcelsoort3}\\cellx6000\n"
    b"\\pard\\intbl Wiskunde\\cell\\pard\\intbl\\cell\\pard\\intbl\\cell\\row\n"
    b"\\pard\\par}")


def vragen():
    """A version-16 survey whose one question page holds an edit, a list, a choice table and a grid."""
    pagina = item(16, 0, 3, eigenformaat(VRAGEN_RTF), "Vragen", 0xCEFFFF, 0, None, "Vragen", 0, 0, 0, 0)
    wortel = item(16, 0, 3, b"", "Startvraag", 0xCEFFFF, 0, None, "Startvraag", 0, 0, 0, 0, [pagina])
    d = i32(16) + wortel
    d += font("Arial", 0, -15, 0, 0) + font("Arial", 0, -19, 0, 0)
    d += i32(0xC0C0C0) + i32(0xFFFFFF) + b"".join(i32(v) for v in (100, 20) * 4) + i32(100) + i32(40)
    d += i32(0xCEFFFF) + u8(1) + i32(0) + i32(70) + i32(28) + i32(0xCEFFFF) + i32(118) + i32(0xD8D8D8) + u8(0)
    d += tekst("") + u8(0) + u8(1) + u8(1) + tekst("") + u8(0) + u8(0) + u8(0) + tekst("")
    return d


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    write("versie-8.poll", poll(8, boombreedte=5))
    write("versie-9.poll", poll(9, boombreedte=10))
    for v in (10, 11, 12, 13, 14, 15, 16):
        write("versie-%d.poll" % v, poll(v))
    write("versie-11-data.poll", poll(11, metdata=True))
    write("versie-14-brieven.poll", poll(14, brieven=True))
    write("versie-16-data-brieven.poll", poll(16, metdata=True, brieven=True))
    write("versie-17.poll", poll(17))
    write("vragen.poll", vragen())
    write("vragenpagina.qbxrt", eigenformaat(VRAGEN_RTF))
