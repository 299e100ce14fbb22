// OpenDocument text: the parts of an .odt package, written from the
// document model. Qt's own ODF writer gives every cell of a table the same
// border, so the frame, grid and line records of our tables need this one.
#include <QFont>
#include <QHash>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "output/docxschrijver.h"
#include "output/documentmodel.h"
#include "output/zippakket.h"

namespace {

// Model lengths count 96 pixels to the inch, so 96 pixels become "2.540cm". QString::number writes
// a decimal point whatever the locale, as the XML needs.
QString cm(double pixels) { return QString::number(pixels * 2.54 / 96.0, 'f', 3) + QLatin1String("cm"); }
// On the same scale a pixel is three quarters of a point: 2 pixels give "1.50pt".
QString punt(double pixels) { return QString::number(pixels * 0.75, 'f', 2) + QLatin1String("pt"); }

// Builds one border value from width, line kind and colour: a solid black edge of 1 pixel becomes
// "0.75pt solid #000000". A width of zero or less gives "none", whatever style and colour say.
QString randtekst(const tdocrand& r)
{
    if (r.breedte <= 0)
        return QStringLiteral("none");
    const char* stijl = "solid";
    // The three broken styles fall together as "dashed". A style without a case keeps "solid", so
    // an edge that has a width still shows.
    switch (r.stijl) {
    case QTextFrameFormat::BorderStyle_Dotted: stijl = "dotted"; break;
    case QTextFrameFormat::BorderStyle_Dashed:
    case QTextFrameFormat::BorderStyle_DotDash:
    case QTextFrameFormat::BorderStyle_DotDotDash: stijl = "dashed"; break;
    case QTextFrameFormat::BorderStyle_Double: stijl = "double"; break;
    default: break;
    }
    return punt(r.breedte) + u' ' + QLatin1String(stijl) + u' ' + r.kleur.name(QColor::HexRgb);
}

// The properties element of one automatic style: its attributes and, for
// paragraphs, the tab stops inside it.
class teigenschappen {
public:
    explicit teigenschappen(const char* element) : element_(element) {}
    // Appends without looking for an earlier entry of the same name. A caller must set an
    // attribute once at most, since XML forbids it twice in one tag.
    void zet(const char* naam, const QString& waarde) { attributen_.push_back({naam, waarde}); }
    void zettab(const QString& plek, const char* soort) { tabs_.push_back({plek, soort}); }
    bool leeg() const { return attributen_.empty() && tabs_.empty(); }
    // What makes two styles equal for tstijlen: element, attributes and tabs in the order they
    // were added, as in "style:text-properties|fo:font-weight=bold". The same attributes in
    // another order give another key and so a second style; keep the order in the callers fixed.
    QString sleutel() const
    {
        QString uit = QLatin1String(element_);
        for (const auto& [n, w] : attributen_)
            uit += u'|' + QLatin1String(n) + u'=' + w;
        for (const auto& [p, t] : tabs_)
            uit += QLatin1String("|tab=") + p + u'/' + QLatin1String(t);
        return uit;
    }
    // QXmlStreamWriter takes attributes only for the tag just started, so they must all go out
    // before the tab stops open a child element.
    void schrijf(QXmlStreamWriter& w) const
    {
        w.writeStartElement(element_);
        for (const auto& [n, v] : attributen_)
            w.writeAttribute(n, v);
        if (!tabs_.empty()) {
            w.writeStartElement("style:tab-stops");
            for (const auto& [p, t] : tabs_) {
                w.writeEmptyElement("style:tab-stop");
                w.writeAttribute("style:position", p);
                w.writeAttribute("style:type", t);
                // A "char" stop lines text up on a given character, here the comma, so that 1,5
                // and 12,25 stand with their commas under each other.
                if (QLatin1String(t) == QLatin1String("char"))
                    w.writeAttribute("style:char", ",");
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }

private:
    // Names are kept as bare pointers, here and in both lists below. They must outlive this object
    // and the copies tstijlen stores, which string literals do.
    const char* element_;
    std::vector<std::pair<const char*, QString>> attributen_;
    std::vector<std::pair<QString, const char*>> tabs_;
};

// Automatic styles, one per distinct set of properties.
class tstijlen {
public:
    // Gives the name of the style with these properties and makes the style at first sight. The
    // prefix is no part of the key: a second table of equal width and alignment gets the name made
    // for the first one, its "Tabel1S" included.
    QString naam(const char* familie, const QString& voorvoegsel, const teigenschappen& e)
    {
        const QString sleutel = QLatin1String(familie) + u'#' + e.sleutel();
        auto it = namen_.find(sleutel);
        if (it != namen_.end())
            return it.value();
        // One counter serves all families, so names can run P1, T2, P3. It follows the size of the
        // list, which only grows, so no number comes back.
        const QString n = voorvoegsel + QString::number(volgorde_.size() + 1);
        namen_.insert(sleutel, n);
        volgorde_.push_back({n, familie, e});
        return n;
    }
    struct tstijl {
        QString naam;
        const char* familie;
        teigenschappen eigenschappen;
    };
    const std::vector<tstijl>& alle() const { return volgorde_; }

private:
    QHash<QString, QString> namen_;
    // The same styles in order of first use, the order in which schrijfstijlen writes them; the
    // hash keeps none. naam adds to both containers together.
    std::vector<tstijl> volgorde_;
};

// Turns one document model into the parts of the package. blokken hands each block to alinea or
// tabel, and tabel calls blokken again for the content of a cell, so tables can nest. On the way
// both ask stijlen_ for style names, which is how the styles get collected.
class todtschrijver {
public:
    explicit todtschrijver(const tdocmodel& m) : m_(m) {}
    std::vector<tpakketdeel> pakket();

private:
    void blokken(QXmlStreamWriter& w, const std::vector<tdocblok>& b);
    void alinea(QXmlStreamWriter& w, const tdocalinea& a);
    void tabel(QXmlStreamWriter& w, const tdoctabel& t);
    QString alineastijl(const tdocalinea& a);
    QString tekststijl(const QTextCharFormat& f);
    void schrijfstijlen(QXmlStreamWriter& w) const;
    void lichaam(QXmlStreamWriter& w);
    void lijststijlen(QXmlStreamWriter& w) const;

    // A reference, not a copy: the model must live as long as the writer.
    const tdocmodel& m_;
    tstijlen stijlen_;
    // Number the names of tables and pictures; lichaam sets them back at the start of each pass.
    int tabellen_ = 0, tekeningen_ = 0;
    // One flag for each list of the model, true once a part of that list has been written.
    std::vector<bool> lijstbegonnen_;
};

QString todtschrijver::alineastijl(const tdocalinea& a)
{
    teigenschappen p("style:paragraph-properties");
    p.zet("fo:text-align", a.uitlijning == Qt::AlignHCenter ? "center"
                           : a.uitlijning == Qt::AlignRight ? "end"
                           : a.uitlijning == Qt::AlignJustify ? "justify"
                                                              : "start");
    // A paragraph in a list gets no left margin or indent here. The list levels of lijststijlen
    // set both, and values in the paragraph style would override them.
    if (a.lijst < 0) {
        p.zet("fo:margin-left", cm(a.links));
        p.zet("fo:text-indent", cm(a.eerste));
    }
    p.zet("fo:margin-right", cm(a.rechts));
    p.zet("fo:margin-top", cm(a.voor));
    p.zet("fo:margin-bottom", cm(a.na));
    // A percentage, rounded to a whole number: 114.6 becomes "115%". Zero or less writes nothing
    // and leaves the height to the default.
    if (a.regelhoogte > 0)
        p.zet("fo:line-height", QString::number(std::lround(a.regelhoogte)) + u'%');
    if (a.paginavoor)
        p.zet("fo:break-before", "page");
    if (a.achtergrond.isValid())
        p.zet("fo:background-color", a.achtergrond.name(QColor::HexRgb));
    for (const auto& [plek, soort] : a.tabs) {
        static const char* const soorten[] = {"left", "center", "right", "char"};
        // The clamp keeps the index inside the table: -1 counts as "left", 7 as "char".
        p.zettab(cm(plek), soorten[std::clamp(soort, 0, 3)]);
    }
    return stijlen_.naam("paragraph", "P", p);
}

// Sets just what the format states, so that the rest comes from the default style. If nothing is
// set the name is empty, and alinea then writes the text without a span.
QString todtschrijver::tekststijl(const QTextCharFormat& f)
{
    teigenschappen p("style:text-properties");
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        p.zet("fo:font-family", families.first());
    // A font sized in pixels has no point size, so it is converted: 16 pixels become 12 points.
    // Without either size the default size holds.
    double punten = f.fontPointSize();
    if (punten <= 0 && f.hasProperty(QTextFormat::FontPixelSize))
        punten = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
    if (punten > 0)
        p.zet("fo:font-size", QString::number(punten) + QLatin1String("pt"));
    if (f.fontWeight() >= QFont::DemiBold)
        p.zet("fo:font-weight", "bold");
    if (f.fontItalic())
        p.zet("fo:font-style", "italic");
    if (f.fontUnderline()) {
        p.zet("style:text-underline-style", "solid");
        p.zet("style:text-underline-width", "auto");
        p.zet("style:text-underline-color", "font-color");
    }
    if (f.fontStrikeOut())
        p.zet("style:text-line-through-style", "solid");
    // Qt gives an unset brush the style NoBrush with black as its colour. Without this test, text
    // with no colour of its own would be fixed to black; the background below needs the same test.
    if (f.foreground().style() != Qt::NoBrush)
        p.zet("fo:color", f.foreground().color().name(QColor::HexRgb));
    if (f.background().style() != Qt::NoBrush)
        p.zet("fo:background-color", f.background().color().name(QColor::HexRgb));
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        p.zet("style:text-position", "sub 58%");
    else if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        p.zet("style:text-position", "super 58%");
    if (p.leeg())
        return {};
    return stijlen_.naam("text", "T", p);
}

// Writes one paragraph. The nesting is fixed: text:p, then text:a for a link, then text:span for
// the format. writeEndElement closes whatever was opened last, so the closing must run in the
// reverse order.
void todtschrijver::alinea(QXmlStreamWriter& w, const tdocalinea& a)
{
    w.writeStartElement("text:p");
    w.writeAttribute("text:style-name", alineastijl(a));
    QString link;
    bool span = false;
    auto sluitspan = [&] {
        if (span)
            w.writeEndElement();
        span = false;
    };
    for (const tdocrun& r : a.runs) {
        // Neighbouring runs with the same target share one text:a. When the target changes, the
        // old link closes before the new one opens; an empty target means no link.
        if (r.link != link) {
            sluitspan();
            if (!link.isEmpty())
                w.writeEndElement();
            link = r.link;
            if (!link.isEmpty()) {
                w.writeStartElement("text:a");
                w.writeAttribute("xlink:type", "simple");
                w.writeAttribute("xlink:href", link);
            }
        }
        switch (r.s) {
        case tdocrun::tekstrun: {
            const QString stijl = tekststijl(r.opmaak);
            if (!stijl.isEmpty()) {
                w.writeStartElement("text:span");
                w.writeAttribute("text:style-name", stijl);
                span = true;
            }
            // Runs of blanks keep their width.
            QString gewoon;
            // XML readers of OpenDocument fold several blanks into one, so blanks are only counted
            // here and written when another character or the end of the run comes. For "a", three
            // blanks and "b" that gives "a", one real blank, text:s with a count of 2, and then
            // "b".
            int blanco = 0;
            auto schrijfblanco = [&] {
                // Without blanks waiting nothing is written, so that gewoon grows into one piece
                // of text instead of going out letter by letter.
                if (blanco == 0)
                    return;
                w.writeCharacters(gewoon);
                gewoon.clear();
                w.writeCharacters(QStringLiteral(" "));
                if (blanco > 1) {
                    w.writeEmptyElement("text:s");
                    w.writeAttribute("text:c", QString::number(blanco - 1));
                }
                blanco = 0;
            };
            for (QChar c : r.tekst) {
                if (c == u' ') {
                    ++blanco;
                    continue;
                }
                schrijfblanco();
                gewoon += c;
            }
            schrijfblanco();
            // What came after the last blank is still waiting in gewoon.
            w.writeCharacters(gewoon);
            sluitspan();
            break;
        }
        case tdocrun::tabrun: w.writeEmptyElement("text:tab"); break;
        case tdocrun::regelrun: w.writeEmptyElement("text:line-break"); break;
        case tdocrun::beeldrun:
            w.writeStartElement("draw:frame");
            w.writeAttribute("draw:name", QStringLiteral("Afbeelding%1").arg(++tekeningen_));
            w.writeAttribute("text:anchor-type", "as-char");
            // A picture without a size still gets one pixel, "0.026cm", rather than a frame of
            // zero.
            w.writeAttribute("svg:width", cm(std::max(1.0, r.breedte)));
            w.writeAttribute("svg:height", cm(std::max(1.0, r.hoogte)));
            w.writeEmptyElement("draw:image");
            // The model counts pictures from 0, the file names from 1: picture 0 as a PNG is
            // "Pictures/beeld1.png". pakket builds the same name for the manifest and for the part
            // itself; all three must agree or the picture is not found.
            w.writeAttribute("xlink:href", QStringLiteral("Pictures/beeld%1.%2")
                                               .arg(r.beeld + 1)
                                               .arg(m_.beelden[size_t(r.beeld)].jpeg ? "jpg" : "png"));
            w.writeAttribute("xlink:type", "simple");
            w.writeAttribute("xlink:show", "embed");
            w.writeAttribute("xlink:actuate", "onLoad");
            w.writeEndElement();
            break;
        }
    }
    sluitspan();
    if (!link.isEmpty())
        w.writeEndElement();
    w.writeEndElement();
}

// Writes the table with a cell element for each place of the grid. cellen must hold rijen rows of
// kolommen places, including the places that a span covers.
void todtschrijver::tabel(QXmlStreamWriter& w, const tdoctabel& t)
{
    // Taken before the cells are written and kept in a local, because a table inside a cell moves
    // tabellen_ on.
    const int n = ++tabellen_;
    const QString naam = QStringLiteral("Tabel%1").arg(n);
    const double totaal = std::accumulate(t.kolombreedtes.begin(), t.kolombreedtes.end(), 0.0);
    teigenschappen tp("style:table-properties");
    tp.zet("style:width", cm(totaal));
    tp.zet("table:align", t.uitlijning == Qt::AlignHCenter ? "center" : t.uitlijning == Qt::AlignRight ? "right" : "left");
    tp.zet("table:border-model", "collapsing");
    const QString tabelstijl = stijlen_.naam("table", naam + QLatin1String("S"), tp);
    w.writeStartElement("table:table");
    w.writeAttribute("table:name", naam);
    w.writeAttribute("table:style-name", tabelstijl);
    for (double b : t.kolombreedtes) {
        teigenschappen kp("style:table-column-properties");
        kp.zet("style:column-width", cm(b));
        w.writeEmptyElement("table:table-column");
        // Columns of equal width share one style.
        w.writeAttribute("table:style-name", stijlen_.naam("table-column", "K", kp));
    }
    for (int r = 0; r < t.rijen; ++r) {
        w.writeStartElement("table:table-row");
        for (int k = 0; k < t.kolommen; ++k) {
            const tdoccel& c = t.cellen[size_t(r)][size_t(k)];
            // A place under a span still needs its element; without it the cells after it in the
            // row would move to the left.
            if (c.bedekt) {
                w.writeEmptyElement("table:covered-table-cell");
                continue;
            }
            // Spans are cut off at the edge of the table: in a table of 3 columns a cell at k = 2
            // that asks for 2 gets 1. This also keeps the two lookups below inside cellen.
            const int span = std::min(c.kolommen, t.kolommen - k);
            const int rijen = std::min(c.rijen, t.rijen - r);
            // Each edge from the places along it.
            const tdocrand& onder = t.cellen[size_t(r + rijen - 1)][size_t(k)].randen[2];
            // randen runs top, left, bottom, right. A merged cell takes its bottom edge from its
            // last row and its right edge from its last column: a cell at row 0 over 2 rows reads
            // its bottom edge at row 1. With a span of 1 that is the cell itself.
            const tdocrand& rechts = t.cellen[size_t(r)][size_t(k + span - 1)].randen[3];
            teigenschappen cp("style:table-cell-properties");
            cp.zet("fo:padding", cm(t.opvulling));
            cp.zet("fo:border-top", randtekst(c.randen[0]));
            cp.zet("fo:border-left", randtekst(c.randen[1]));
            cp.zet("fo:border-bottom", randtekst(onder));
            cp.zet("fo:border-right", randtekst(rechts));
            if (c.achtergrond.isValid())
                cp.zet("fo:background-color", c.achtergrond.name(QColor::HexRgb));
            if (c.verticaal != 0)
                cp.zet("style:vertical-align", c.verticaal == 1 ? "middle" : "bottom");
            w.writeStartElement("table:table-cell");
            w.writeAttribute("table:style-name", stijlen_.naam("table-cell", "C", cp));
            w.writeAttribute("office:value-type", "string");
            if (span > 1)
                w.writeAttribute("table:number-columns-spanned", QString::number(span));
            if (rijen > 1)
                w.writeAttribute("table:number-rows-spanned", QString::number(rijen));
            blokken(w, c.inhoud);
            // An empty cell, or one that ends in a table, gets an empty paragraph at the end,
            // which leaves a place for text after an inner table.
            if (c.inhoud.empty() || c.inhoud.back().tabel) {
                w.writeEmptyElement("text:p");
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
}

// Writes blocks in order, for the body and for cells. There is no step in the loop header because
// a list takes several blocks at once and moves i itself.
void todtschrijver::blokken(QXmlStreamWriter& w, const std::vector<tdocblok>& b)
{
    for (size_t i = 0; i < b.size();) {
        const tdocblok& blok = b[i];
        if (blok.tabel) {
            tabel(w, *blok.tabel);
            ++i;
            continue;
        }
        const int lijst = blok.alinea.lijst;
        if (lijst < 0) {
            alinea(w, blok.alinea);
            ++i;
            continue;
        }
        // The paragraphs of one list that follow each other, one list element;
        // a list that went on elsewhere continues its numbering.
        const int niveau = blok.alinea.niveau;
        w.writeStartElement("text:list");
        w.writeAttribute("text:style-name", QStringLiteral("L%1").arg(lijst + 1));
        // lijst indexes both the flags and the "L" styles, so it must be below the number of lists
        // in the model. The first part of a list goes without the attribute and starts its own
        // numbering.
        if (lijstbegonnen_[size_t(lijst)])
            w.writeAttribute("text:continue-numbering", "true");
        lijstbegonnen_[size_t(lijst)] = true;
        // A change of level also ends the run, and the next round opens a new text:list that
        // continues the same list. The first block meets the condition by its own values, so i
        // moves on at least once.
        for (; i < b.size() && !b[i].tabel && b[i].alinea.lijst == lijst && b[i].alinea.niveau == niveau; ++i) {
            w.writeStartElement("text:list-item");
            // Deeper levels are lists inside the item.
            for (int l = 0; l < niveau; ++l) {
                w.writeStartElement("text:list");
                w.writeStartElement("text:list-item");
            }
            alinea(w, b[i].alinea);
            for (int l = 0; l < niveau; ++l) {
                w.writeEndElement();
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
}

// Writes one style for each list of the model, named L1, L2 and so on by position, the names
// blokken refers to. Each has ten levels, all with the same bullet or number format.
void todtschrijver::lijststijlen(QXmlStreamWriter& w) const
{
    for (size_t i = 0; i < m_.lijsten.size(); ++i) {
        w.writeStartElement("text:list-style");
        w.writeAttribute("style:name", QStringLiteral("L%1").arg(i + 1));
        for (int l = 1; l <= 10; ++l) {
            const int stijl = m_.lijsten[i];
            // A list style of 0 counts as a disc. Whatever is neither a bullet nor one of the
            // letter or Roman formats below is numbered "1".
            const bool opsomming = stijl == QTextListFormat::ListDisc || stijl == QTextListFormat::ListCircle ||
                                   stijl == QTextListFormat::ListSquare || stijl == 0;
            if (opsomming) {
                w.writeStartElement("text:list-level-style-bullet");
                w.writeAttribute("text:level", QString::number(l));
                w.writeAttribute("text:bullet-char", QString(QChar(stijl == QTextListFormat::ListCircle   ? 0x25E6
                                                                   : stijl == QTextListFormat::ListSquare ? 0x25AA
                                                                                                          : 0x2022)));
            } else {
                w.writeStartElement("text:list-level-style-number");
                w.writeAttribute("text:level", QString::number(l));
                w.writeAttribute("style:num-suffix", ".");
                w.writeAttribute("style:num-format", stijl == QTextListFormat::ListLowerAlpha   ? "a"
                                                     : stijl == QTextListFormat::ListUpperAlpha ? "A"
                                                     : stijl == QTextListFormat::ListLowerRoman ? "i"
                                                     : stijl == QTextListFormat::ListUpperRoman ? "I"
                                                                                                : "1");
            }
            w.writeStartElement("style:list-level-properties");
            w.writeAttribute("text:list-level-position-and-space-mode", "label-alignment");
            w.writeEmptyElement("style:list-level-label-alignment");
            w.writeAttribute("text:label-followed-by", "listtab");
            // The tab stop after the label and the left margin are the same, so the first line
            // starts where the wrapped lines do. At level 1 the text stands at 40 pixels, 1.058cm,
            // and the label 24 pixels before it, at 16.
            w.writeAttribute("text:list-tab-stop-position", cm(l * 40.0));
            w.writeAttribute("fo:text-indent", cm(-24));
            w.writeAttribute("fo:margin-left", cm(l * 40.0));
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeEndElement();
    }
}

// Writes the styles collected so far, so a body pass must have gone before.
void todtschrijver::schrijfstijlen(QXmlStreamWriter& w) const
{
    for (const tstijlen::tstijl& s : stijlen_.alle()) {
        w.writeStartElement("style:style");
        w.writeAttribute("style:name", s.naam);
        w.writeAttribute("style:family", s.familie);
        s.eigenschappen.schrijf(w);
        w.writeEndElement();
    }
}

void todtschrijver::lichaam(QXmlStreamWriter& w)
{
    // Both passes must start from the same state. Without this reset the second would number
    // tables and pictures on from the first, and mark the first part of each list as a
    // continuation.
    tabellen_ = tekeningen_ = 0;
    lijstbegonnen_.assign(m_.lijsten.size(), false);
    w.writeStartElement("office:body");
    w.writeStartElement("office:text");
    blokken(w, m_.blokken);
    w.writeEndElement();
    w.writeEndElement();
}

// Builds the XML parts in memory and returns them with the picture data, in package order.
std::vector<tpakketdeel> todtschrijver::pakket()
{
    const char* const namen[][2] = {
        {"xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
        {"xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
        {"xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
        {"xmlns:table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
        {"xmlns:draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
        {"xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
        {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
        {"xmlns:svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
    };
    // The root of the content and of the styles, with every name space.
    const auto begin = [&namen](QXmlStreamWriter& w, const char* wortel) {
        w.writeStartDocument("1.0");
        w.writeStartElement(wortel);
        for (const auto& n : namen)
            w.writeAttribute(n[0], n[1]);
        w.writeAttribute("office:version", "1.2");
    };
    // A first pass over the body names every style the content needs.
    {
        // The styles stand before the body in content.xml, but their names arise while the body is
        // written. The output of this pass is thrown away; what stays is stijlen_, where the
        // second pass finds the same properties under the same names.
        QByteArray proef;
        QXmlStreamWriter w(&proef);
        lichaam(w);
    }
    QByteArray inhoud;
    {
        QXmlStreamWriter w(&inhoud);
        begin(w, "office:document-content");
        w.writeStartElement("office:automatic-styles");
        schrijfstijlen(w);
        lijststijlen(w);
        w.writeEndElement();
        lichaam(w);
        w.writeEndElement();
        w.writeEndDocument();
    }

    QByteArray stijlen;
    {
        QXmlStreamWriter w(&stijlen);
        begin(w, "office:document-styles");
        w.writeStartElement("office:styles");
        // The base for text and paragraphs whose own style leaves something out, such as a run for
        // which tekststijl gave no name.
        w.writeStartElement("style:default-style");
        w.writeAttribute("style:family", "paragraph");
        // A tab without a stop of its own moves on by half an inch, as on paper.
        w.writeEmptyElement("style:paragraph-properties");
        w.writeAttribute("style:tab-stop-distance", "1.27cm");
        w.writeEmptyElement("style:text-properties");
        w.writeAttribute("fo:font-family", m_.standaardfamilie.isEmpty() ? QStringLiteral("Arial") : m_.standaardfamilie);
        w.writeAttribute("fo:font-size", QString::number(m_.standaardpunten) + QLatin1String("pt"));
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement("office:automatic-styles");
        // A4 upright with margins of 2 cm. The master page below refers to this layout by its
        // name, pm1.
        w.writeStartElement("style:page-layout");
        w.writeAttribute("style:name", "pm1");
        w.writeEmptyElement("style:page-layout-properties");
        w.writeAttribute("fo:page-width", "21cm");
        w.writeAttribute("fo:page-height", "29.7cm");
        for (const char* m : {"fo:margin-top", "fo:margin-bottom", "fo:margin-left", "fo:margin-right"})
            w.writeAttribute(m, "2cm");
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement("office:master-styles");
        w.writeEmptyElement("style:master-page");
        w.writeAttribute("style:name", "Standard");
        w.writeAttribute("style:page-layout-name", "pm1");
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndDocument();
    }

    QByteArray manifest;
    {
        QXmlStreamWriter w(&manifest);
        w.writeStartDocument("1.0");
        w.writeStartElement("manifest:manifest");
        w.writeAttribute("xmlns:manifest", "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
        w.writeAttribute("manifest:version", "1.2");
        auto deel = [&](const QString& pad, const QString& soort) {
            w.writeEmptyElement("manifest:file-entry");
            w.writeAttribute("manifest:full-path", pad);
            w.writeAttribute("manifest:media-type", soort);
        };
        // The entry "/" stands for the package as a whole; its type must equal the content of the
        // mimetype part.
        deel("/", "application/vnd.oasis.opendocument.text");
        deel("content.xml", "text/xml");
        deel("styles.xml", "text/xml");
        for (size_t i = 0; i < m_.beelden.size(); ++i)
            deel(QStringLiteral("Pictures/beeld%1.%2").arg(i + 1).arg(m_.beelden[i].jpeg ? "jpg" : "png"),
                 m_.beelden[i].jpeg ? "image/jpeg" : "image/png");
        w.writeEndElement();
        w.writeEndDocument();
    }

    std::vector<tpakketdeel> delen;
    // OpenDocument wants mimetype as the first entry of the zip, stored without compression, so
    // that programs can tell the type from the first bytes. Keep it at the head of the list.
    delen.push_back({"mimetype", "application/vnd.oasis.opendocument.text", true});
    delen.push_back({"META-INF/manifest.xml", manifest});
    delen.push_back({"content.xml", inhoud});
    delen.push_back({"styles.xml", stijlen});
    for (size_t i = 0; i < m_.beelden.size(); ++i)
        delen.push_back({QStringLiteral("Pictures/beeld%1.%2").arg(i + 1).arg(m_.beelden[i].jpeg ? "jpg" : "png"),
                         m_.beelden[i].data});
    return delen;
}

} // namespace

// Reads the model, builds all parts and leaves the writing to schrijfzippakket, whose result and
// error text go back to the caller.
bool schrijfodt(const QTextDocument& doc, const QString& pad, QString& fout)
{
    const tdocmodel m = leesdocumentmodel(doc);
    // The writer refers to m, so m has to be declared before it and stay in place until pakket is
    // done.
    todtschrijver s(m);
    return schrijfzippakket(pad, s.pakket(), fout);
}
