/*
 * Reads a QTextDocument into a plain model of paragraphs, tables, pictures and lists. The reader
 * walks the root frame; a table cell holds blocks of its own, so reading a table calls the frame
 * walk again for each cell. Pictures and lists are collected once in the model, and paragraphs
 * refer to them by index. Column widths are worked out after the cells are read, since they depend
 * on the content, including the widths of nested tables.
 */
#include "output/documentmodel.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <map>
#include <numeric>

#include "platform/richtext/celranden.h"
#include "platform/richtext/linkdoel.h"

namespace {

// Tables inside tables are read eight levels deep; one nested deeper is dropped, which bounds the
// recursion.
constexpr int maxdocdiepte = 8;
constexpr double smalstekolom = 24;

// Characters XML 1.0 cannot hold are no text of ours.
bool isxmlteken(char16_t c) { return c == u'\t' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF); }

// Good for one reading: lees() moves the model out. The document is held by reference and must
// outlive the reader.
class tdoclezer {
public:
    explicit tdoclezer(const QTextDocument& doc) : doc_(doc) {}
    tdocmodel lees();

private:
    void leesframe(QTextFrame::iterator it, std::vector<tdocblok>& uit, int diepte);
    tdocalinea leesalinea(const QTextBlock& b);
    std::unique_ptr<tdoctabel> leestabel(QTextTable* t, int diepte);
    int beeldnummer(const QString& naam);
    double breedtevan(const std::vector<tdocblok>& blokken) const;
    double breedtevan(const tdocalinea& a) const;

    const QTextDocument& doc_;
    tdocmodel model_;
    // Index in the model for each list already met, so that paragraphs of one list share a number.
    std::map<const QTextList*, int> lijsten_;
    // Index in the model by picture name; -1 remembers a picture that could not be read, so it is
    // not tried again.
    std::map<QString, int> beelden_;
};

tdocmodel tdoclezer::lees()
{
    model_.standaardfamilie = doc_.defaultFont().family();
    // A font set in pixels reports -1 points; the model then keeps its default size.
    if (doc_.defaultFont().pointSizeF() > 0)
        model_.standaardpunten = doc_.defaultFont().pointSizeF();
    leesframe(doc_.rootFrame()->begin(), model_.blokken, 0);
    // A member is not moved by a plain return, and the blocks hold unique_ptrs, so the model
    // cannot be copied.
    return std::move(model_);
}

void tdoclezer::leesframe(QTextFrame::iterator it, std::vector<tdocblok>& uit, int diepte)
{
    for (; !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            // A frame that is not a table is passed over together with its content.
            if (auto* t = qobject_cast<QTextTable*>(f); t && diepte < maxdocdiepte) {
                uit.emplace_back();
                uit.back().tabel = leestabel(t, diepte + 1);
            }
        } else if (it.currentBlock().isValid()) {
            uit.emplace_back();
            uit.back().alinea = leesalinea(it.currentBlock());
        }
    }
}

tdocalinea tdoclezer::leesalinea(const QTextBlock& b)
{
    tdocalinea a;
    const QTextBlockFormat f = b.blockFormat();
    a.uitlijning = f.alignment() & Qt::AlignHorizontal_Mask;
    // Brings the flags down to exactly one of four values, so the writers need not deal with
    // combinations or with AlignAbsolute.
    if (a.uitlijning & Qt::AlignJustify)
        a.uitlijning = Qt::AlignJustify;
    else if (a.uitlijning & Qt::AlignHCenter)
        a.uitlijning = Qt::AlignHCenter;
    else if (a.uitlijning & (Qt::AlignRight | Qt::AlignTrailing))
        a.uitlijning = Qt::AlignRight;
    else
        a.uitlijning = Qt::AlignLeft;
    // The indent counts in steps of the document's indent width. A list adds its own indent below,
    // on top of that of the paragraph.
    a.links = f.leftMargin() + f.indent() * doc_.indentWidth();
    a.rechts = f.rightMargin();
    a.eerste = f.textIndent();
    a.voor = f.topMargin();
    a.na = f.bottomMargin();
    if (f.lineHeightType() == QTextBlockFormat::ProportionalHeight && f.lineHeight() > 0)
        a.regelhoogte = f.lineHeight();
    a.paginavoor = f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    if (f.background().style() != Qt::NoBrush)
        a.achtergrond = f.background().color();
    for (const QTextOption::Tab& t : f.tabPositions()) {
        const int soort = t.type == QTextOption::CenterTab  ? 1
                          : t.type == QTextOption::RightTab ? 2
                          : t.type == QTextOption::DelimiterTab ? 3
                                                                : 0;
        a.tabs.emplace_back(t.position, soort);
    }
    if (const QTextList* l = b.textList()) {
        auto it = lijsten_.find(l);
        if (it == lijsten_.end()) {
            // Lists are numbered in the order they are first met; the index is the size before the
            // push.
            it = lijsten_.emplace(l, int(model_.lijsten.size())).first;
            model_.lijsten.push_back(l->format().style());
        }
        a.lijst = it->second;
        // List indents count from 1, levels from 0: indent 1 gives level 0, and 9 or more gives
        // level 8.
        a.niveau = std::clamp(l->format().indent() - 1, 0, 8);
        a.links += l->format().indent() * doc_.indentWidth();
    }
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (!frag.isValid())
            continue;
        const QTextCharFormat cf = frag.charFormat();
        const QString tekst = frag.text();
        if (cf.isImageFormat()) {
            const QTextImageFormat bf = cf.toImageFormat();
            const int n = beeldnummer(bf.name());
            if (n < 0)
                continue;
            // Equal pictures next to each other share one fragment, with one replacement character
            // for each, so every character becomes a run.
            for (QChar c : tekst)
                if (c == QChar::ObjectReplacementCharacter) {
                    tdocrun r;
                    r.s = tdocrun::beeldrun;
                    r.beeld = n;
                    r.breedte = bf.width();
                    r.hoogte = bf.height();
                    // The reference holds because nothing is added to the pictures while it is in
                    // use.
                    const tdocbeeld& eigen = model_.beelden[size_t(n)];
                    pasbeeldinpagina(r.breedte, r.hoogte, eigen.breedte, eigen.hoogte,
                                     documenttekstbreedte - std::max(0.0, a.links) - std::max(0.0, a.rechts));
                    a.runs.push_back(r);
                }
            continue;
        }
        // A target that may not be written loses only its link; the text stays.
        const QString link = cf.isAnchor() && isschrijfbarelink(cf.anchorHref()) ? cf.anchorHref() : QString();
        QString stuk;
        // Closes the text gathered so far as one run. It must run before each tab or line break
        // and once after the loop, or text would land out of order or be lost.
        auto spoel = [&] {
            if (stuk.isEmpty())
                return;
            tdocrun r;
            r.tekst = stuk;
            r.opmaak = cf;
            r.link = link;
            a.runs.push_back(r);
            stuk.clear();
        };
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            const QChar q = tekst[i];
            const char16_t c = q.unicode();
            if (c == u'\t' || c == QChar::LineSeparator || c == u'\n') {
                spoel();
                tdocrun r;
                r.s = c == u'\t' ? tdocrun::tabrun : tdocrun::regelrun;
                r.opmaak = cf;
                a.runs.push_back(r);
            } else if (q.isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
                // Both halves of a surrogate pair go in together, and the extra step of `i` keeps
                // the second from being seen again.
                stuk += q;
                stuk += tekst[++i];
            } else if (c != QChar::ObjectReplacementCharacter && !q.isSurrogate() && isxmlteken(c)) {
                // A surrogate without its partner is dropped here; isxmlteken looks at single code
                // units and would let it through.
                stuk += q;
            }
        }
        spoel();
    }
    return a;
}

// Gives the index of a picture in the model, adding it at its first use, or -1 when there is no
// readable image under that name.
int tdoclezer::beeldnummer(const QString& naam)
{
    auto it = beelden_.find(naam);
    if (it != beelden_.end())
        return it->second;
    const QVariant v = doc_.resource(QTextDocument::ImageResource, QUrl(naam));
    tdocbeeld b;
    if (v.userType() == QMetaType::QByteArray)
        b.data = v.toByteArray();
    // PNG and JPEG are recognised by their first bytes and keep those bytes unchanged. Everything
    // else, a QImage, a QPixmap or another file format, is converted to PNG.
    const bool png = b.data.startsWith("\x89PNG\r\n\x1a\n");
    b.jpeg = b.data.startsWith("\xFF\xD8\xFF");
    if (!png && !b.jpeg) {
        QImage beeld;
        if (v.userType() == QMetaType::QImage)
            beeld = v.value<QImage>();
        else if (v.userType() == QMetaType::QPixmap)
            beeld = v.value<QPixmap>().toImage();
        else if (!b.data.isEmpty())
            beeld = QImage::fromData(b.data);
        b.data.clear();
        if (beeld.isNull()) {
            beelden_[naam] = -1;
            return -1;
        }
        QBuffer buf(&b.data);
        buf.open(QIODevice::WriteOnly);
        beeld.save(&buf, "PNG");
    }
    QBuffer lees(&b.data);
    // Asks the reader for the size without decoding the pixels. An unknown size comes back as -1
    // and is stored as 0, which pasbeeldinpagina can handle.
    const QSize maat = QImageReader(&lees).size();
    b.breedte = std::max(0, maat.width());
    b.hoogte = std::max(0, maat.height());
    const int n = int(model_.beelden.size());
    model_.beelden.push_back(std::move(b));
    beelden_[naam] = n;
    return n;
}

// Width the paragraph needs without wrapping: its longest line between forced breaks, plus the
// margins. Negative left margins and first-line indents count as zero.
double tdoclezer::breedtevan(const tdocalinea& a) const
{
    double w = 0, regel = 0;
    for (const tdocrun& r : a.runs) {
        switch (r.s) {
        case tdocrun::tekstrun: {
            // Properties the run does not set itself come from the document's default font.
            QFont f = r.opmaak.font().resolve(doc_.defaultFont());
            regel += QFontMetricsF(f).horizontalAdvance(r.tekst);
            break;
        }
        // Moves on to the next multiple of 48 pixels, whatever tab stops the paragraph has: 50
        // becomes 96, and 48 itself also becomes 96.
        case tdocrun::tabrun: regel = (std::floor(regel / 48) + 1) * 48; break;
        case tdocrun::beeldrun: regel += r.breedte; break;
        case tdocrun::regelrun:
            w = std::max(w, regel);
            regel = 0;
            break;
        }
    }
    return std::max(w, regel) + std::max(0.0, a.links) + std::max(0.0, a.eerste) + a.rechts;
}

double tdoclezer::breedtevan(const std::vector<tdocblok>& blokken) const
{
    double w = 0;
    for (const tdocblok& b : blokken) {
        if (b.tabel)
            w = std::max(w, std::accumulate(b.tabel->kolombreedtes.begin(), b.tabel->kolombreedtes.end(), 0.0));
        else
            w = std::max(w, breedtevan(b.alinea));
    }
    return w;
}

// Reads a table in three steps: the table's own border as the default, then every grid position
// with its borders and content, then the column widths. `diepte` is the nesting level of this
// table and is passed on for the cells.
std::unique_ptr<tdoctabel> tdoclezer::leestabel(QTextTable* t, int diepte)
{
    auto uit = std::make_unique<tdoctabel>();
    const QTextTableFormat tf = t->format();
    uit->rijen = t->rows();
    uit->kolommen = t->columns();
    uit->opvulling = std::max(0.0, tf.cellPadding());
    const Qt::Alignment ta = tf.alignment();
    uit->uitlijning = ta & Qt::AlignHCenter ? Qt::AlignHCenter : ta & Qt::AlignRight ? Qt::AlignRight : Qt::AlignLeft;
    uit->cellen.resize(size_t(uit->rijen));
    for (std::vector<tdoccel>& rij : uit->cellen)
        rij.resize(size_t(uit->kolommen));

    tdocrand tabelrand;
    if (tf.border() > 0) {
        tabelrand.breedte = tf.border();
        const int s = tf.borderStyle();
        // With a border width set, a missing style and the relief styles from Groove on become a
        // solid line.
        tabelrand.stijl = s == QTextFrameFormat::BorderStyle_None || s >= QTextFrameFormat::BorderStyle_Groove
                              ? int(QTextFrameFormat::BorderStyle_Solid)
                              : s;
        if (tf.borderBrush().style() != Qt::NoBrush)
            tabelrand.kleur = tf.borderBrush().color();
    }

    for (int r = 0; r < uit->rijen; ++r)
        for (int k = 0; k < uit->kolommen; ++k) {
            const QTextTableCell cel = t->cellAt(r, k);
            tdoccel& c = uit->cellen[size_t(r)][size_t(k)];
            const QTextTableCellFormat cf = cel.format().toTableCellFormat();
            // Sides run top, left, bottom, right, the order of tdoccel::randen and of the tests
            // below.
            for (int z = 0; z < 4; ++z) {
                tdocrand rand = tabelrand;
                const tcelrandzijde& e = celrandzijden[z];
                // A width on the cell itself replaces the table's border completely: without a
                // style it is solid, without a brush black.
                if (cf.hasProperty(e.breedte)) {
                    rand.breedte = cf.doubleProperty(e.breedte);
                    rand.stijl = cf.hasProperty(e.stijl) ? cf.intProperty(e.stijl)
                                                         : int(QTextFrameFormat::BorderStyle_Solid);
                    const QBrush p = cf.brushProperty(e.penseel);
                    rand.kleur = p.style() != Qt::NoBrush ? p.color() : QColor(Qt::black);
                }
                if (rand.stijl == QTextFrameFormat::BorderStyle_None)
                    rand.breedte = 0;
                // A merged cell's edges hold only where its edges are.
                const bool aanrand = (z == 0 && r == cel.row()) || (z == 1 && k == cel.column()) ||
                                     (z == 2 && r == cel.row() + cel.rowSpan() - 1) ||
                                     (z == 3 && k == cel.column() + cel.columnSpan() - 1);
                // For a cell merged over columns 0 and 1, position 0 keeps the left edge and
                // position 1 the right; the line between them gets no border.
                c.randen[z] = aanrand ? rand : tdocrand{};
            }
            c.bronrij = cel.row();
            c.bronkolom = cel.column();
            // cellAt returns the merged cell for every position it covers. Reading on only at its
            // first position keeps the content from being stored more than once.
            if (cel.row() != r || cel.column() != k) {
                c.bedekt = true;
                continue;
            }
            c.rijen = std::max(1, cel.rowSpan());
            c.kolommen = std::max(1, cel.columnSpan());
            if (cf.background().style() != Qt::NoBrush)
                c.achtergrond = cf.background().color();
            c.verticaal = cf.verticalAlignment() == QTextCharFormat::AlignMiddle   ? 1
                          : cf.verticalAlignment() == QTextCharFormat::AlignBottom ? 2
                                                                                  : 0;
            leesframe(cel.begin(), c.inhoud, diepte);
        }

    // Column widths: fixed where the table says so, else the widest content.
    const QList<QTextLength> vast = tf.columnWidthConstraints();
    // Columns start at the least width and only grow from there until the final scaling.
    std::vector<double> breedtes(size_t(uit->kolommen), smalstekolom);
    std::vector<bool> isvast(size_t(uit->kolommen), false);
    for (int k = 0; k < uit->kolommen && k < vast.size(); ++k) {
        if (vast[k].type() == QTextLength::FixedLength) {
            breedtes[size_t(k)] = std::max(1.0, vast[k].rawValue());
            isvast[size_t(k)] = true;
        } else if (vast[k].type() == QTextLength::PercentageLength) {
            // A percentage is taken of the text width, not of the table: 25 percent gives 160.5
            // pixels.
            breedtes[size_t(k)] = std::max(1.0, vast[k].rawValue() * documenttekstbreedte / 100.0);
            isvast[size_t(k)] = true;
        }
    }
    const double extra = 2 * uit->opvulling + 4;
    // Cells of one column go first, merged cells second, so that a merged cell widens its columns
    // only by what their own content has not already provided.
    for (int pass = 0; pass < 2; ++pass)
        for (int r = 0; r < uit->rijen; ++r)
            for (int k = 0; k < uit->kolommen; ++k) {
                const tdoccel& c = uit->cellen[size_t(r)][size_t(k)];
                if (c.bedekt || (pass == 0) != (c.kolommen == 1))
                    continue;
                const double w = breedtevan(c.inhoud) + extra;
                const int eind = std::min(uit->kolommen, k + c.kolommen);
                double som = 0;
                int vrij = 0;
                for (int j = k; j < eind; ++j) {
                    som += breedtes[size_t(j)];
                    vrij += isvast[size_t(j)] ? 0 : 1;
                }
                // The shortage is shared equally among the columns without a fixed width: a cell
                // needing 100 over free columns of 30 and 40 makes them 45 and 55. If all are
                // fixed nothing grows, which also avoids dividing by zero.
                if (w > som && vrij > 0)
                    for (int j = k; j < eind; ++j)
                        if (!isvast[size_t(j)])
                            breedtes[size_t(j)] += (w - som) / vrij;
            }
    const double totaal = std::accumulate(breedtes.begin(), breedtes.end(), 0.0);
    // Too wide a table shrinks in proportion, fixed columns included: at a total of 1284 every
    // column is halved, but none goes below 8 pixels.
    if (totaal > documenttekstbreedte)
        for (double& w : breedtes)
            w = std::max(8.0, w * documenttekstbreedte / totaal);
    uit->kolombreedtes = std::move(breedtes);
    return uit;
}

} // namespace

void pasbeeldinpagina(double& breedte, double& hoogte, double eigenbreedte, double eigenhoogte, double ruimte)
{
    // A size the document leaves open follows the picture's own proportions.
    if (breedte <= 0 && hoogte <= 0) {
        breedte = eigenbreedte;
        hoogte = eigenhoogte;
    } else if (breedte <= 0) {
        // One open side follows from the other: a picture of 200 by 100 with only a height of 50
        // becomes 100 wide. Without a usable size of its own it becomes square.
        breedte = eigenhoogte > 0 ? hoogte * eigenbreedte / eigenhoogte : hoogte;
    } else if (hoogte <= 0) {
        hoogte = eigenbreedte > 0 ? breedte * eigenhoogte / eigenbreedte : breedte;
    }
    // At least one pixel each way, since both are divisors below.
    breedte = std::max(1.0, breedte);
    hoogte = std::max(1.0, hoogte);
    // The tightest limit sets one factor for both sides: 1284 by 500 in a space of 642 becomes 642
    // by 250. The 1.0 keeps small pictures from being enlarged, and the lower bound on `ruimte`
    // covers margins that leave no room.
    const double factor = std::min({1.0, std::max(1.0, ruimte) / breedte, documenttekshoogte / hoogte});
    breedte *= factor;
    hoogte *= factor;
}

bool isschrijfbarelink(const QString& doel) { return magkoppelingopenen(doel); }

// A fresh reader for each call, so no indices carry over from one document to the next.
tdocmodel leesdocumentmodel(const QTextDocument& doc) { return tdoclezer(doc).lees(); }
