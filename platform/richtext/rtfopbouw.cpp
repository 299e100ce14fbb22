// The reader's model into a QTextDocument. Tables get one grid of columns
// from the cell edges of all their rows, so that a cell that is wider than
// the ones above it spans their columns.
#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/richtext/celranden.h"
#include "platform/richtext/rtfmodel.h"

namespace {

constexpr double maxbeeldpixels = 20000;

// Sets only what differs from plain text, so that the document's own font and colours apply
// wherever the model leaves a field empty or invalid.
QTextCharFormat tekenformaat(const trtftekenopmaak& o)
{
    QTextCharFormat f;
    if (!o.familie.isEmpty())
        f.setFontFamilies({o.familie});
    // The size comes in half points: 24 becomes 12 pt, 21 becomes 10.5 pt.
    f.setFontPointSize(o.halvepunten / 2.0);
    if (o.vet)
        f.setFontWeight(QFont::Bold);
    if (o.schuin)
        f.setFontItalic(true);
    if (o.onderstreept)
        f.setFontUnderline(true);
    if (o.doorgehaald)
        f.setFontStrikeOut(true);
    if (o.positie < 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else if (o.positie > 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (o.voorgrond.isValid())
        f.setForeground(o.voorgrond);
    if (o.achtergrond.isValid())
        f.setBackground(o.achtergrond);
    if (!o.link.isEmpty()) {
        f.setAnchor(true);
        f.setAnchorHref(o.link);
    }
    return f;
}

// `inspringen`: the document's width of one list level, in pixels.
QTextBlockFormat blokformaat(const trtfalineaopmaak& a, double inspringen)
{
    QTextBlockFormat f;
    static constexpr Qt::Alignment uitlijningen[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                                     Qt::AlignJustify};
    f.setAlignment(uitlijningen[std::clamp(a.uitlijning, 0, 3)]);
    // Qt adds (level + 1) times the indent width to a list block, so that part is taken off the
    // margin here. With links 720 (48 pixels), level 0 and an indent width of 40, the margin is 8
    // and the text still starts at 48. A smaller links stops at margin 0.
    if (a.lijst.sleutel != 0) {
        // The list's own indent carries the level; the marker hangs left of the text.
        f.setLeftMargin(std::max(0.0, twipsnaarpixels(a.links) - (a.lijst.niveau + 1) * inspringen));
        // A list paragraph's first line is stored with the marker's hang in it: eerste -360 gives
        // a text indent of 0.
        f.setTextIndent(twipsnaarpixels(a.eerste + rtflijsthang));
    } else {
        f.setLeftMargin(twipsnaarpixels(a.links));
        f.setTextIndent(twipsnaarpixels(a.eerste));
    }
    f.setRightMargin(twipsnaarpixels(a.rechts));
    f.setTopMargin(twipsnaarpixels(a.voor));
    f.setBottomMargin(twipsnaarpixels(a.na));
    // Zero keeps the normal line height. As a multiple, 240 is single spacing, so 360 gives 150
    // percent. Otherwise a positive value is a minimum (300 gives at least 20 pixels) and a
    // negative one an exact height (-300 gives 20 pixels, always).
    if (a.regelafstand != 0) {
        if (a.regelmeervoud && a.regelafstand > 0)
            f.setLineHeight(a.regelafstand * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (a.regelafstand > 0)
            f.setLineHeight(twipsnaarpixels(a.regelafstand), QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(twipsnaarpixels(-a.regelafstand), QTextBlockFormat::FixedHeight);
    }
    if (a.paginavoor)
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (a.achtergrond.isValid())
        f.setBackground(a.achtergrond);
    if (!a.tabs.empty()) {
        // Decimal tabs line up on the system locale's decimal sign. It is looked up once and kept
        // for the rest of the run.
        static const QChar decimaal = QLocale::system().decimalPoint().isEmpty()
                                          ? QChar(u'.')
                                          : QLocale::system().decimalPoint().at(0);
        QList<QTextOption::Tab> tabs;
        for (const trtftab& t : a.tabs) {
            static constexpr QTextOption::TabType soorten[] = {QTextOption::LeftTab, QTextOption::CenterTab,
                                                               QTextOption::RightTab, QTextOption::DelimiterTab};
            const QTextOption::TabType soort = soorten[std::clamp(t.soort, 0, 3)];
            tabs << QTextOption::Tab(twipsnaarpixels(t.positie), soort,
                                     soort == QTextOption::DelimiterTab ? decimaal : QChar());
        }
        f.setTabPositions(tabs);
    }
    return f;
}

// Width 0 rather than the default -1, with the other fields at their defaults, so that all absent
// borders compare equal whatever colour or style they were given.
trtfrand geenrand()
{
    trtfrand r;
    r.breedte = 0;
    return r;
}

// A border given as none and one not given are the same.
trtfrand genormaliseerd(const trtfrand& r) { return r.breedte <= 0 ? geenrand() : r; }

// Adds the undecoded bytes to the document as a resource and inserts an image that refers to it by
// name. Data whose size cannot be read leaves no trace in the text.
void voegbeeldin(QTextCursor& c, const trtfdeel& d)
{
    QBuffer buffer;
    buffer.setData(d.beelddata);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer);
    const QSize eigen = lezer.size();
    if (!eigen.isValid() || eigen.isEmpty())
        return; // not a picture we can show
    // The name follows from the bytes, so the same picture used twice gets the same name and one
    // resource.
    const QByteArray hash = QCryptographicHash::hash(d.beelddata, QCryptographicHash::Sha1).toHex().left(20);
    const QString naam = QStringLiteral("qbxbeeld:") + QString::fromLatin1(hash);
    c.document()->addResource(QTextDocument::ImageResource, QUrl(naam), d.beelddata);
    QTextImageFormat f;
    f.setName(naam);
    // Width and height fall back to the picture's own size separately, each when it is zero or
    // negative.
    const double b = d.breedte > 0 ? d.breedte : eigen.width();
    const double h = d.hoogte > 0 ? d.hoogte : eigen.height();
    f.setWidth(std::clamp(b, 1.0, maxbeeldpixels));
    f.setHeight(std::clamp(h, 1.0, maxbeeldpixels));
    c.insertImage(f);
}

void bouwblokken(QTextCursor& c, const std::vector<trtfblok>& blokken, int diepte);

// Must hold before bouwtabel is called, which takes the first row without checking that there is
// one.
bool heeftcellen(const trtftabel& t)
{
    for (const trtfrij& r : t.rijen)
        if (!r.cellen.empty())
            return true;
    return false;
}

// Where a cell of the model lands in the grid.
struct tplek {
    // The pointers refer to the model, which stays unchanged while the document is built.
    const trtfcel* cel = nullptr;
    const trtfceldef* def = nullptr;
    int rij = 0, kolom = 0, rijen = 1, kolommen = 1;
    std::vector<const trtfcel*> extra; // content of cells merged into this one
};

// Works in fixed steps: collect the cell edges, reduce them to a grid, give each cell its place,
// set up the table format, insert and merge the empty table, then fill the cells. On return the
// cursor stands in the block after the table.
void bouwtabel(QTextCursor& c, const trtftabel& tabel, int diepte)
{
    // Right edges of every row's cells, in twips.
    std::vector<std::vector<int>> randen;
    std::vector<int> alle;
    for (const trtfrij& r : tabel.rijen) {
        std::vector<int> e;
        int vorige = r.def.links;
        for (size_t i = 0; i < r.cellen.size(); ++i) {
            // A cell without an edge gets 1440 twips (one inch). Edges must rise within a row, so
            // 2000 followed by 1500 becomes 2000 and 2015.
            int x = i < r.def.cellen.size() && r.def.cellen[i].heeftrechts ? r.def.cellen[i].rechts
                                                                            : vorige + 1440;
            if (x <= vorige)
                x = vorige + 15;
            e.push_back(x);
            vorige = x;
        }
        // An edge inside a merged group of cells is no column edge.
        for (size_t i = 0; i < e.size(); ++i)
            if (!(i + 1 < r.cellen.size() && i + 1 < r.def.cellen.size() && r.def.cellen[i + 1].hsamen))
                alle.push_back(e[i]);
        randen.push_back(e);
    }
    std::sort(alle.begin(), alle.end());
    // Edges a few twips apart are one edge.
    std::vector<int> grid;
    // Compared with the last edge kept, not the last one seen, so that a chain of small steps
    // cannot run together: 1000, 1006, 1012 leaves 1000 and 1012.
    for (int x : alle)
        if (grid.empty() || x - grid.back() > 8)
            grid.push_back(x);
    // With too many columns the edges are ignored: each cell then takes the next single column and
    // no widths are set.
    const bool tebreed = int(grid.size()) > rtfmaxkolommen;
    // The same 8 twips of slack as above: with 1000 in the grid, an edge at 1006 finds that
    // column. An edge left out because it lies inside a merged group finds the next grid edge to
    // its right.
    auto kolomvan = [&](int x) {
        auto it = std::lower_bound(grid.begin(), grid.end(), x - 8);
        return int(it - grid.begin());
    };

    // Place the cells.
    std::vector<tplek> plekken;
    int kolommen = 1;
    // Only a cell's leftmost column holds its index, the others hold -1. Indexes are used because
    // plekken can move in memory as it grows.
    std::vector<int> bovenin; // per column: index in plekken of the cell that can take a vertical merge
    for (size_t r = 0; r < tabel.rijen.size(); ++r) {
        const trtfrij& rij = tabel.rijen[r];
        int kolom = 0;
        int vorige = -1;
        for (size_t i = 0; i < rij.cellen.size(); ++i) {
            const trtfceldef* def = i < rij.def.cellen.size() ? &rij.def.cellen[i] : nullptr;
            int eind = tebreed ? kolom + 1 : kolomvan(randen[r][i]) + 1;
            // Two edges of one row can fall on the same grid edge; the second cell still gets a
            // column of its own.
            eind = std::max(eind, kolom + 1);
            if (eind > rtfmaxkolommen || (def && def->hsamen && vorige >= 0)) {
                // Beyond the last column, or merged with the cell before it.
                if (vorige >= 0) {
                    tplek& v = plekken[size_t(vorige)];
                    // The content moves to the cell on the left, which grows to the right only
                    // while the end stays within the column limit.
                    v.extra.push_back(&rij.cellen[i]);
                    if (eind <= rtfmaxkolommen)
                        v.kolommen = eind - v.kolom;
                }
                kolom = std::max(kolom, std::min(eind, rtfmaxkolommen));
                continue;
            }
            if (def && def->vsamen && size_t(kolom) < bovenin.size() && bovenin[size_t(kolom)] >= 0) {
                tplek& boven = plekken[size_t(bovenin[size_t(kolom)])];
                // Merge only into a cell with the same left column and width that ends in the row
                // directly above, so that the result stays a rectangle. Otherwise the cell is
                // placed as an ordinary one.
                if (boven.kolom == kolom && boven.kolommen == eind - kolom &&
                    boven.rij + boven.rijen == int(r)) {
                    // The index in bovenin stays as it is, so the next row can join the same cell
                    // again.
                    boven.rijen++;
                    boven.extra.push_back(&rij.cellen[i]);
                    kolom = eind;
                    vorige = -1;
                    continue;
                }
            }
            tplek p;
            p.cel = &rij.cellen[i];
            p.def = def;
            p.rij = int(r);
            p.kolom = kolom;
            p.kolommen = eind - kolom;
            plekken.push_back(p);
            if (bovenin.size() < size_t(eind))
                bovenin.resize(size_t(eind), -1);
            for (int k = kolom; k < eind; ++k)
                bovenin[size_t(k)] = -1;
            bovenin[size_t(kolom)] = int(plekken.size()) - 1;
            vorige = int(plekken.size()) - 1;
            kolom = eind;
            kolommen = std::max(kolommen, eind);
        }
        // Columns this row does not reach offer nothing for a later row to merge into.
        for (size_t k = size_t(kolom); k < bovenin.size(); ++k)
            bovenin[k] = -1;
    }
    const int rijen = int(tabel.rijen.size());

    QTextTableFormat tf;
    tf.setCellSpacing(0);
    tf.setBorderCollapse(true);
    const trtfrijdef& eerste = tabel.rijen.front().def;
    // The first row decides the padding and alignment of the whole table. A gap of 108 twips gives
    // 7.2 pixels; without one it is 2 pixels.
    tf.setCellPadding(eerste.ruimte >= 0 ? twipsnaarpixels(eerste.ruimte) : 2);
    tf.setAlignment(eerste.uitlijning == 1 ? Qt::AlignHCenter
                    : eerste.uitlijning == 2 ? Qt::AlignRight
                                             : Qt::AlignLeft);
    // One border on every side of every cell is the table's border; other
    // borders stand on the cells themselves, and the table has none.
    bool gelijk = true, begonnen = false;
    trtfrand eerstrand;
    for (const trtfrij& r : tabel.rijen)
        for (size_t i = 0; i < r.cellen.size() && gelijk; ++i)
            for (int z = 0; z < 4 && gelijk; ++z) {
                // A cell without a definition counts as having no borders, so one such cell among
                // bordered ones makes the borders go per cell.
                const trtfrand b = i < r.def.cellen.size() ? genormaliseerd(r.def.cellen[i].randen[z]) : geenrand();
                if (!begonnen)
                    eerstrand = b;
                begonnen = true;
                gelijk = b == eerstrand;
            }
    const bool percel = !gelijk;
    const trtfrand rand = gelijk ? eerstrand : geenrand();
    // A thin border stays visible: 10 twips would be 0.67 pixels and becomes 1.
    tf.setBorder(rand.breedte > 0 ? std::max(1.0, twipsnaarpixels(rand.breedte)) : 0);
    tf.setBorderStyle(rand.breedte > 0 ? QTextFrameFormat::BorderStyle(rand.stijl) : QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderBrush(rand.kleur.isValid() ? rand.kleur : QColor(Qt::black));
    // Widths need a grid edge for each column. Edges 1000 and 1005 in a single row give one grid
    // edge but two columns, and then the layout chooses the widths.
    if (!tebreed && int(grid.size()) >= kolommen) {
        int links = tabel.rijen.front().def.links;
        for (const trtfrij& r : tabel.rijen)
            links = std::min(links, r.def.links);
        std::vector<double> twips;
        double som = 0;
        for (int k = 0; k < kolommen; ++k) {
            // A column runs from the edge before it, the first from the leftmost row start: start
            // 0 with edges 1000 and 3000 gives 1000 and 2000 twips. Each is at least 15 twips, one
            // pixel.
            const int van = k == 0 ? links : grid[size_t(k - 1)];
            twips.push_back(std::max(15, grid[size_t(k)] - van));
            som += twips.back();
        }
        // The margin for the minimum width keeps a table read once from
        // being scaled again.
        if (som > rtfmaxtabelbreedte + 15.0 * rtfmaxkolommen)
            for (double& w : twips)
                w = std::max(15.0, std::floor(w * rtfmaxtabelbreedte / som));
        QList<QTextLength> breedtes;
        for (double w : twips)
            breedtes << QTextLength(QTextLength::FixedLength, twipsnaarpixels(w));
        tf.setColumnWidthConstraints(breedtes);
    }

    QTextTable* t = c.insertTable(rijen, kolommen, tf);
    if (eerste.heefttabel) {
        zettabelmarkering(*t, eerste.tabelmarkering);
        zettabelvast(*t, eerste.tabelvast);
    }
    // Merged while the table is still empty, so there is no text to move, and cellAt below already
    // gives the merged cell.
    for (const tplek& p : plekken)
        if (p.rijen > 1 || p.kolommen > 1)
            t->mergeCells(p.rij, p.kolom, p.rijen, p.kolommen);
    for (const tplek& p : plekken) {
        QTextTableCell cel = t->cellAt(p.rij, p.kolom);
        if (p.def) {
            QTextTableCellFormat cf = cel.format().toTableCellFormat();
            if (p.def->achtergrond.isValid())
                cf.setBackground(p.def->achtergrond);
            if (p.def->verticaal == 1)
                cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            else if (p.def->verticaal == 2)
                cf.setVerticalAlignment(QTextCharFormat::AlignBottom);
            cel.setFormat(cf);
            if (percel) {
                for (int z = 0; z < 4; ++z) {
                    const trtfrand b = genormaliseerd(p.def->randen[z]);
                    cf.setProperty(celrandzijden[z].breedte, twipsnaarpixels(b.breedte));
                    cf.setProperty(celrandzijden[z].stijl, b.breedte > 0 ? b.stijl : int(QTextFrameFormat::BorderStyle_None));
                    cf.setProperty(celrandzijden[z].penseel, QBrush(b.kleur.isValid() ? b.kleur : QColor(Qt::black)));
                }
                cel.setFormat(cf);
            }
            // After the last setFormat, because cf is a copy from before this call and setting it
            // later would put the older format back.
            if (p.def->heeftantwoord)
                zetcelantwoord(cel, p.def->antwoord);
            if (p.def->heeftenqcel)
                zetenqcel(*t, cel, p.def->enqcel);
        } else if (percel) {
            // A cell the row definition does not describe has no borders.
            QTextTableCellFormat cf = cel.format().toTableCellFormat();
            for (const tcelrandzijde& z : celrandzijden) {
                cf.setProperty(z.breedte, 0.0);
                cf.setProperty(z.stijl, int(QTextFrameFormat::BorderStyle_None));
            }
            cel.setFormat(cf);
        }
        QTextCursor cc = cel.firstCursorPosition();
        bouwblokken(cc, p.cel->blokken, diepte + 1);
        for (const trtfcel* e : p.extra) {
            // Text of merged cells is kept, after the cell's own.
            bool leeg = true;
            // A merged cell with nothing but empty paragraphs adds no blank lines.
            for (const trtfblok& b : e->blokken)
                leeg = leeg && !b.tabel && b.alinea.delen.empty();
            if (!leeg) {
                cc = cel.lastCursorPosition();
                // Gives bouwblokken the empty block it expects to start in.
                cc.insertBlock();
                bouwblokken(cc, e->blokken, diepte + 1);
            }
        }
    }
    // The end of the last cell is the last position in the table, so one block further is the
    // paragraph that follows it.
    c = t->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
}

// Writes the content of one container, the document or a cell, at the cursor. It calls bouwtabel
// for tables, which calls it again for each cell with diepte one higher.
void bouwblokken(QTextCursor& c, const std::vector<trtfblok>& blokken, int diepte)
{
    // The cursor stands in an empty block that the first paragraph takes.
    bool vers = true;
    // The lists of this container by key and level.
    std::map<std::pair<int, int>, QTextList*> lijsten;
    const double inspringen = c.document()->indentWidth();
    for (const trtfblok& b : blokken) {
        if (b.tabel) {
            if (!heeftcellen(*b.tabel))
                continue;
            // The document itself is depth 0, so eight levels of tables are built; a deeper one is
            // left out with its content.
            if (diepte < rtfmaxtabeldiepte) {
                bouwtabel(c, *b.tabel, diepte);
                // The cursor is now in the empty block after the table; taking it for the next
                // paragraph avoids a blank line.
                vers = true;
            }
            continue;
        }
        if (!vers)
            c.insertBlock();
        vers = false;
        // Replaces the format that insertBlock copied from the paragraph before, including its
        // place in a list. It has to come before the list step, since list membership is kept in
        // the block format.
        c.setBlockFormat(blokformaat(b.alinea.opmaak, inspringen));
        const trtflijstplek& l = b.alinea.opmaak.lijst;
        if (l.sleutel != 0 && l.stijl != 0) {
            // A reference into the map: a new key starts as null, and the list created below is
            // stored through it for later paragraphs. The first paragraph of a list sets its
            // style.
            QTextList*& lijst = lijsten[{l.sleutel, l.niveau}];
            if (lijst) {
                lijst->add(c.block());
            } else {
                QTextListFormat lf;
                lf.setStyle(QTextListFormat::Style(l.stijl));
                // Must match the (level + 1) that blokformaat takes off the left margin.
                lf.setIndent(l.niveau + 1);
                lijst = c.createList(lf);
            }
        }
        // No block char format: in a table cell's first block that is the cell's format.
        for (const trtfdeel& d : b.alinea.delen) {
            switch (d.s) {
            case trtfdeel::tekstdeel: c.insertText(d.tekst, tekenformaat(d.opmaak)); break;
            case trtfdeel::beelddeel: voegbeeldin(c, d); break;
            case trtfdeel::objectdeel: voegobjectin(c, d.object); break;
            }
        }
    }
}

} // namespace

void bouwdocument(const trtfdocument& model, QTextDocument& doc)
{
    doc.clear();
    // Building is no edit the user can undo; recording it costs most of the time.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    QTextCursor c(&doc);
    // Groups all insertions into one edit, so that the document is not laid out again after each
    // of them.
    c.beginEditBlock();
    bouwblokken(c, model.blokken, 0);
    c.endEditBlock();
    // Back to what the caller had, so a document without undo stays without it.
    doc.setUndoRedoEnabled(undo);
}
