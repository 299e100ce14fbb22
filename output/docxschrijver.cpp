// WordprocessingML: the parts of a .docx package, written from the
// document model.
#include "output/docxschrijver.h"

#include <QFont>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "output/documentmodel.h"
#include "output/zippakket.h"

namespace {

constexpr const char* wns = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* rns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* relns = "http://schemas.openxmlformats.org/package/2006/relationships";
// The common beginning of the relationship types; pakket() appends a short name to it, so "styles"
// gives a type ending in "/relationships/styles". The slash at the end is needed for that join.
constexpr const char* reltype = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The model counts 96 pixels to the inch and a twip is 1/1440 inch, so one pixel is 15 twips: 10
// pixels become "150" and 24 pixels "360".
QString twipstekst(double pixels) { return QString::number(std::lround(pixels * 15.0)); }
// Drawings are measured in EMU, 914400 to the inch, which at 96 pixels to the inch makes 9525 for
// a pixel. The 64-bit rounding leaves room for large pictures.
QString emu(double pixels) { return QString::number(std::llround(pixels * 9525.0)); }
// Drops the "#" that QColor puts in front, as WordprocessingML wants six bare hex digits:
// "#ff8000" becomes "FF8000". Transparency is lost, since HexRgb leaves out the alpha.
QString hexkleur(const QColor& c) { return c.name(QColor::HexRgb).mid(1).toUpper(); }

// A part's root element in the main name space, after the declaration.
void beginwdeel(QXmlStreamWriter& w, const char* wortel)
{
    // The root is left open for the caller to fill and end. Attributes can only be added until the
    // first child is started, so a caller that needs more name spaces, as pakket() does, must
    // write them directly after this call.
    w.writeStartDocument("1.0", true);
    w.writeStartElement(wortel);
    w.writeAttribute("xmlns:w", wns);
}

// Builds the parts of one package in memory. The body is written by methods that call each other:
// blokken() hands each block to alinea() or tabel(), alinea() writes its runs, and tabel() calls
// blokken() again for the contents of a cell. On the way they collect the hyperlinks and count the
// drawings, so an object stands for one package.
class tdocxschrijver {
public:
    explicit tdocxschrijver(const tdocmodel& m) : m_(m) {}
    std::vector<tpakketdeel> pakket();

private:
    void blokken(QXmlStreamWriter& w, const std::vector<tdocblok>& b);
    void alinea(QXmlStreamWriter& w, const tdocalinea& a);
    void run(QXmlStreamWriter& w, const tdocrun& r);
    void runopmaak(QXmlStreamWriter& w, const QTextCharFormat& f);
    void tabel(QXmlStreamWriter& w, const tdoctabel& t);
    void celranden(QXmlStreamWriter& w, const tdocrand (&r)[4]);
    QByteArray nummering() const;
    QByteArray stijlen() const;

    // A reference, not a copy: the model must outlive the writer.
    const tdocmodel& m_;
    // Filled by alinea() while the body is written and read afterwards by pakket(). The entry at
    // index i belongs to relationship id rIdL(i+1), so the order must not change in between.
    std::vector<QString> links_; // relationship targets of hyperlinks
    // Number of drawings written so far, which gives each drawing an id of its own.
    int tekeningen_ = 0;
};

void tdocxschrijver::runopmaak(QXmlStreamWriter& w, const QTextCharFormat& f)
{
    // The schema fixes the order of the children of w:rPr, and strict readers reject a document
    // that departs from it. A new property has to be put in at its place in that sequence, not
    // simply at the end.
    w.writeStartElement("w:rPr");
    const QStringList families = f.fontFamilies().toStringList();
    const QString familie = families.isEmpty() ? QString() : families.first();
    // Without a family nothing is written, and the run takes the font from the document defaults
    // that stijlen() sets. Of several families the first alone is used.
    if (!familie.isEmpty()) {
        w.writeEmptyElement("w:rFonts");
        w.writeAttribute("w:ascii", familie);
        w.writeAttribute("w:hAnsi", familie);
        w.writeAttribute("w:cs", familie);
    }
    // WordprocessingML knows bold only as on or off, so weights from DemiBold upwards become bold
    // and lighter ones, Medium included, become normal.
    if (f.fontWeight() >= QFont::DemiBold)
        w.writeEmptyElement("w:b");
    if (f.fontItalic())
        w.writeEmptyElement("w:i");
    if (f.fontStrikeOut())
        w.writeEmptyElement("w:strike");
    // A format without a foreground of its own gives NoBrush; the colour is then left to the word
    // processor instead of being fixed as black.
    if (f.foreground().style() != Qt::NoBrush) {
        w.writeEmptyElement("w:color");
        w.writeAttribute("w:val", hexkleur(f.foreground().color()));
    }
    // fontPointSize() gives 0 when the size is not set in points. A size in pixels is then
    // converted at 96 to the inch: 16 pixels are 12 points. With neither, the default size of
    // stijlen() holds.
    double punten = f.fontPointSize();
    if (punten <= 0 && f.hasProperty(QTextFormat::FontPixelSize))
        punten = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
    if (punten > 0) {
        w.writeEmptyElement("w:sz");
        // w:sz counts half points, so 10.5 points are written as 21. The limits keep the value
        // between 1 and 1638 points.
        w.writeAttribute("w:val", QString::number(std::clamp(int(std::lround(punten * 2)), 2, 3276)));
    }
    if (f.fontUnderline()) {
        w.writeEmptyElement("w:u");
        w.writeAttribute("w:val", "single");
    }
    if (f.background().style() != Qt::NoBrush) {
        w.writeEmptyElement("w:shd");
        w.writeAttribute("w:val", "clear");
        w.writeAttribute("w:color", "auto");
        w.writeAttribute("w:fill", hexkleur(f.background().color()));
    }
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript ||
        f.verticalAlignment() == QTextCharFormat::AlignSuperScript) {
        w.writeEmptyElement("w:vertAlign");
        w.writeAttribute("w:val", f.verticalAlignment() == QTextCharFormat::AlignSubScript ? "subscript"
                                                                                        : "superscript");
    }
    w.writeEndElement();
}

void tdocxschrijver::run(QXmlStreamWriter& w, const tdocrun& r)
{
    w.writeStartElement("w:r");
    // A picture has no use for character formatting, so its run goes without w:rPr. For the other
    // kinds w:rPr must be the first child of the run, before the content.
    if (r.s != tdocrun::beeldrun)
        runopmaak(w, r.opmaak);
    switch (r.s) {
    case tdocrun::tekstrun:
        w.writeStartElement("w:t");
        // Without this attribute a reader may strip blanks at the ends of the text, and words on
        // either side of a change of formatting would run together.
        w.writeAttribute("xml:space", "preserve");
        w.writeCharacters(r.tekst);
        w.writeEndElement();
        break;
    case tdocrun::tabrun: w.writeEmptyElement("w:tab"); break;
    case tdocrun::regelrun: w.writeEmptyElement("w:br"); break;
    case tdocrun::beeldrun: {
        // Counted by drawing and not by picture: a picture used twice gets two ids here, while
        // both drawings refer to the same image part through r.beeld.
        const int id = ++tekeningen_;
        // A side is at least one pixel, 9525 EMU, so that a picture with no known size still has
        // an extent. The same two values are used for the frame in the line and for the shape
        // inside it, which keeps the picture from being scaled between them.
        const QString cx = emu(std::max(1.0, r.breedte)), cy = emu(std::max(1.0, r.hoogte));
        w.writeStartElement("w:drawing");
        w.writeStartElement("wp:inline");
        for (const char* a : {"distT", "distB", "distL", "distR"})
            w.writeAttribute(a, "0");
        w.writeEmptyElement("wp:extent");
        w.writeAttribute("cx", cx);
        w.writeAttribute("cy", cy);
        w.writeEmptyElement("wp:docPr");
        w.writeAttribute("id", QString::number(id));
        w.writeAttribute("name", QStringLiteral("Afbeelding %1").arg(id));
        w.writeStartElement("a:graphic");
        w.writeAttribute("xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main");
        w.writeStartElement("a:graphicData");
        w.writeAttribute("uri", "http://schemas.openxmlformats.org/drawingml/2006/picture");
        w.writeStartElement("pic:pic");
        w.writeAttribute("xmlns:pic", "http://schemas.openxmlformats.org/drawingml/2006/picture");
        w.writeStartElement("pic:nvPicPr");
        w.writeEmptyElement("pic:cNvPr");
        w.writeAttribute("id", QString::number(id));
        w.writeAttribute("name", QStringLiteral("beeld%1").arg(r.beeld + 1));
        w.writeEmptyElement("pic:cNvPicPr");
        w.writeEndElement();
        w.writeStartElement("pic:blipFill");
        w.writeEmptyElement("a:blip");
        // r.beeld counts from 0 and the ids from 1, so picture 0 is rIdB1. pakket() numbers the
        // relationships and the media parts in the same way; the three must change together. The
        // prefix r is declared on the root element there.
        w.writeAttribute("r:embed", QStringLiteral("rIdB%1").arg(r.beeld + 1));
        w.writeStartElement("a:stretch");
        w.writeEmptyElement("a:fillRect");
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement("pic:spPr");
        w.writeStartElement("a:xfrm");
        w.writeEmptyElement("a:off");
        w.writeAttribute("x", "0");
        w.writeAttribute("y", "0");
        w.writeEmptyElement("a:ext");
        w.writeAttribute("cx", cx);
        w.writeAttribute("cy", cy);
        w.writeEndElement();
        w.writeStartElement("a:prstGeom");
        w.writeAttribute("prst", "rect");
        w.writeEmptyElement("a:avLst");
        w.writeEndElement();
        w.writeEndElement(); // spPr
        w.writeEndElement(); // pic
        w.writeEndElement(); // graphicData
        w.writeEndElement(); // graphic
        w.writeEndElement(); // inline
        w.writeEndElement(); // drawing
        break;
    }
    }
    w.writeEndElement();
}

void tdocxschrijver::alinea(QXmlStreamWriter& w, const tdocalinea& a)
{
    w.writeStartElement("w:p");
    // As with w:rPr, the schema prescribes the order of the elements within w:pPr, and w:pPr
    // itself comes before the runs.
    w.writeStartElement("w:pPr");
    if (a.paginavoor)
        w.writeEmptyElement("w:pageBreakBefore");
    // A negative list index means that the paragraph is in no list. The index is raised by one
    // because numId 0 stands for "no numbering" in WordprocessingML; nummering() writes its w:num
    // elements with the same shift, so list 0 is numId 1.
    if (a.lijst >= 0) {
        w.writeStartElement("w:numPr");
        w.writeEmptyElement("w:ilvl");
        w.writeAttribute("w:val", QString::number(a.niveau));
        w.writeEmptyElement("w:numId");
        w.writeAttribute("w:val", QString::number(a.lijst + 1));
        w.writeEndElement();
    }
    if (a.achtergrond.isValid()) {
        w.writeEmptyElement("w:shd");
        w.writeAttribute("w:val", "clear");
        w.writeAttribute("w:color", "auto");
        w.writeAttribute("w:fill", hexkleur(a.achtergrond));
    }
    if (!a.tabs.empty()) {
        w.writeStartElement("w:tabs");
        for (const auto& [plek, soort] : a.tabs) {
            static const char* const soorten[] = {"left", "center", "right", "decimal"};
            w.writeEmptyElement("w:tab");
            w.writeAttribute("w:val", soorten[std::clamp(soort, 0, 3)]);
            w.writeAttribute("w:pos", twipstekst(plek));
        }
        w.writeEndElement();
    }
    w.writeEmptyElement("w:spacing");
    w.writeAttribute("w:before", twipstekst(a.voor));
    w.writeAttribute("w:after", twipstekst(a.na));
    // The line height is a percentage and w:line with the rule "auto" counts 240ths of a line: 100
    // gives 240 and 150 gives 360. At 0 or less the single spacing from stijlen() applies.
    if (a.regelhoogte > 0) {
        w.writeAttribute("w:line", QString::number(std::lround(a.regelhoogte * 240.0 / 100.0)));
        w.writeAttribute("w:lineRule", "auto");
    }
    w.writeEmptyElement("w:ind");
    w.writeAttribute("w:left", twipstekst(a.links));
    w.writeAttribute("w:right", twipstekst(a.rechts));
    // A list paragraph needs room for its number or bullet left of the text. Taking off 24 pixels
    // makes a first line of 0 into a hanging indent of 360 twips, the same as in the levels of
    // nummering(). The indents written here take precedence over those of the level.
    const double eerste = a.lijst >= 0 ? a.eerste - 24 : a.eerste;
    // The two attributes exclude each other and each takes a positive size, so a negative first
    // line is written as w:hanging with its sign turned: -24 pixels become 360.
    if (eerste < 0)
        w.writeAttribute("w:hanging", twipstekst(-eerste));
    else
        w.writeAttribute("w:firstLine", twipstekst(eerste));
    w.writeEmptyElement("w:jc");
    w.writeAttribute("w:val", a.uitlijning == Qt::AlignHCenter ? "center"
                              : a.uitlijning == Qt::AlignRight ? "right"
                              : a.uitlijning == Qt::AlignJustify ? "both"
                                                                 : "left");
    w.writeEndElement(); // pPr
    // Neighbouring runs with the same target share one w:hyperlink, so a link with a bold word in
    // it stays one link. The element is ended and a new one started only where the target changes;
    // an empty target means plain text.
    QString link;
    for (const tdocrun& r : a.runs) {
        if (r.link != link) {
            if (!link.isEmpty())
                w.writeEndElement();
            link = r.link;
            if (!link.isEmpty()) {
                // The push comes before the id is made, so the size of the list is the number of
                // this link: the first is rIdL1. The same address further on in the document gets
                // a new entry and id.
                links_.push_back(link);
                w.writeStartElement("w:hyperlink");
                w.writeAttribute("r:id", QStringLiteral("rIdL%1").arg(links_.size()));
            }
        }
        run(w, r);
    }
    // A link that runs to the end of the paragraph is still open here and must be ended before
    // w:p.
    if (!link.isEmpty())
        w.writeEndElement();
    w.writeEndElement();
}

void tdocxschrijver::celranden(QXmlStreamWriter& w, const tdocrand (&r)[4])
{
    // The order is that of the schema and also that of the array r: index 0 is the top, 1 the
    // left, 2 the bottom and 3 the right. tabel() builds its array by the same order.
    static const char* const zijden[4] = {"w:top", "w:left", "w:bottom", "w:right"};
    w.writeStartElement("w:tcBorders");
    for (int z = 0; z < 4; ++z) {
        w.writeEmptyElement(zijden[z]);
        // "nil" is written out, instead of leaving the side away, so that the cell states that it
        // has no border there.
        if (r[z].breedte <= 0) {
            w.writeAttribute("w:val", "nil");
            continue;
        }
        const char* stijl = "single";
        switch (r[z].stijl) {
        case QTextFrameFormat::BorderStyle_Dotted: stijl = "dotted"; break;
        case QTextFrameFormat::BorderStyle_Dashed: stijl = "dashed"; break;
        case QTextFrameFormat::BorderStyle_DotDash: stijl = "dotDash"; break;
        case QTextFrameFormat::BorderStyle_DotDotDash: stijl = "dotDotDash"; break;
        case QTextFrameFormat::BorderStyle_Double: stijl = "double"; break;
        default: break;
        }
        w.writeAttribute("w:val", stijl);
        // Eighths of a point.
        w.writeAttribute("w:sz", QString::number(std::clamp(int(std::lround(r[z].breedte * 6.0)), 2, 96)));
        w.writeAttribute("w:space", "0");
        w.writeAttribute("w:color", hexkleur(r[z].kleur));
    }
    w.writeEndElement();
}

void tdocxschrijver::tabel(QXmlStreamWriter& w, const tdoctabel& t)
{
    w.writeStartElement("w:tbl");
    w.writeStartElement("w:tblPr");
    // The sum of the columns is the width of the table. Together with the fixed layout below this
    // makes a word processor keep the widths of the model instead of fitting the columns to their
    // contents.
    const double totaal = std::accumulate(t.kolombreedtes.begin(), t.kolombreedtes.end(), 0.0);
    w.writeEmptyElement("w:tblW");
    w.writeAttribute("w:w", twipstekst(totaal));
    w.writeAttribute("w:type", "dxa");
    if (t.uitlijning != Qt::AlignLeft) {
        w.writeEmptyElement("w:jc");
        w.writeAttribute("w:val", t.uitlijning == Qt::AlignHCenter ? "center" : "right");
    }
    w.writeEmptyElement("w:tblLayout");
    w.writeAttribute("w:type", "fixed");
    w.writeStartElement("w:tblCellMar");
    // The model has one padding for the whole table, so the four sides get the same value.
    for (const char* z : {"w:top", "w:left", "w:bottom", "w:right"}) {
        w.writeEmptyElement(z);
        w.writeAttribute("w:w", twipstekst(t.opvulling));
        w.writeAttribute("w:type", "dxa");
    }
    w.writeEndElement();
    w.writeEndElement(); // tblPr
    w.writeStartElement("w:tblGrid");
    for (double b : t.kolombreedtes) {
        w.writeEmptyElement("w:gridCol");
        w.writeAttribute("w:w", twipstekst(b));
    }
    w.writeEndElement();
    for (int r = 0; r < t.rijen; ++r) {
        w.writeStartElement("w:tr");
        // The step of k is in the body, because a cell that spans columns moves on by its span.
        // The rows of t.cellen and t.kolombreedtes must have at least t.kolommen entries.
        for (int k = 0; k < t.kolommen;) {
            const tdoccel& c = t.cellen[size_t(r)][size_t(k)];
            // bron is the cell that holds the content and the spans, c the place in the grid. For
            // a cell that is not covered they are the same.
            const tdoccel& bron = c.bedekt ? t.cellen[size_t(c.bronrij)][size_t(c.bronkolom)] : c;
            // A merge downwards needs a cell in each row it covers, at its leftmost column; other
            // covered places are passed over. With a merge of 2 by 2 at row 0, column 0, row 0
            // writes one cell with span 2, and row 1 writes one more at k = 0, also with span 2.
            if (c.bedekt && (c.bronrij == r || k != c.bronkolom)) {
                ++k; // covered from the left: the merged cell spans it
                continue;
            }
            // Kept within the table in case a span reaches past the last column. The span must be
            // at least 1, or k would stand still below.
            const int span = std::min(bron.kolommen, t.kolommen - k);
            double breedte = 0;
            for (int j = k; j < k + span; ++j)
                breedte += t.kolombreedtes[size_t(j)];
            w.writeStartElement("w:tc");
            w.writeStartElement("w:tcPr");
            w.writeEmptyElement("w:tcW");
            w.writeAttribute("w:w", twipstekst(breedte));
            w.writeAttribute("w:type", "dxa");
            if (span > 1) {
                w.writeEmptyElement("w:gridSpan");
                w.writeAttribute("w:val", QString::number(span));
            }
            if (bron.rijen > 1) {
                // "restart" marks the top cell of the merge. The cells under it carry w:vMerge
                // without a value, which means that they continue the one above.
                w.writeEmptyElement("w:vMerge");
                if (!c.bedekt)
                    w.writeAttribute("w:val", "restart");
            }
            // Left edge from this place, right edge from the span's last column.
            tdocrand randen[4] = {c.randen[0], c.randen[1], c.randen[2],
                                  t.cellen[size_t(r)][size_t(k + span - 1)].randen[3]};
            celranden(w, randen);
            // Background and vertical alignment come from the origin, so that the continued cells
            // of a merge look the same as its top cell.
            if (bron.achtergrond.isValid()) {
                w.writeEmptyElement("w:shd");
                w.writeAttribute("w:val", "clear");
                w.writeAttribute("w:color", "auto");
                w.writeAttribute("w:fill", hexkleur(bron.achtergrond));
            }
            if (bron.verticaal != 0) {
                w.writeEmptyElement("w:vAlign");
                w.writeAttribute("w:val", bron.verticaal == 1 ? "center" : "bottom");
            }
            w.writeEndElement(); // tcPr
            // A continued cell has no content of its own. The empty list makes blokken() write the
            // single empty paragraph that a cell requires.
            if (c.bedekt)
                blokken(w, {});
            else
                blokken(w, c.inhoud);
            w.writeEndElement(); // tc
            k += span;
        }
        w.writeEndElement(); // tr
    }
    w.writeEndElement(); // tbl
}

void tdocxschrijver::blokken(QXmlStreamWriter& w, const std::vector<tdocblok>& b)
{
    // A block is a table when its pointer is set and a paragraph otherwise. Since tabel() comes
    // back here for its cells, tables within cells need no code of their own.
    for (const tdocblok& blok : b) {
        if (blok.tabel)
            tabel(w, *blok.tabel);
        else
            alinea(w, blok.alinea);
    }
    // A cell (and the body before the section) must end with a paragraph.
    if (b.empty() || b.back().tabel) {
        w.writeStartElement("w:p");
        w.writeEndElement();
    }
}

QByteArray tdocxschrijver::nummering() const
{
    QByteArray uit;
    QXmlStreamWriter w(&uit);
    beginwdeel(w, "w:numbering");
    // Each list of the model gets its own definition, so two numbered lists do not continue each
    // other's count. The definitions must all come before the w:num elements that refer to them,
    // hence the two loops.
    for (size_t i = 0; i < m_.lijsten.size(); ++i) {
        w.writeStartElement("w:abstractNum");
        w.writeAttribute("w:abstractNumId", QString::number(i));
        w.writeEmptyElement("w:multiLevelType");
        w.writeAttribute("w:val", "hybridMultilevel");
        // Nine levels is what WordprocessingML allows, ilvl 0 to 8. All get the kind of the list;
        // a paragraph picks one with the w:ilvl that alinea() writes.
        for (int l = 0; l < 9; ++l) {
            w.writeStartElement("w:lvl");
            w.writeAttribute("w:ilvl", QString::number(l));
            w.writeEmptyElement("w:start");
            w.writeAttribute("w:val", "1");
            // The first percent sign survives arg(), which only replaces %1: level 0 gives "%1."
            // and level 2 gives "%3.". The word processor puts the number of that level in its
            // place. The bullet kinds below overwrite this text.
            QString formaat = "decimal", tekst = QStringLiteral("%%1.").arg(l + 1);
            switch (m_.lijsten[i]) {
            case QTextListFormat::ListLowerAlpha: formaat = "lowerLetter"; break;
            case QTextListFormat::ListUpperAlpha: formaat = "upperLetter"; break;
            case QTextListFormat::ListLowerRoman: formaat = "lowerRoman"; break;
            case QTextListFormat::ListUpperRoman: formaat = "upperRoman"; break;
            case QTextListFormat::ListDecimal: break;
            case QTextListFormat::ListCircle: formaat = "bullet"; tekst = QChar(0x25E6); break;
            case QTextListFormat::ListSquare: formaat = "bullet"; tekst = QChar(0x25AA); break;
            default: formaat = "bullet"; tekst = QChar(0x2022); break;
            }
            w.writeEmptyElement("w:numFmt");
            w.writeAttribute("w:val", formaat);
            w.writeEmptyElement("w:lvlText");
            w.writeAttribute("w:val", tekst);
            w.writeEmptyElement("w:lvlJc");
            w.writeAttribute("w:val", "left");
            w.writeStartElement("w:pPr");
            w.writeEmptyElement("w:ind");
            // Each level lies 600 twips, or 40 pixels, further in than the one before: level 0 at
            // 600, level 1 at 1200.
            w.writeAttribute("w:left", QString::number((l + 1) * 600));
            w.writeAttribute("w:hanging", "360");
            w.writeEndElement();
            w.writeEndElement(); // lvl
        }
        w.writeEndElement(); // abstractNum
    }
    for (size_t i = 0; i < m_.lijsten.size(); ++i) {
        w.writeStartElement("w:num");
        w.writeAttribute("w:numId", QString::number(i + 1));
        w.writeEmptyElement("w:abstractNumId");
        w.writeAttribute("w:val", QString::number(i));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return uit;
}

QByteArray tdocxschrijver::stijlen() const
{
    QByteArray uit;
    QXmlStreamWriter w(&uit);
    beginwdeel(w, "w:styles");
    w.writeStartElement("w:docDefaults");
    w.writeStartElement("w:rPrDefault");
    w.writeStartElement("w:rPr");
    // Runs without a family of their own depend on this default, so it may not be empty.
    const QString familie = m_.standaardfamilie.isEmpty() ? QStringLiteral("Arial") : m_.standaardfamilie;
    w.writeEmptyElement("w:rFonts");
    for (const char* a : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"})
        w.writeAttribute(a, familie);
    w.writeEmptyElement("w:sz");
    // Again in half points: 11 points are written as 22.
    w.writeAttribute("w:val", QString::number(std::lround(m_.standaardpunten * 2)));
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement("w:pPrDefault");
    w.writeStartElement("w:pPr");
    w.writeEmptyElement("w:spacing");
    // No space after and single line spacing are stated here so that paragraphs do not take a word
    // processor's own defaults.
    w.writeAttribute("w:after", "0");
    w.writeAttribute("w:line", "240");
    w.writeAttribute("w:lineRule", "auto");
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement(); // docDefaults
    w.writeStartElement("w:style");
    w.writeAttribute("w:type", "paragraph");
    w.writeAttribute("w:default", "1");
    // An empty style on purpose of the defaults: as the default paragraph style it adds nothing,
    // and the values of w:docDefaults come through unchanged.
    w.writeAttribute("w:styleId", "Normal");
    w.writeEmptyElement("w:name");
    w.writeAttribute("w:val", "Normal");
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return uit;
}

std::vector<tpakketdeel> tdocxschrijver::pakket()
{
    QByteArray document;
    {
        QXmlStreamWriter w(&document);
        beginwdeel(w, "w:document");
        w.writeAttribute("xmlns:r", rns);
        w.writeAttribute("xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
        w.writeStartElement("w:body");
        // Must run before the relationships are written: this call fills links_, from which the
        // hyperlink relationships are made.
        blokken(w, m_.blokken);
        w.writeStartElement("w:sectPr");
        w.writeEmptyElement("w:pgSz");
        // In twips: 210 by 297 mm, A4 upright. The margins of 1134 are 2 cm, which leaves 9638
        // twips, about 642 pixels, for the text.
        w.writeAttribute("w:w", "11906");
        w.writeAttribute("w:h", "16838");
        w.writeEmptyElement("w:pgMar");
        for (const char* z : {"w:top", "w:right", "w:bottom", "w:left"})
            w.writeAttribute(z, "1134");
        w.writeAttribute("w:header", "709");
        w.writeAttribute("w:footer", "709");
        w.writeAttribute("w:gutter", "0");
        w.writeEndElement();
        w.writeEndElement(); // body
        w.writeEndElement(); // document
        w.writeEndDocument();
    }

    QByteArray rels;
    {
        QXmlStreamWriter w(&rels);
        w.writeStartDocument("1.0", true);
        w.writeStartElement("Relationships");
        w.writeAttribute("xmlns", relns);
        // Targets inside the package are relative to the folder word/, so "styles.xml" is the part
        // word/styles.xml. A hyperlink points out of the package and has to be marked External, or
        // it would be looked up as a part.
        auto relatie = [&](const QString& id, const char* soort, const QString& doel, bool extern_) {
            w.writeEmptyElement("Relationship");
            w.writeAttribute("Id", id);
            w.writeAttribute("Type", QString::fromLatin1(reltype) + QLatin1String(soort));
            w.writeAttribute("Target", doel);
            if (extern_)
                w.writeAttribute("TargetMode", "External");
        };
        relatie("rIdS", "styles", "styles.xml", false);
        relatie("rIdI", "settings", "settings.xml", false);
        // The same condition decides further down whether the numbering part is added; a
        // relationship to a part that is not there makes the package invalid.
        if (!m_.lijsten.empty())
            relatie("rIdN", "numbering", "numbering.xml", false);
        // The names must equal those of the media parts at the end of this method, and the
        // extensions must be among the Default entries of the content types: picture 0 as PNG is
        // media/beeld1.png.
        for (size_t i = 0; i < m_.beelden.size(); ++i)
            relatie(QStringLiteral("rIdB%1").arg(i + 1), "image",
                    QStringLiteral("media/beeld%1.%2").arg(i + 1).arg(m_.beelden[i].jpeg ? "jpeg" : "png"), false);
        for (size_t i = 0; i < links_.size(); ++i)
            relatie(QStringLiteral("rIdL%1").arg(i + 1), "hyperlink", links_[i], true);
        w.writeEndElement();
        w.writeEndDocument();
    }

    const QByteArray soorten =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"png\" ContentType=\"image/png\"/>"
        "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "<Override PartName=\"/word/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
        "<Override PartName=\"/word/settings.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
        "<Override PartName=\"/word/numbering.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\"/>"
        "</Types>";
    const QByteArray hoofdrels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/></Relationships>";

    std::vector<tpakketdeel> delen;
    delen.push_back({"[Content_Types].xml", soorten});
    delen.push_back({"_rels/.rels", hoofdrels});
    delen.push_back({"word/document.xml", document});
    delen.push_back({"word/_rels/document.xml.rels", rels});
    delen.push_back({"word/styles.xml", stijlen()});
    // A tab without a stop of its own moves on by half an inch, as on paper.
    delen.push_back({"word/settings.xml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                     "<w:defaultTabStop w:val=\"720\"/></w:settings>"});
    if (!m_.lijsten.empty())
        delen.push_back({"word/numbering.xml", nummering()});
    for (size_t i = 0; i < m_.beelden.size(); ++i)
        delen.push_back({QStringLiteral("word/media/beeld%1.%2").arg(i + 1).arg(m_.beelden[i].jpeg ? "jpeg" : "png"),
                         m_.beelden[i].data});
    return delen;
}

} // namespace

// The model is held in a local variable because the writer keeps only a reference to it. All parts
// are built in memory before schrijfzippakket() is called, whose result and message are passed on.
bool schrijfdocx(const QTextDocument& doc, const QString& pad, QString& fout)
{
    const tdocmodel m = leesdocumentmodel(doc);
    tdocxschrijver s(m);
    return schrijfzippakket(pad, s.pakket(), fout);
}
