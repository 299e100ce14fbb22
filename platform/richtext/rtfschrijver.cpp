// The RTF writer: what the reader reads, in the form word processors read
// too. Every run is a group of its own that starts from \plain, so no run's
// formatting leaks into the next.
#include <QBuffer>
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
#include <cmath>
#include <map>
#include <vector>

#include "platform/richtext/celranden.h"
#include "platform/richtext/documentobject.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtfmodel.h"
#include "platform/richtext/rtfobject.h"
#include "platform/richtext/rtftekst.h"

namespace {

// Text width of an A4 page with 2 cm margins, for tables without fixed widths.
constexpr int tekstbreedtetwips = 9638;

// RTF measures in twips, 1440 to the inch, and Qt's pixels count as 96 to the inch, hence 15 each:
// 10 pixels become 150 twips. Rounding takes the nearest twip, also for negative lengths.
int twips(double pixels) { return int(std::lround(pixels * 15.0)); }

// Walks the document once and appends the body to tekst_, while fonts, colours and lists get their
// numbers at first use. schrijf() puts the tables made from those numbers in front of the body
// afterwards. An object serves one document and one call, since nothing here resets that state.
class trtfschrijver {
public:
    explicit trtfschrijver(const QTextDocument& doc) : doc_(doc) {}
    QByteArray schrijf();

private:
    void schrijfframe(QTextFrame* frame, int diepte);
    void schrijfcelinhoud(const QTextTableCell& cel, int diepte);
    void schrijftabel(QTextTable* t, int diepte);
    void schrijfrijdef(QTextTable* t, int r, const std::vector<int>& randen, const QTextTableFormat& tf);
    void schrijfblok(const QTextBlock& b, int diepte, const char* einde);
    QByteArray inhoudvan(const QTextFragment& f, QByteArray& opmaak);
    QByteArray beeldrtf(const QTextImageFormat& f);
    QByteArray opmaakvan(const QTextCharFormat& f);
    void sluitrun();

    int fontnummer(const QString& familie);
    int kleurnummer(const QColor& c);
    int lijstnummer(const QTextList* lijst);
    QByteArray lijsttabellen();
    QByteArray randwoorden(const QTextTableCellFormat& cf, const QTextTableFormat& tf);

    const QTextDocument& doc_;
    QByteArray tekst_;
    // The position in this list is the number after \f. Entry 0 is the document's default family,
    // which \deff0 in the header points to, so entries may only be appended.
    QStringList fonts_;
    // A colour's number is its position plus one, because the table opens with an empty entry that
    // stands for the automatic colour.
    std::vector<QRgb> kleuren_;
    QString standaardfamilie_;
    QByteArray openrun_; // formatting of the run group that is open; empty: none
    // Used when the default font has no size in points, as with a font set in pixels, for which Qt
    // returns -1.
    double standaardpunten_ = 12;
    // Keyed by the address of the list object, so the document must stay unchanged while it is
    // being written.
    std::map<const QTextList*, int> lijstnummers_;
    std::vector<int> lijststijlen_; // per list number - 1
};

// A list style as RTF numbers it, and a bullet's marker.
int nfcvan(int stijl)
{
    switch (stijl) {
    case QTextListFormat::ListDecimal: return 0;
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    // 23 is RTF's number format for bullets. Disc, circle, square and unknown styles all land
    // here, and the callers compare with 23 to choose between a marker character and a number.
    default: return 23;
    }
}

char16_t opsommingstekenvan(int stijl)
{
    switch (stijl) {
    case QTextListFormat::ListCircle: return 0x25E6;
    case QTextListFormat::ListSquare: return 0x25AA;
    default: return 0x2022;
    }
}

// The border style as RTF names it.
const char* randstijlwoord(int stijl)
{
    switch (stijl) {
    case QTextFrameFormat::BorderStyle_Dotted: return "\\brdrdot";
    case QTextFrameFormat::BorderStyle_Dashed: return "\\brdrdash";
    case QTextFrameFormat::BorderStyle_DotDash: return "\\brdrdashd";
    case QTextFrameFormat::BorderStyle_DotDotDash: return "\\brdrdashdd";
    case QTextFrameFormat::BorderStyle_Double: return "\\brdrdb";
    default: return "\\brdrs";
    }
}

// The body has to be written before the header is put together: only then do fonts_, kleuren_ and
// lijststijlen_ hold everything the body refers to. The tables must still come first in the
// output, as a reader needs them before it meets \f, \cf or \ls.
QByteArray trtfschrijver::schrijf()
{
    standaardfamilie_ = doc_.defaultFont().family();
    if (doc_.defaultFont().pointSizeF() > 0)
        standaardpunten_ = doc_.defaultFont().pointSizeF();
    // Must be the first entry, before any run asks for a font, so that number 0 is the default
    // family.
    fonts_ << standaardfamilie_;
    schrijfframe(doc_.rootFrame(), 0);

    QByteArray uit = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
        uit += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        schrijfrtftekst(uit, fonts_[i]);
        uit += ";}";
    }
    // The lone semicolon is the automatic colour, number 0. The first colour from kleuren_ is
    // therefore number 1, as kleurnummer() returns it.
    uit += "}\n{\\colortbl;";
    for (QRgb k : kleuren_)
        uit += "\\red" + QByteArray::number(qRed(k)) + "\\green" + QByteArray::number(qGreen(k)) + "\\blue" +
               QByteArray::number(qBlue(k)) + ';';
    uit += "}\n";
    uit += lijsttabellen();
    uit += "{\\*\\generator Quibex;}\n";
    uit += tekst_;
    uit += "}\n";
    return uit;
}

// Returns the number of a family and adds it when it is new. The search uses the cleaned name, so
// "Foo;Bar" and "FooBar" share one entry. A name with nothing left after cleaning falls back to
// the default family.
int trtfschrijver::fontnummer(const QString& familie)
{
    // The font table ends a name at ";" and trims it, and the text writer
    // drops control characters: write the name as it will be read.
    QString f;
    for (QChar c : familie)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && c != u';' && c.unicode() != 0x2028)
            f += c;
    f = f.trimmed();
    if (f.isEmpty())
        f = standaardfamilie_;
    int i = int(fonts_.indexOf(f));
    if (i < 0) {
        fonts_ << f;
        i = int(fonts_.size()) - 1;
    }
    return i;
}

// Gives each list a number from 1 up, in the order in which the paragraphs meet them. The style is
// stored at position number - 1, where lijsttabellen() finds it again.
int trtfschrijver::lijstnummer(const QTextList* lijst)
{
    auto it = lijstnummers_.find(lijst);
    if (it != lijstnummers_.end())
        return it->second;
    lijststijlen_.push_back(lijst->format().style());
    const int n = int(lijststijlen_.size());
    lijstnummers_[lijst] = n;
    return n;
}

// One list definition per list of the document, all nine levels alike, and
// an override per list whose number the paragraphs give with \ls.
QByteArray trtfschrijver::lijsttabellen()
{
    if (lijststijlen_.empty())
        return {};
    QByteArray uit = "{\\*\\listtable\n";
    for (size_t i = 0; i < lijststijlen_.size(); ++i) {
        // The same number serves as template id, list id and override number, so \ls2 in a
        // paragraph leads to \listid2 and from there to the second stored style.
        const QByteArray n = QByteArray::number(qulonglong(i + 1));
        const int nfc = nfcvan(lijststijlen_[i]);
        uit += "{\\list\\listtemplateid" + n + "\\listhybrid\n";
        for (int l = 0; l < rtfmaxlijstniveaus; ++l) {
            uit += "{\\listlevel\\levelnfc" + QByteArray::number(nfc) + "\\levelnfcn" + QByteArray::number(nfc) +
                   "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1";
            // The first byte of \leveltext is the length of the marker. A bullet is one character
            // and has no place for a number, so \levelnumbers stays empty.
            if (nfc == 23) {
                uit += "{\\leveltext\\'01";
                schrijfrtftekst(uit, QString(QChar(opsommingstekenvan(lijststijlen_[i]))));
                uit += ";}{\\levelnumbers;}";
            } else {
                // Two characters: a placeholder holding the level's own index, then a full stop.
                // \levelnumbers says the placeholder is at position 1. For level 0 this gives
                // \'02\'00. and a reader shows "1." in a decimal list.
                uit += "{\\leveltext\\'02\\'0" + QByteArray::number(l) + ".;}{\\levelnumbers\\'01;}";
            }
            // The same hanging indent as in schrijfblok(): level l starts at l + 1 indent widths,
            // and the first line goes back by rtflijsthang. With an indent width of 40 pixels,
            // level 0 gets \li600 and level 1 \li1200.
            uit += "\\fi-" + QByteArray::number(rtflijsthang) + "\\li" +
                   QByteArray::number(twips((l + 1) * doc_.indentWidth())) + "}\n";
        }
        uit += "{\\listname ;}\\listid" + n + "}\n";
    }
    uit += "}\n{\\*\\listoverridetable\n";
    for (size_t i = 0; i < lijststijlen_.size(); ++i) {
        const QByteArray n = QByteArray::number(qulonglong(i + 1));
        uit += "{\\listoverride\\listid" + n + "\\listoverridecount0\\ls" + n + "}\n";
    }
    uit += "}\n";
    return uit;
}

// Alpha is masked off, as the colour table has only red, green and blue. Colours that differ in
// transparency alone thus share one number.
int trtfschrijver::kleurnummer(const QColor& c)
{
    const QRgb k = c.rgb() & 0xFFFFFFu;
    auto it = std::find(kleuren_.begin(), kleuren_.end(), k);
    if (it == kleuren_.end()) {
        kleuren_.push_back(k);
        return int(kleuren_.size());
    }
    return int(it - kleuren_.begin()) + 1;
}

// The elements of a frame: its blocks and its tables, in order.
struct telement {
    QTextBlock blok;
    QTextTable* tabel = nullptr;
};

// Serves both the root frame and table cells, as both hand out the same kind of iterator. Tables
// come back as a whole, without descending into them; schrijftabel() does that.
std::vector<telement> elementenvan(QTextFrame::iterator it)
{
    std::vector<telement> uit;
    for (; !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            if (auto* t = qobject_cast<QTextTable*>(f))
                uit.push_back({QTextBlock(), t});
            // Other frames hold nothing our documents make.
        } else if (it.currentBlock().isValid()) {
            uit.push_back({it.currentBlock(), nullptr});
        }
    }
    // Qt keeps an empty block before a table at the start of a frame; the
    // reader makes it again, so it is not written.
    if (uit.size() >= 2 && !uit[0].tabel && uit[0].blok.length() <= 1 && uit[1].tabel)
        uit.erase(uit.begin());
    return uit;
}

// diepte is the number of tables around this content: 0 for the root frame, whose paragraphs then
// get no \intbl.
void trtfschrijver::schrijfframe(QTextFrame* frame, int diepte)
{
    const std::vector<telement> e = elementenvan(frame->begin());
    for (const telement& el : e) {
        if (el.tabel)
            schrijftabel(el.tabel, diepte);
        else
            schrijfblok(el.blok, diepte, "\\par\n");
    }
}

// diepte is the level of the table this cell belongs to, 1 for an outer table. The last paragraph
// ends in the cell mark instead of \par, since \par followed by \cell would leave an extra empty
// paragraph in the cell.
void trtfschrijver::schrijfcelinhoud(const QTextTableCell& cel, int diepte)
{
    const std::vector<telement> e = elementenvan(cel.begin());
    const char* einde = diepte <= 1 ? "\\cell\n" : "\\nestcell\n";
    for (size_t i = 0; i < e.size(); ++i) {
        const bool laatste = i + 1 == e.size();
        if (e[i].tabel) {
            // schrijftabel() adds one to the depth itself, so the cell passes on its own level.
            schrijftabel(e[i].tabel, diepte);
            if (laatste) {
                // A cell ends with a paragraph.
                tekst_ += "\\pard\\intbl";
                if (diepte > 1)
                    tekst_ += "\\itap" + QByteArray::number(diepte);
                tekst_ += einde;
            }
        } else {
            schrijfblok(e[i].blok, diepte, laatste ? einde : "\\par\n");
        }
    }
    // A cell without elements still needs its mark: the reader matches cell marks to the \cellx
    // entries of the row by order, and a missing one would shift the cells after it.
    if (e.empty()) {
        tekst_ += "\\pard\\intbl";
        if (diepte > 1)
            tekst_ += "\\itap" + QByteArray::number(diepte);
        tekst_ += einde;
    }
}

// Writes each row as its cells plus a row definition. At level 1 the definition goes before the
// cells; in a nested table it follows them inside \nesttableprops. The definition is repeated per
// row because merges, borders and backgrounds differ from row to row.
void trtfschrijver::schrijftabel(QTextTable* t, int diepte)
{
    const int niveau = diepte + 1;
    // A table beyond the depth limit is left out with all it contains. The cell around it still
    // gets its end mark from schrijfcelinhoud().
    if (niveau > rtfmaxtabeldiepte)
        return;
    const QTextTableFormat tf = t->format();
    const int kolommen = t->columns();
    // Right edges of the columns.
    const QList<QTextLength> breedtes = tf.columnWidthConstraints();
    // RTF gives the right edge of each cell from the row's left side, not its width, so the widths
    // are summed. Three columns without widths get 9638 / 3 = 3212 each, with edges 3212, 6424 and
    // 9636.
    std::vector<int> randen;
    int x = 0;
    for (int k = 0; k < kolommen; ++k) {
        int b = tekstbreedtetwips / std::max(kolommen, 1);
        if (k < breedtes.size()) {
            const QTextLength& l = breedtes[k];
            if (l.type() == QTextLength::FixedLength)
                b = twips(l.rawValue());
            else if (l.type() == QTextLength::PercentageLength)
                b = int(std::lround(l.rawValue() * tekstbreedtetwips / 100.0));
        }
        // At least 15 twips, one pixel, per column keeps the edges strictly rising; a width of
        // zero would give two cells the same edge.
        x += std::max(b, 15);
        randen.push_back(x);
    }
    for (int r = 0; r < t->rows(); ++r) {
        if (niveau == 1)
            schrijfrijdef(t, r, randen, tf);
        for (int k = 0; k < kolommen;) {
            const QTextTableCell cel = t->cellAt(r, k);
            // cellAt() returns the whole merged cell for every position it covers, so the step is
            // taken from its own first column plus its span. A cell across columns 0 and 1 is
            // written once and the loop goes on at column 2.
            const int eind = cel.column() + std::max(cel.columnSpan(), 1);
            if (cel.row() == r)
                schrijfcelinhoud(cel, niveau);
            else {
                // Covered by the cell above: an empty merged cell.
                tekst_ += "\\pard\\intbl";
                if (niveau > 1)
                    tekst_ += "\\itap" + QByteArray::number(niveau);
                tekst_ += niveau == 1 ? "\\cell\n" : "\\nestcell\n";
            }
            // Must step exactly as the loop in schrijfrijdef() does, so that there are as many
            // cell marks as \cellx entries. The k + 1 guarantees progress.
            k = std::max(eind, k + 1);
        }
        if (niveau == 1) {
            tekst_ += "\\row\n";
        } else {
            // Readers that know nested tables take the row's definition from this group, which \*
            // lets others skip. The \nonesttables group is for those others and gives them a plain
            // paragraph end.
            tekst_ += "{\\*\\nesttableprops";
            schrijfrijdef(t, r, randen, tf);
            tekst_ += "\\nestrow}{\\nonesttables\\par}\n";
        }
    }
}

void trtfschrijver::schrijfrijdef(QTextTable* t, int r, const std::vector<int>& randen, const QTextTableFormat& tf)
{
    tekst_ += "\\trowd\\trgaph" + QByteArray::number(twips(tf.cellPadding())) + "\\trleft0";
    // Data about the table as a whole goes with the first row only. \* marks the group as one that
    // other readers may skip.
    if (r == 0 && heefttabelgegevens(*t)) {
        tekst_ += "{\\*\\qbxtabel\\qbxvast" + QByteArray::number(tabelvast(*t) ? 1 : 0) + "{\\qbxhint ";
        schrijfrtftekst(tekst_, tabelmarkering(*t));
        tekst_ += "}}";
    }
    if (tf.alignment() & Qt::AlignHCenter)
        tekst_ += "\\trqc";
    else if (tf.alignment() & Qt::AlignRight)
        tekst_ += "\\trqr";
    for (int k = 0; k < t->columns();) {
        const QTextTableCell cel = t->cellAt(r, k);
        const int eind = cel.column() + std::max(cel.columnSpan(), 1);
        const QTextTableCellFormat cf = cel.format().toTableCellFormat();
        tekst_ += '\n';
        // A cell over several rows appears in the definition of each of them: \clvmgf in the row
        // where it starts, \clvmrg in the rows below. Those rows match the empty cells that
        // schrijftabel() writes for them.
        if (cel.rowSpan() > 1)
            tekst_ += cel.row() == r ? "\\clvmgf" : "\\clvmrg";
        if (cf.verticalAlignment() == QTextCharFormat::AlignMiddle)
            tekst_ += "\\clvertalc";
        else if (cf.verticalAlignment() == QTextCharFormat::AlignBottom)
            tekst_ += "\\clvertalb";
        if (cf.background().style() != Qt::NoBrush)
            tekst_ += "\\clcbpat" + QByteArray::number(kleurnummer(cf.background().color()));
        tekst_ += randwoorden(cf, tf);
        // This and the next group must stand before the cell's \cellx, because that word closes
        // the definition of the cell.
        if (heeftcelantwoord(cel)) {
            const tcelantwoord a = celantwoordvan(cel);
            tekst_ += "{\\*\\qbxcel " + QByteArray::number(a.soort) + ' ' + QByteArray::number(a.verwacht) + ' ' +
                      QByteArray::number(a.toestand) + ' ' + QByteArray::number(a.nagekeken ? 1 : 0) + '}';
        }
        if (heeftenqcel(cel)) {
            const tenqcel c = enqcelvan(cel);
            tekst_ += "{\\*\\qbxenqcel\\qbxcelsoort" + QByteArray::number(c.celsoort) + "\\qbxaangevinkt" +
                      QByteArray::number(c.aangevinkt ? 1 : 0) + "\\qbxvoorinstelling" +
                      QByteArray::number(c.voorinstelling ? 1 : 0) + "\\qbxvergrendeld" +
                      QByteArray::number(c.vergrendeld ? 1 : 0);
            if (!c.invoer.isEmpty()) {
                tekst_ += "{\\qbxinvoer ";
                schrijfrtftekst(tekst_, c.invoer);
                tekst_ += '}';
            }
            tekst_ += '}';
        }
        // The right edge of a spanning cell is that of its last column. With edges 3212, 6424 and
        // 9636, a cell over columns 0 and 1 has eind 2 and gets \cellx6424. The limits keep the
        // index inside randen.
        const int e = std::min(eind, int(randen.size()));
        tekst_ += "\\cellx" + QByteArray::number(randen[size_t(std::max(e, 1) - 1)]);
        k = std::max(eind, k + 1);
    }
    tekst_ += '\n';
}

// A cell's four borders: its own where it has them, else the table's.
QByteArray trtfschrijver::randwoorden(const QTextTableCellFormat& cf, const QTextTableFormat& tf)
{
    // Top, left, bottom, right. The index z also picks from celrandzijden, so both arrays must
    // keep the same order.
    static const char* const woorden[4] = {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"};
    QByteArray uit;
    for (int z = 0; z < 4; ++z) {
        double breedte = tf.border();
        int stijl = tf.borderStyle();
        QBrush penseel = tf.borderBrush();
        const tcelrandzijde& e = celrandzijden[z];
        // The cell's width property decides whether it has a border of its own. A width of 0
        // counts too, and takes away the border the table would give on that side.
        if (cf.hasProperty(e.breedte)) {
            breedte = cf.doubleProperty(e.breedte);
            stijl = cf.hasProperty(e.stijl) ? cf.intProperty(e.stijl) : int(QTextFrameFormat::BorderStyle_Solid);
            penseel = cf.brushProperty(e.penseel);
        }
        if (breedte <= 0 || stijl == QTextFrameFormat::BorderStyle_None)
            continue;
        uit += woorden[z];
        uit += randstijlwoord(stijl);
        // One pixel gives \brdrw15. The lower limit keeps a very thin border from rounding to 0
        // and vanishing; 255 is the upper limit, so 20 pixels, or 300 twips, is cut to it.
        uit += "\\brdrw" + QByteArray::number(std::clamp(twips(breedte), 1, 255));
        if (penseel.style() != Qt::NoBrush)
            uit += "\\brdrcf" + QByteArray::number(kleurnummer(penseel.color()));
    }
    return uit;
}

// Writes one paragraph: its properties, the list marker, the runs, and then `einde`, which the
// caller picks as paragraph or cell mark. \pard and \plain come first, so nothing carries over
// from the paragraph before.
void trtfschrijver::schrijfblok(const QTextBlock& b, int diepte, const char* einde)
{
    const QTextBlockFormat f = b.blockFormat();
    tekst_ += "\\pard\\plain";
    if (diepte > 0) {
        tekst_ += "\\intbl";
        if (diepte > 1)
            tekst_ += "\\itap" + QByteArray::number(diepte);
    }
    const Qt::Alignment a = f.alignment();
    if (a & Qt::AlignJustify)
        tekst_ += "\\qj";
    else if (a & Qt::AlignHCenter)
        tekst_ += "\\qc";
    else if (a & Qt::AlignRight)
        tekst_ += "\\qr";
    else
        tekst_ += "\\ql";
    // Writes a measure only when it is not zero, since \pard has just reset them all to zero.
    auto maat = [&](const char* woord, int t) {
        if (t != 0)
            tekst_ += QByteArray("\\") + woord + QByteArray::number(t);
    };
    // A list paragraph's indent holds its level; its first line hangs so
    // that the marker stands left of the text.
    const QTextList* lijst = b.textList();
    const int lijstinspringen = lijst ? lijst->format().indent() : 0;
    maat("li", twips(f.leftMargin() + (f.indent() + lijstinspringen) * doc_.indentWidth()));
    maat("ri", twips(f.rightMargin()));
    maat("fi", twips(f.textIndent()) - (lijst ? rtflijsthang : 0));
    maat("sb", twips(f.topMargin()));
    maat("sa", twips(f.bottomMargin()));
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // With \slmult1 the value counts in 240ths of a single line: 150 percent becomes \sl360.
        // Single spacing is the default after \pard and is not written.
        if (std::lround(f.lineHeight()) != 100)
            tekst_ += "\\sl" + QByteArray::number(std::lround(f.lineHeight() * 240.0 / 100.0)) + "\\slmult1";
        break;
    case QTextBlockFormat::MinimumHeight:
        tekst_ += "\\sl" + QByteArray::number(twips(f.lineHeight())) + "\\slmult0";
        break;
    case QTextBlockFormat::FixedHeight:
        // The sign carries the meaning: a negative \sl is an exact height, a positive one, as in
        // the case above, a minimum.
        tekst_ += "\\sl-" + QByteArray::number(twips(f.lineHeight())) + "\\slmult0";
        break;
    default: break;
    }
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        tekst_ += "\\pagebb";
    if (f.background().style() != Qt::NoBrush)
        tekst_ += "\\cbpat" + QByteArray::number(kleurnummer(f.background().color()));
    const QList<QTextOption::Tab> tabs = f.tabPositions();
    for (qsizetype i = 0; i < tabs.size() && i < rtfmaxtabs; ++i) {
        // The kind of tab has to come before the \tx it belongs to. A left tab has no word of its
        // own.
        switch (tabs[i].type) {
        case QTextOption::CenterTab: tekst_ += "\\tqc"; break;
        case QTextOption::RightTab: tekst_ += "\\tqr"; break;
        case QTextOption::DelimiterTab: tekst_ += "\\tqdec"; break;
        default: break;
        }
        tekst_ += "\\tx" + QByteArray::number(std::clamp(twips(tabs[i].position), 0, 100000));
    }
    if (lijst) {
        // Qt counts a list's indent from 1 and RTF its levels from 0, so indent 1 becomes \ilvl0.
        // Deeper lists than the table has levels stay at the last one.
        tekst_ += "\\ls" + QByteArray::number(lijstnummer(lijst)) + "\\ilvl" +
                  QByteArray::number(std::clamp(lijstinspringen - 1, 0, rtfmaxlijstniveaus - 1));
    }
    // The space ends the last control word and is not text itself. Without it, text that starts
    // with a letter or digit would be read as part of that word.
    tekst_ += ' ';
    if (lijst) {
        // The marker as text, for readers without lists.
        const int stijl = lijst->format().style();
        tekst_ += "{\\listtext\\pard\\plain ";
        if (nfcvan(stijl) == 23)
            schrijfrtftekst(tekst_, QString(QChar(opsommingstekenvan(stijl))));
        else
            schrijfrtftekst(tekst_, lijst->itemText(b));
        tekst_ += "\\tab}";
    }

    // Runs; neighbours with one link target share one field.
    QByteArray link;
    // Two groups can be open here, a link field and inside it a run. The run must always close
    // first, so every change of link goes through sluitrun() before braces of the field are
    // written.
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (!frag.isValid())
            continue;
        const QTextCharFormat cf = frag.charFormat();
        QByteArray opmaak;
        const QByteArray inhoud = inhoudvan(frag, opmaak);
        if (inhoud.isEmpty())
            continue; // carries nothing RTF holds: it neither starts nor ends a link
        // Targets that differ only in what RTF does not carry are one link.
        QByteArray href;
        if (cf.isAnchor() && !cf.anchorHref().isEmpty()) {
            // Quotes and backslashes would end or break the instruction.
            QString veilig = cf.anchorHref();
            veilig.replace(u'"', QLatin1String("%22"));
            veilig.replace(u'\\', QLatin1String("%5C"));
            schrijfrtftekst(href, veilig);
        }
        // Covers three cases: a link begins, a link ends, or one link follows another directly.
        // Opening leaves three groups open, the field, its result and an inner group, which "}}}"
        // closes again.
        if (href != link) {
            sluitrun();
            if (!link.isEmpty())
                tekst_ += "}}}";
            link = href;
            if (!link.isEmpty())
                tekst_ += "{\\field{\\*\\fldinst HYPERLINK \"" + link + "\"}{\\fldrslt{";
        }
        // Objects and pictures come back without formatting and stand outside any run group. An
        // open link stays open around them, so a picture can be part of a link.
        if (opmaak.isEmpty()) {
            sluitrun();
        } else if (opmaak != openrun_) {
            // Fragments that differ only in what RTF does not carry share one run.
            sluitrun();
            tekst_ += '{';
            tekst_ += opmaak;
            openrun_ = opmaak;
        }
        tekst_ += inhoud;
    }
    sluitrun();
    if (!link.isEmpty())
        tekst_ += "}}}";
    tekst_ += einde;
}

// Harmless when no run is open, so callers need not check. openrun_ must be emptied along with the
// brace, or the next fragment with equal formatting would be added to a closed group.
void trtfschrijver::sluitrun()
{
    if (!openrun_.isEmpty())
        tekst_ += '}';
    openrun_.clear();
}

// Builds the formatting as text, and schrijfblok() compares that text to decide whether two
// fragments share a run. Fonts and colours are added to their tables along the way.
QByteArray trtfschrijver::opmaakvan(const QTextCharFormat& f)
{
    QByteArray uit;
    const QStringList families = f.fontFamilies().toStringList();
    uit += "\\plain\\f" + QByteArray::number(fontnummer(families.isEmpty() ? QString() : families.first()));
    double punten = f.fontPointSize();
    // A size in pixels becomes points at 96 to the inch: 16 pixels are 12 points.
    if (punten <= 0 && f.hasProperty(QTextFormat::FontPixelSize))
        punten = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
    if (punten <= 0)
        punten = standaardpunten_;
    // \fs counts in half points, so 11.5 points become \fs23.
    uit += "\\fs" + QByteArray::number(std::clamp(int(std::lround(punten * 2)), 2, 3276));
    if (f.fontWeight() >= QFont::DemiBold)
        uit += "\\b";
    if (f.fontItalic())
        uit += "\\i";
    if (f.fontUnderline())
        uit += "\\ul";
    if (f.fontStrikeOut())
        uit += "\\strike";
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        uit += "\\sub";
    else if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        uit += "\\super";
    if (f.foreground().style() != Qt::NoBrush)
        uit += "\\cf" + QByteArray::number(kleurnummer(f.foreground().color()));
    if (f.background().style() != Qt::NoBrush) {
        const QByteArray n = QByteArray::number(kleurnummer(f.background().color()));
        // Both words carry the same background colour, for readers that know just one of them.
        uit += "\\chcbpat" + n + "\\cb" + n;
    }
    uit += ' ';
    return uit;
}

// The fragment's RTF without its run group; for a text run `opmaak` gets
// the run's formatting. Empty when the fragment holds nothing RTF carries.
QByteArray trtfschrijver::inhoudvan(const QTextFragment& frag, QByteArray& opmaak)
{
    const QTextCharFormat cf = frag.charFormat();
    const QString t = frag.text();
    QByteArray uit;
    opmaak.clear();
    if (cf.objectType() == documentobjecttype) {
        const tdocumentobject o = leesobjectformaat(cf);
        if (o.soort == tobjectsoort::geen)
            return uit;
        // Qt joins neighbouring characters of equal format into one fragment, so two equal objects
        // side by side can arrive together. The RTF is made once and written for each placeholder
        // character.
        const QByteArray rtf = schrijfobjectrtf(o);
        for (QChar c : t)
            if (c == QChar::ObjectReplacementCharacter)
                uit += rtf;
        return uit;
    }
    if (cf.isImageFormat()) {
        const QByteArray rtf = beeldrtf(cf.toImageFormat());
        for (QChar c : t)
            if (c == QChar::ObjectReplacementCharacter)
                uit += rtf;
        return uit;
    }
    QString zonder = t;
    // In plain text a placeholder has no object or picture behind it, so it is left out. If
    // nothing else remains, opmaak stays empty and no font or colour is added for it.
    zonder.remove(QChar::ObjectReplacementCharacter);
    schrijfrtftekst(uit, zonder);
    if (!uit.isEmpty())
        opmaak = opmaakvan(cf);
    return uit;
}

// Returns the picture as a \pict group, or nothing when it cannot be found or read. PNG and JPEG
// bytes go in as they are, without loss from encoding again; any other form is first turned into a
// PNG.
QByteArray trtfschrijver::beeldrtf(const QTextImageFormat& f)
{
    QByteArray uit;
    const QVariant v = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
    QByteArray data;
    if (v.userType() == QMetaType::QByteArray)
        data = v.toByteArray();
    // The kind is taken from the first bytes of the data, not from the name, because the blip word
    // further down must match what the data holds.
    const bool png = data.startsWith("\x89PNG\r\n\x1a\n");
    const bool jpeg = data.startsWith("\xFF\xD8\xFF");
    QImage beeld;
    if (!png && !jpeg) {
        if (v.userType() == QMetaType::QImage)
            beeld = v.value<QImage>();
        else if (v.userType() == QMetaType::QPixmap)
            beeld = v.value<QPixmap>().toImage();
        else if (!data.isEmpty())
            beeld = QImage::fromData(data);
        if (beeld.isNull())
            return uit; // nothing to show, nothing to write
        QBuffer b(&data);
        data.clear();
        b.open(QIODevice::WriteOnly);
        beeld.save(&b, "PNG");
    }
    QSize eigen;
    {
        QBuffer b(&data);
        b.open(QIODevice::ReadOnly);
        // Asks for the size only, without decoding the whole picture. This also tests data that
        // merely begins like a PNG or JPEG: without a valid size nothing is written.
        eigen = QImageReader(&b).size();
    }
    if (!eigen.isValid())
        return uit;
    // \picw and \pich give the picture's own size in pixels, the goal words the size to show it
    // at, in twips. A 200 pixel wide picture shown at 100 gets \picw200 and \picwgoal1500.
    const double breedte = f.width() > 0 ? f.width() : eigen.width();
    const double hoogte = f.height() > 0 ? f.height() : eigen.height();
    uit += "{\\pict\\picw" + QByteArray::number(eigen.width()) + "\\pich" + QByteArray::number(eigen.height()) +
              "\\picwgoal" + QByteArray::number(twips(breedte)) + "\\pichgoal" + QByteArray::number(twips(hoogte)) +
              "\\picscalex100\\picscaley100" + (jpeg ? "\\jpegblip\n" : "\\pngblip\n");
    const QByteArray hex = data.toHex();
    // Breaks the hex into lines of 128 digits, 64 bytes each; readers skip line ends inside
    // picture data.
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        uit += hex.mid(i, 128);
        uit += '\n';
    }
    uit += '}';
    return uit;
}

} // namespace

// Makes a new writer for each call, so numbers for fonts, colours and lists start afresh with
// every document.
QByteArray schrijfrtf(const QTextDocument& doc)
{
    return trtfschrijver(doc).schrijf();
}
