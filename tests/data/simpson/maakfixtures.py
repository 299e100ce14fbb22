# Writes the ".par" fixtures from the layout: i32 0, the sizes (i32), 64
# i32 counts [t][i][j] with j fastest, five short-string lists (i16 length
# + length byte + cp1252 bytes, or i16 length above 256 + the bytes of a
# long line), i32 0. Run from the repository root:
#   python3 tests/data/simpson/maakfixtures.py
import os
import shutil
import struct


def lijst(items):
    b = struct.pack('<i', len(items))
    for s in items:
        cp = s.encode('cp1252')
        if len(cp) <= 255:
            b += struct.pack('<hB', len(cp) + 1, len(cp)) + cp
        else:
            b += struct.pack('<h', len(cp)) + cp
    return b


def paar(r=2, c=2, cellen=None, namen=None, toel=None, staart=True):
    t = [[[0] * 4 for _ in range(4)] for _ in range(4)]
    cellen = cellen or {1: [[685, 15], [1425, 75]], 2: [[584, 16], [93, 7]]}
    for g in (1, 2):
        for i in (1, 2):
            for j in (1, 2):
                t[g][i][j] = cellen[g][i - 1][j - 1]
    t[1][3][3] = 999999  # stored margins are never trusted
    t[3][1][1] = -5
    b = struct.pack('<iii', 0, r, c)
    for g in range(4):
        for i in range(4):
            for j in range(4):
                b += struct.pack('<i', t[g][i][j])
    namen = namen or [["B0", "klein", "groot", "B3"], ["A0", "positief", "negatief", "A3"],
                      ["Z0", "Behandeling A", "Behandeling B", ""],
                      ["H0", "Nierstenen", "Resultaat", "Behandeling"]]
    for n in namen:
        b += lijst(n)
    b += lijst(toel if toel is not None else ["Een regel", "\u00e9" * 300])
    if staart:
        b += struct.pack('<i', 0)
    return b


d = 'tests/data/simpson/'
open(d + 'nierstenen.par', 'wb').write(paar())
open(d + 'zonderstaart.par', 'wb').write(paar(staart=False))
open(d + 'kapot_drie.par', 'wb').write(paar(r=3))
open(d + 'kapot_negatief.par', 'wb').write(paar(cellen={1: [[1, -2], [3, 4]], 2: [[1, 1], [1, 1]]}))
open(d + 'kapot_groot.par', 'wb').write(paar(cellen={1: [[2**31 - 1, 1], [0, 0]], 2: [[1, 1], [1, 1]]}))
open(d + 'kapot_afgebroken.par', 'wb').write(paar()[:300])
heel = paar()
i = 12 + 256  # the first list's count
open(d + 'kapot_lijst.par', 'wb').write(heel[:i] + struct.pack('<i', 1000000) + heel[i + 4:])
open(d + 'kapot_weinignamen.par', 'wb').write(
    paar(namen=[["B0", "klein"], ["A0", "a", "b", "c"], ["Z0", "x", "y", ""], ["H0", "1", "2", "3"]]))
for f in os.listdir(d):
    if f.endswith('.par'):
        shutil.copy(d + f, 'fuzz/corpus/simpson/' + f)
