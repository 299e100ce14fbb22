#!/bin/sh
# Makes the proofs of the output layer and the pictures of them in
# docs/screenshots/uitvoer-*.png: the PDFs the program printed, the .docx,
# .odt and RTF it wrote as LibreOffice shows them (converted to PDF there),
# and the output windows under Xvfb. Needs LibreOffice (libreoffice-writer),
# poppler-utils and xvfb; the build and the tests need none of them.
# Usage: sh tools/uitvoerproef/maakproef.sh <build folder of the tool>
set -e
cd "$(dirname "$0")/../.."
bouw=${1:-build-uitvoerproef}
werk=$(mktemp -d)
schermen=docs/screenshots
QT_QPA_PLATFORM=offscreen "./$bouw/uitvoerproef" maak "$werk"

# LibreOffice opens what we wrote and prints it to PDF.
for f in woord.docx richview.rtf; do
  HOME="$werk" soffice --headless --convert-to pdf --outdir "$werk/lo" "$werk/$f" >/dev/null 2>&1
done
mv "$werk/lo/woord.pdf" "$werk/woord-docx.pdf"
HOME="$werk" soffice --headless --convert-to pdf --outdir "$werk/lo2" "$werk/woord.odt" >/dev/null 2>&1
mv "$werk/lo2/woord.pdf" "$werk/woord-odt.pdf"
mv "$werk/lo/richview.pdf" "$werk/richview-lo.pdf"

eerstepagina() { # pdf, png, crop
  pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$1" "$werk/pagina"
  if [ -n "$3" ]; then convert "$werk/pagina.png" -crop "$3" +repage "$2"; else cp "$werk/pagina.png" "$2"; fi
}
eerstepagina "$werk/tekstuitvoer.pdf" $schermen/uitvoer-tekst-pdf.png 660x230+0+0
eerstepagina "$werk/tabel.pdf" $schermen/uitvoer-tabel-pdf.png 420x230+0+0
eerstepagina "$werk/datablad.pdf" $schermen/uitvoer-datablad-pdf.png 300x200+0+0
eerstepagina "$werk/woord-docx.pdf" $schermen/uitvoer-docx-libreoffice.png 660x560+0+0
eerstepagina "$werk/woord-odt.pdf" $schermen/uitvoer-odt-libreoffice.png 660x560+0+0
eerstepagina "$werk/richview-lo.pdf" $schermen/uitvoer-rtf-libreoffice.png 660x560+0+0

for venster in richview word plaatje datablad tekstuitvoer; do
  xvfb-run -a -s "-screen 0 1366x768x24" "./$bouw/uitvoerproef" toon $venster "$schermen/uitvoer-venster-$venster.png"
done
echo "proeven in $werk"
