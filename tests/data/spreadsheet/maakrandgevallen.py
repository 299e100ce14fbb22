#!/usr/bin/env python3
"""Writes two small spreadsheet files by hand, with the less common forms a
reader meets: randgevallen.xlsx (inline strings, booleans, errors, formula
strings, ISO dates, rows and cells without a reference, a date style, a
phonetic reading) and randgevallen.ods (repeated rows and columns, spaces,
tabs and line breaks, covered cells, an annotation). Run from anywhere:
    python3 tests/data/spreadsheet/maakrandgevallen.py"""
import os
import zipfile

hier = os.path.dirname(os.path.abspath(__file__))


def schrijf(naam, delen):
    with zipfile.ZipFile(os.path.join(hier, naam), 'w', zipfile.ZIP_DEFLATED) as z:
        for pad, tekst in delen:
            z.writestr(zipfile.ZipInfo(pad, (2020, 1, 1, 0, 0, 0)), tekst)


ns = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
rns = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
schrijf('randgevallen.xlsx', [
    ('[Content_Types].xml', '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>'),
    ('xl/workbook.xml', f'<?xml version="1.0"?><workbook xmlns="{ns}" xmlns:r="{rns}"><workbookPr date1904="false"/>'
     '<sheets><sheet name="Eerste" sheetId="7" r:id="rIdB"/><sheet name="Andere" sheetId="1" r:id="rIdA"/></sheets></workbook>'),
    ('xl/_rels/workbook.xml.rels', '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
     '<Relationship Id="rIdA" Type="x" Target="worksheets/sheet1.xml"/>'
     '<Relationship Id="rIdB" Type="x" Target="/xl/worksheets/blad2.xml"/></Relationships>'),
    ('xl/styles.xml', f'<?xml version="1.0"?><styleSheet xmlns="{ns}"><numFmts count="1">'
     '<numFmt numFmtId="164" formatCode="[$-413]d\\ mmmm\\ yyyy;@"/></numFmts>'
     '<cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="14"/></cellXfs></styleSheet>'),
    ('xl/sharedStrings.xml', f'<?xml version="1.0"?><sst xmlns="{ns}"><si><t>naam</t></si>'
     '<si><r><t>Ko</t></r><r><t xml:space="preserve">en </t></r><rPh><t>KOEN</t></rPh></si></sst>'),
    ('xl/worksheets/sheet1.xml', f'<?xml version="1.0"?><worksheet xmlns="{ns}"><sheetData>'
     '<row r="1"><c r="A1" t="inlineStr"><is><t>fout blad</t></is></c></row></sheetData></worksheet>'),
    ('xl/worksheets/blad2.xml', f'<?xml version="1.0"?><worksheet xmlns="{ns}"><sheetData>'
     '<row r="2"><c r="B2" t="s"><v>0</v></c><c t="inlineStr"><is><t>waar</t></is></c><c><v>3.5</v></c>'
     '<c t="str"><f>A1&amp;"x"</f><v>tekst uit formule</v></c></row>'
     '<row><c r="B3" t="s"><v>1</v></c><c t="b"><v>1</v></c><c s="1"><v>40193</v></c><c t="e"><v>#DEEL/0!</v></c></row>'
     '<row r="5"><c r="C5" t="d"><v>2021-03-04T00:00:00</v></c><c r="D5" s="2"><v>40193.5</v></c>'
     '<c r="E5"><f>1/0</f></c><c r="F5" t="s"><v>99</v></c></row>'
     '</sheetData></worksheet>'),
])

ons = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
       'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
       'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"')
schrijf('randgevallen.ods', [
    ('mimetype', 'application/vnd.oasis.opendocument.spreadsheet'),
    ('content.xml', f'<?xml version="1.0"?><office:document-content {ons}><office:body><office:spreadsheet>'
     '<table:table table:name="Een">'
     '<table:table-row table:number-rows-repeated="2"><table:table-cell table:number-columns-repeated="3"/></table:table-row>'
     '<table:table-header-rows><table:table-row>'
     '<table:table-cell office:value-type="string"><text:p>a<text:s text:c="2"/>b<text:tab/>c</text:p><text:p>tweede</text:p></table:table-cell>'
     '<table:table-cell table:number-columns-repeated="2" office:value-type="float" office:value="1.25"><text:p>1,25</text:p></table:table-cell>'
     '<table:covered-table-cell office:value-type="boolean" office:boolean-value="true"><text:p>WAAR</text:p></table:covered-table-cell>'
     '</table:table-row></table:table-header-rows>'
     '<table:table-row table:number-rows-repeated="2">'
     '<table:table-cell office:value-type="date" office:date-value="2020-02-29"><text:p>29-02-20</text:p></table:table-cell>'
     '<table:table-cell office:value-type="time" office:time-value="PT13H05M00S"><text:p>13:05</text:p></table:table-cell>'
     '<table:table-cell office:value-type="percentage" office:value="0.5"><text:p>50%</text:p></table:table-cell>'
     '<table:table-cell office:value-type="string"><office:annotation><text:p>notitie</text:p></office:annotation><text:p>met <text:span>opmaak</text:span></text:p></table:table-cell>'
     '</table:table-row>'
     '<table:table-row table:number-rows-repeated="1048570"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>'
     '</table:table><table:table table:name="Twee"><table:table-row><table:table-cell office:value-type="string"><text:p>nee</text:p></table:table-cell></table:table-row></table:table>'
     '</office:spreadsheet></office:body></office:document-content>'),
])
print('randgevallen.xlsx and randgevallen.ods written')
