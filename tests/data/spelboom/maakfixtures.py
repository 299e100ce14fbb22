#!/usr/bin/env python3
"""Writes game-tree documents (.games) of versions 1, 2 and 3 for the tests
and the fuzz corpus, laid out field by field independently of the program.

File: version (i32); from version 3 the tree count (i32); the trees (one
below version 3).
Tree: node count, player count (i32); per player name (short string) and
colour (i32); the root's node record; a reserved byte; zoom (80 bits); the
explanation block (i32 n, 16 + 8 + 16 header bytes, n text bytes); title
and, from version 3, tree name (short strings).
Node: number (i32, breadth first); x, y, dx, dy (i32); branch, node and
set names (short strings); probability (fraction); band top and bottom
(i32); name and symbol rectangles (2 x 4 x i32); reserved i32; player (i32,
-1 for none); link count and numbers (i32); payoff count and payoffs
(fractions); outcome (80 bits); from version 2 the mixed flag (u8) and,
when set, mixing count and probabilities (fractions); child count (i32)
and the children.
Fraction: typed text (short string); numerator, denominator (i32); value
(80 bits); percent and fraction flags (u8); valid (u8); two zero bytes;
valid again (u8).
Run from this folder: /usr/bin/python3 maakfixtures.py
"""
import os
import sys
from fractions import Fraction as F

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from fixturebytes import ext, i32, kort, u8  # noqa: E402


def breuk(tekst):
    if "/" in tekst:
        t, n = (int(x) for x in tekst.split("/"))
        return kort(tekst) + i32(t) + i32(n) + ext(F(t, n)) + u8(0) + u8(1) + u8(1) + b"\0\0" + u8(1)
    v = F(tekst)
    return kort(tekst) + i32(v.numerator) + i32(v.denominator) + ext(v) + u8(0) + u8(0) + u8(1) + b"\0\0" + u8(1)


def knoop(nr, naam, speler, kinderen=(), betaling=None, kans="0", links=(), versie=3,
          mixed=None, pos=(0, 0, 0, 0)):
    b = i32(nr) + b"".join(i32(v) for v in pos)
    b += kort(naam) + kort("k%d" % nr) + kort("")
    b += breuk(kans)
    b += i32(-5) + i32(5)
    b += b"".join(i32(v) for v in (1, 2, 3, 4)) + b"".join(i32(v) for v in (5, 6, 7, 8))
    b += i32(0) + i32(speler)
    b += i32(len(links)) + b"".join(i32(v) for v in links)
    betaling = betaling or []
    b += i32(len(betaling)) + b"".join(breuk(u) for u in betaling)
    b += ext(0)
    if versie >= 2:
        b += u8(1 if mixed else 0)
        if mixed:
            b += i32(len(mixed)) + b"".join(breuk(m) for m in mixed)
    b += i32(len(kinderen)) + b"".join(kinderen)
    return b


def boom(aantal, spelers, wortel, titel, naam, versie):
    b = i32(aantal) + i32(len(spelers))
    for s, kleur in spelers:
        b += kort(s) + i32(kleur)
    b += wortel + u8(0) + ext(100)
    tekst = b"{\\rtf1 uitleg}"
    b += i32(len(tekst)) + bytes(40) + tekst
    b += kort(titel)
    if versie >= 3:
        b += kort(naam)
    return b


SPELERS = [("Chance", 0), ("Speler 1", 255), ("Speler 2", 16711680)]


def instap(versie):
    # Entry deterrence, numbered breadth first: root 0, In 1, Out 2, F 3, A 4.
    v = versie
    w = knoop(0, "", 1, [
        knoop(1, "In", 2, [knoop(3, "F", -1, betaling=["0", "-1", "-1"], versie=v),
                           knoop(4, "A", -1, betaling=["0", "1", "1"], versie=v)], versie=v, pos=(10, 20, 30, 40)),
        knoop(2, "Out", -1, betaling=["0", "0", "2"], versie=v)], versie=v)
    return boom(5, SPELERS, w, "Toetreding", "Instap", v)


def gemengd():
    # Version 2: player 1 picks U, D or a mixed branch (1/4 U, 3/4 D).
    v = 2
    w = knoop(0, "", 1, [
        knoop(1, "U", -1, betaling=["0", "4", "1"], versie=v),
        knoop(2, "D", -1, betaling=["0", "0", "3"], versie=v),
        knoop(3, "mixed", -1, betaling=["0", "1.00", "2.50"], versie=v, mixed=["1/4", "3/4"])], versie=v)
    return boom(4, SPELERS, w, "Gemengd", "", v)


def gelijktijdig():
    # Prisoners' dilemma, player 2's nodes 1 and 2 linked.
    w = knoop(0, "", 1, [
        knoop(1, "C", 2, [knoop(3, "C", -1, betaling=["0", "3", "3"]), knoop(4, "D", -1, betaling=["0", "0", "5"])],
              links=[2]),
        knoop(2, "D", 2, [knoop(5, "C", -1, betaling=["0", "5", "0"]), knoop(6, "D", -1, betaling=["0", "1", "1"])],
              links=[1])])
    return boom(7, SPELERS, w, "Gevangenen", "Dilemma", 3)


def main():
    hier = os.path.dirname(os.path.abspath(__file__))
    bestanden = {
        "versie1.games": i32(1) + instap(1),
        "versie2.games": i32(2) + gemengd(),
        "versie3.games": i32(3) + i32(2) + instap(3) + gelijktijdig(),
    }
    for naam, inhoud in bestanden.items():
        with open(os.path.join(hier, naam), "wb") as f:
            f.write(inhoud)


main()
