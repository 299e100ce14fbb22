#!/bin/sh
# Makes the RTF fixtures of the rich-text tests with LibreOffice Writer:
# the documents are written here as flat ODF (.fodt), with a PNG and a JPEG
# drawn by the Python below (the JPEG through cjpeg), and converted with
#   soffice --headless --convert-to rtf
# Needs: libreoffice-writer(-nogui), python3, libjpeg-turbo-progs (cjpeg).
# The tests use only the committed .rtf files; run this again only to remake them.
set -e
cd "$(dirname "$0")"
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT

python3 - "$werk" <<'PY'
import base64, struct, sys, zlib, subprocess, os
werk = sys.argv[1]

def png(w, h, pixel):
    rijen = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def blok(soort, data):
        return struct.pack(">I", len(data)) + soort + data + struct.pack(">I", zlib.crc32(soort + data))
    return (b"\x89PNG\r\n\x1a\n" + blok(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + blok(b"IDAT", zlib.compress(rijen, 9)) + blok(b"IEND", b""))

# 60 x 40: red left half, blue right half, a black bar across.
def pngpixel(x, y):
    if 18 <= y < 22: return (0, 0, 0)
    return (220, 30, 30) if x < 30 else (30, 30, 220)
open(os.path.join(werk, "vlak.png"), "wb").write(png(60, 40, pngpixel))

# 48 x 32 green-yellow gradient as PPM, then JPEG.
ppm = b"P6 48 32 255\n" + b"".join(bytes((x * 5, 200, 40)) for y in range(32) for x in range(48))
open(os.path.join(werk, "verloop.ppm"), "wb").write(ppm)
subprocess.run(["cjpeg", "-quality", "90", "-outfile", os.path.join(werk, "verloop.jpg"),
                os.path.join(werk, "verloop.ppm")], check=True)

def b64(naam):
    return base64.b64encode(open(os.path.join(werk, naam), "rb").read()).decode()

kop = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:font-face-decls>
 <style:font-face style:name="Liberation Serif" svg:font-family="'Liberation Serif'" style:font-family-generic="roman" style:font-pitch="variable"/>
 <style:font-face style:name="Liberation Sans" svg:font-family="'Liberation Sans'" style:font-family-generic="swiss" style:font-pitch="variable"/>
 <style:font-face style:name="Liberation Mono" svg:font-family="'Liberation Mono'" style:font-family-generic="modern" style:font-pitch="fixed"/>
 <style:font-face style:name="Symbol" svg:font-family="Symbol" style:font-charset="x-symbol"/>
</office:font-face-decls>
<office:styles>
 <style:default-style style:family="paragraph"><style:text-properties style:font-name="Liberation Serif" fo:font-size="12pt"/></style:default-style>
</office:styles>
"""
staart = "</office:text></office:body></office:document>\n"

def schrijf(naam, stijlen, tekst):
    open(os.path.join(werk, naam), "w", encoding="utf-8").write(
        kop + "<office:automatic-styles>" + stijlen + "</office:automatic-styles>\n<office:body><office:text>\n"
        + tekst + staart)

def tstijl(naam, eig):
    return f'<style:style style:name="{naam}" style:family="text"><style:text-properties {eig}/></style:style>\n'
def pstijl(naam, eig):
    return f'<style:style style:name="{naam}" style:family="paragraph"><style:paragraph-properties {eig}/></style:style>\n'

schrijf("opmaak.fodt",
    tstijl("Vet", 'fo:font-weight="bold"') +
    tstijl("Schuin", 'fo:font-style="italic"') +
    tstijl("Onder", 'style:text-underline-style="solid" style:text-underline-width="auto" style:text-underline-color="font-color"') +
    tstijl("Door", 'style:text-line-through-style="solid"') +
    tstijl("Sub", 'style:text-position="sub 58%"') +
    tstijl("Super", 'style:text-position="super 58%"') +
    tstijl("Rood", 'fo:color="#ff0000"') +
    tstijl("Geel", 'fo:background-color="#ffff00"') +
    tstijl("Sans14", 'style:font-name="Liberation Sans" fo:font-size="14pt"') +
    tstijl("Mono20", 'style:font-name="Liberation Mono" fo:font-size="20pt"') +
    pstijl("Midden", 'fo:text-align="center"') +
    pstijl("Rechts", 'fo:text-align="end"') +
    pstijl("Uitvul", 'fo:text-align="justify"') +
    pstijl("Inspring", 'fo:margin-left="2cm" fo:margin-right="1cm" fo:text-indent="0.5cm" fo:margin-top="0.3cm" fo:margin-bottom="0.4cm"'),
    '<text:p>Gewoon <text:span text:style-name="Vet">vet</text:span> <text:span text:style-name="Schuin">schuin</text:span> '
    '<text:span text:style-name="Onder">onderstreept</text:span> <text:span text:style-name="Door">doorgehaald</text:span> '
    'x<text:span text:style-name="Sub">i</text:span> en x<text:span text:style-name="Super">2</text:span>.</text:p>\n'
    '<text:p><text:span text:style-name="Rood">rode tekst</text:span> en <text:span text:style-name="Geel">geel gemarkeerd</text:span>.</text:p>\n'
    '<text:p><text:span text:style-name="Sans14">Sans op 14 punt</text:span> en <text:span text:style-name="Mono20">Mono 20</text:span>.</text:p>\n'
    '<text:p text:style-name="Midden">Gecentreerd</text:p>\n'
    '<text:p text:style-name="Rechts">Rechts uitgelijnd</text:p>\n'
    '<text:p text:style-name="Uitvul">Uitgevuld: de gemiddelde lengte van de leerlingen in de klas is 172 cm, en de standaardafwijking is 8 cm; dat is genoeg om twee regels te vullen.</text:p>\n'
    '<text:p text:style-name="Inspring">Ingesprongen alinea met ruimte ervoor en erna.</text:p>\n')

cel = lambda t, extra="": f'<table:table-cell office:value-type="string"{extra}><text:p>{t}</text:p></table:table-cell>'
schrijf("tabel.fodt",
    '<style:style style:name="Tabel1" style:family="table"><style:table-properties style:width="10cm" table:align="left"/></style:style>\n'
    '<style:style style:name="Tabel1.A" style:family="table-column"><style:table-column-properties style:column-width="3cm"/></style:style>\n'
    '<style:style style:name="Tabel1.B" style:family="table-column"><style:table-column-properties style:column-width="5cm"/></style:style>\n'
    '<style:style style:name="Tabel1.C" style:family="table-column"><style:table-column-properties style:column-width="2cm"/></style:style>\n'
    + tstijl("Vet", 'fo:font-weight="bold"'),
    '<text:p>Voor de tabel.</text:p>\n'
    '<table:table table:name="Tabel1" table:style-name="Tabel1">'
    '<table:table-column table:style-name="Tabel1.A"/><table:table-column table:style-name="Tabel1.B"/><table:table-column table:style-name="Tabel1.C"/>\n'
    '<table:table-row>' + cel('<text:span text:style-name="Vet">Klas</text:span>') + cel("Gemiddelde") + cel("n") + '</table:table-row>\n'
    '<table:table-row>' + cel("4A") + cel("6,8") + cel("27") + '</table:table-row>\n'
    '<table:table-row>' + cel("Samen", ' table:number-columns-spanned="2"') + '<table:covered-table-cell/>' + cel("52") + '</table:table-row>\n'
    '</table:table>\n'
    '<text:p>Na de tabel.</text:p>\n')

schrijf("beelden.fodt", "",
    '<text:p>Een PNG: <draw:frame draw:name="png1" text:anchor-type="as-char" svg:width="3cm" svg:height="2cm" draw:z-index="0">'
    '<draw:image><office:binary-data>' + b64("vlak.png") + '</office:binary-data></draw:image></draw:frame> en een JPEG: '
    '<draw:frame draw:name="jpg1" text:anchor-type="as-char" svg:width="1.27cm" svg:height="0.847cm" draw:z-index="1">'
    '<draw:image><office:binary-data>' + b64("verloop.jpg") + '</office:binary-data></draw:image></draw:frame>.</text:p>\n')

schrijf("link.fodt",
    tstijl("Sym", 'style:font-name="Symbol"'),
    '<text:p>Zie <text:a xlink:type="simple" xlink:href="https://www.example.org/les?id=3&amp;deel=2">de uitleg</text:a> voor meer.</text:p>\n'
    '<text:p>Grieks: \u03b1 \u03b2 \u03bc \u03c3 \u03a3, tekens: \u2264 \u2265 \u2260 \u221a \u221e \u00b1, en \u20ac 5 caf\u00e9 na\u00efef.</text:p>\n'
    '<text:p>Symboolfont: <text:span text:style-name="Sym">abmsS</text:span>.</text:p>\n')
PY

for f in opmaak tabel beelden link; do
  soffice --headless --convert-to rtf --outdir "$werk" "$werk/$f.fodt" >/dev/null
  cp "$werk/$f.rtf" "lo-$f.rtf"
done
