# Writes the ".qxf" fixtures of test_frektabel.cpp (here) and the seed
# files of the grid's fuzz target from the file layout alone: seven short strings, i32 rows and columns, the cells column
# by column, the table block when both sizes are 0, the explanation lines.
import struct, os

def kort(t):
    b = t.encode("cp1252")
    return struct.pack("<i", len(b) + 1 if b else 0) + (bytes([len(b)]) + b if b else b"")

def regels(lijst):
    out = struct.pack("<i", len(lijst))
    for t in lijst:
        b = t.encode("cp1252")
        out += struct.pack("<h", len(b) + 1) + bytes([len(b)]) + b
    return out

NAMEN = ["Groen", "Blauw", "Wit", "Cirkel", "Kruis", "Geen cirkel", "Geen kruis"]

def raster(kolommen, rijen, cel, toel=("Toelichting raster",)):
    out = b"".join(kort(n) for n in NAMEN) + struct.pack("<ii", rijen, kolommen)
    for c in range(kolommen):
        out += bytes(cel(c, r) for r in range(rijen))
    return out + regels(list(toel))

def tabel(volgorde, aantallen):
    out = b"".join(kort(n) for n in NAMEN) + struct.pack("<ii", 0, 0)
    out += bytes(volgorde) + struct.pack("<12i", *aantallen) + bytes(36)
    return out + regels(["Tabel"])

hier = os.path.dirname(os.path.abspath(__file__))
doel = os.path.join(hier, "..", "..", "..", "fuzz", "corpus", "raster")
bestanden = {
    "klein.qxf": raster(4, 3, lambda c, r: (c * 3 + r * 5) % 12 if (c + r) % 7 else 16 + r),
    "tabel.qxf": tabel([1, 0, 2, 3], [5, 0, 3, 1, 7, 2, 0, 4, 0, 0, 6, 0]),
    "leeg.qxf": raster(0, 5, lambda c, r: 0, ()),
    "kapot_kort.qxf": raster(4, 3, lambda c, r: 1)[:-9],
    "kapot_groot.qxf": raster(2, 2, lambda c, r: 0)[:-30] + struct.pack("<ii", 1 << 20, 1 << 20),
}
for naam, b in bestanden.items():
    for map_ in (doel, hier) if naam in ("klein.qxf", "tabel.qxf") else (doel,):
        with open(os.path.join(map_, naam), "wb") as f:
            f.write(b)
