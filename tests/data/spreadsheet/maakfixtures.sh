#!/bin/sh
# Makes the spreadsheet fixtures of the import tests with LibreOffice (only
# on a developer's machine; the build and the tests never run it):
#   sh tests/data/spreadsheet/maakfixtures.sh
# One flat OpenDocument sheet is written here and converted by LibreOffice
# to leerlingen.xlsx, leerlingen.ods and leerlingen.xls.
set -e
cd "$(dirname "$0")"
command -v soffice >/dev/null || { echo "soffice (LibreOffice Calc) is needed" >&2; exit 1; }
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
cat > "$werk/leerlingen.fods" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:automatic-styles>
  <number:date-style style:name="N37">
   <number:day number:style="long"/><number:text>-</number:text>
   <number:month number:style="long"/><number:text>-</number:text>
   <number:year number:style="long"/>
  </number:date-style>
  <number:number-style style:name="N2"><number:number number:decimal-places="2" number:min-integer-digits="1"/></number:number-style>
  <style:style style:name="datum" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N37"/>
  <style:style style:name="twee" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N2"/>
 </office:automatic-styles>
 <office:body>
  <office:spreadsheet>
   <table:table table:name="Leerlingen">
    <table:table-row>
     <table:table-cell office:value-type="string"><text:p>naam</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>klas</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>cijfer</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>geslacht</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>sport</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>geboren</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>dubbel</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>opmerking</text:p></table:table-cell>
    </table:table-row>
    <table:table-row>
     <table:table-cell office:value-type="string"><text:p>Anna</text:p></table:table-cell>
     <table:table-cell office:value-type="float" office:value="1"><text:p>1</text:p></table:table-cell>
     <table:table-cell table:style-name="twee" office:value-type="float" office:value="7.5"><text:p>7.50</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>vrouw</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>voetbal,tennis</text:p></table:table-cell>
     <table:table-cell table:style-name="datum" office:value-type="date" office:date-value="2010-01-15"><text:p>15-01-2010</text:p></table:table-cell>
     <table:table-cell table:formula="of:=[.B2]*2" office:value-type="float" office:value="2"><text:p>2</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>=1+1</text:p></table:table-cell>
    </table:table-row>
    <table:table-row>
     <table:table-cell office:value-type="string"><text:p>Bram</text:p></table:table-cell>
     <table:table-cell office:value-type="float" office:value="2"><text:p>2</text:p></table:table-cell>
     <table:table-cell office:value-type="float" office:value="6"><text:p>6</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>man</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>tennis</text:p></table:table-cell>
     <table:table-cell table:style-name="datum" office:value-type="date" office:date-value="2009-11-03"><text:p>03-11-2009</text:p></table:table-cell>
     <table:table-cell table:formula="of:=[.B3]*2" office:value-type="float" office:value="4"><text:p>4</text:p></table:table-cell>
     <table:table-cell/>
    </table:table-row>
    <table:table-row>
     <table:table-cell office:value-type="string"><text:p>Cees</text:p></table:table-cell>
     <table:table-cell office:value-type="float" office:value="1"><text:p>1</text:p></table:table-cell>
     <table:table-cell table:style-name="twee" office:value-type="float" office:value="8.25"><text:p>8.25</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>man</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>voetbal</text:p></table:table-cell>
     <table:table-cell table:style-name="datum" office:value-type="date" office:date-value="2010-06-30"><text:p>30-06-2010</text:p></table:table-cell>
     <table:table-cell table:formula="of:=[.B4]*2" office:value-type="float" office:value="2"><text:p>2</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>tekst met ; en "quotes"</text:p></table:table-cell>
    </table:table-row>
    <table:table-row>
     <table:table-cell office:value-type="string"><text:p>Dewi</text:p></table:table-cell>
     <table:table-cell office:value-type="float" office:value="3"><text:p>3</text:p></table:table-cell>
     <table:table-cell/>
     <table:table-cell office:value-type="string"><text:p>vrouw</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>hockey,voetbal</text:p></table:table-cell>
     <table:table-cell/>
     <table:table-cell table:formula="of:=[.B5]*2" office:value-type="float" office:value="6"><text:p>6</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>Zoë € 10</text:p></table:table-cell>
    </table:table-row>
   </table:table>
   <table:table table:name="Tweede">
    <table:table-row>
     <table:table-cell office:value-type="string"><text:p>niet</text:p></table:table-cell>
     <table:table-cell office:value-type="string"><text:p>lezen</text:p></table:table-cell>
    </table:table-row>
   </table:table>
  </office:spreadsheet>
 </office:body>
</office:document>
EOF
soffice --headless --norestore --convert-to xlsx --outdir "$werk" "$werk/leerlingen.fods" >/dev/null
soffice --headless --norestore --convert-to ods --outdir "$werk" "$werk/leerlingen.fods" >/dev/null
soffice --headless --norestore --convert-to 'xls:MS Excel 97' --outdir "$werk" "$werk/leerlingen.fods" >/dev/null
cp "$werk/leerlingen.xlsx" "$werk/leerlingen.ods" "$werk/leerlingen.xls" .
echo "leerlingen.xlsx, leerlingen.ods and leerlingen.xls written"
