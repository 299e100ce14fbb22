/*
 * Lets the user edit the symbol counts on the three reels and the prize amounts, and shows the
 * payout percentage that follows from them. Each change of text in a cell goes through a
 * SetEditText method, which parses it, refuses what is no count and writes an accepted value
 * straight into the caller's lists. The outcome is then recomputed into `uitkomst`, which feeds
 * both the percentage label and the totals row. Keys are filtered while typing, but pasted text
 * passes that filter, so the whole text is checked again. There is no cancel: closing the window
 * leaves all accepted changes in place.
 */
#include "modules/simulations/ui/fruitform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <charconv>

#include "core/help.h"
#include "core/numbertext.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/drawgrid.h"
#include "platform/taal.h"

namespace {

constexpr int fruitform_symboolrijen = 7;
// Row 0 is the heading and rows 1 to 7 are the symbols, so the totals stand in row 8.
constexpr int fruitform_totaalrij = fruitform_symboolrijen + 1;

// A whole number of 32 bits, the whole text and nothing else.
bool fruitform_geheel(const QString& tekst, int32_t& waarde)
{
    const std::string s = tekst.trimmed().toStdString();
    if (s.empty())
        return false;
    // Success takes both tests: "12a" reads as 12 but stops at the "a", and 2147483648 gives a
    // range error. A minus sign does read, so callers must refuse negative values themselves; a
    // plus sign does not.
    const auto [p, fout] = std::from_chars(s.data(), s.data() + s.size(), waarde);
    return fout == std::errc() && p == s.data() + s.size();
}

// What a count of the editor is, for its messages.
const char* const fruitform_plaatsenregel =
    "Het aantal plaatsen van een symbool op een rol is een geheel getal van 0 tot en met 2147483647.";
const char* const fruitform_prijsregel = "Een prijs is een geheel aantal munten van 0 tot en met 2147483647.";

// A key typed into a count: digits, Backspace and Enter reach the editor;
// any other character is dropped, and said.
void fruitform_cijfertoets(QChar& k, const char* regel)
{
    // isDigit also accepts digits of other scripts, which from_chars cannot read; the limit of 128
    // keeps only 0 to 9.
    if ((k.isDigit() && k.unicode() < 128) || k == QChar('\b') || k == QChar('\r'))
        return;
    // Both are taken from the key before it is cleared, as the message still needs them. Control
    // characters are dropped without a message.
    const bool zichtbaar = k.isPrint();
    const QString teken(k);
    k = QChar(0);
    if (zichtbaar)
        TaalMessageDlg("\"" + teken.toStdString() + "\" past hier niet. " + regel, "", mtWarning, mbOK);
}

// An edited text that is no count (pasted, or too large): said, and the
// editor back at the count in force. An empty text is one being typed.
void fruitform_weiger(TDrawGrid* g, const QString& tekst, const char* regel, int32_t inkracht)
{
    // Clearing the cell to type a new number must not raise a message. The caller stores nothing
    // in this case, so the old count stays in force.
    if (tekst.trimmed().isEmpty())
        return;
    TaalMessageDlg("\"" + tekst.toStdString() + "\" past hier niet. " + regel, "", mtWarning, mbOK);
    if (g->EditorShowing())
        g->InplaceEditor()->setText(QString::number(inkracht));
}

// The grids are small: every cell in view, no scroll bars.
void fruitform_heelinbeeld(TDrawGrid* g)
{
    // Adds up the widths and heights as they are now, so it must run after the column widths are
    // set. With lines of 1 pixel, the columns 90, 60, 60, 60 and 40 come to 315, plus the frame
    // and 2 pixels.
    int b = 0, h = 0;
    for (int c = 0; c < g->ColCount(); ++c)
        b += g->ColWidths(c) + g->GridLineWidth();
    for (int r = 0; r < g->RowCount(); ++r)
        h += g->RowHeights(r) + g->GridLineWidth();
    const int rand = 2 * g->frameWidth() + 2;
    g->setFixedSize(b + rand, h + rand);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The cell being edited shows where the typing goes.
void fruitform_celgrond(QPainter& p, const QRect& r, TGridDrawState st, const TDrawGrid* g)
{
    // The pen is set along with the background, so the text drawn next in this cell is readable on
    // the highlight.
    if ((st & gdSelected) && !(st & gdFixed)) {
        p.fillRect(r, g->palette().color(QPalette::Highlight));
        p.setPen(g->palette().color(QPalette::HighlightedText));
        return;
    }
    simcelgrond(p, r, st & gdFixed, g);
}

// Changes the painter's font for what is drawn afterwards, so a caller that turns bold on has to
// turn it off again.
void fruitform_vet(QPainter& p, bool vet)
{
    QFont f = p.font();
    f.setBold(vet);
    p.setFont(f);
}

}  // namespace

// The dialog keeps references to the two lists, so they must outlive it. The controls are made
// first, because docalculations writes to Label8 and redraws DrawGrid1.
Tfruitform::Tfruitform(tschijflijst& schijven, tprijslijst& prijzen, QWidget* ouder)
    : QDialog(ouder), schijven_(schijven), prijzen_(prijzen)
{
    setObjectName(QStringLiteral("fruitform"));
    setWindowTitle(QStringLiteral(" Fruitautomaat  BIG WINNER"));
    maakschermen();
    docalculations();
}

void Tfruitform::maakschermen()
{
    auto* kolom = new QVBoxLayout(this);
    auto* rollen = new QGroupBox(QStringLiteral("De rollen"), this);
    auto* rk = new QVBoxLayout(rollen);
    DrawGrid1 = simrooster(rollen, "DrawGrid1", {5, fruitform_totaalrij + 1, 1, 1, 60, 20});
    DrawGrid1->setColWidths(0, 90);
    DrawGrid1->setColWidths(4, 40);
    fruitform_heelinbeeld(DrawGrid1);
    DrawGrid1->setFocusPolicy(Qt::StrongFocus);
    rk->addWidget(DrawGrid1);
    kolom->addWidget(rollen);

    auto* prijzen = new QGroupBox(QStringLiteral("De prijzen"), this);
    auto* pk = new QVBoxLayout(prijzen);
    // The first three columns are fixed, which leaves the prize as the one column to edit. Editing
    // can therefore stay on for the whole grid, unlike in DrawGrid1. Below the heading there is
    // room for 19 prizes.
    DrawGrid2 = simrooster(prijzen, "DrawGrid2", {4, 20, 3, 1, 70, 20});
    fruitform_heelinbeeld(DrawGrid2);
    DrawGrid2->setOptions(DrawGrid2->Options() | goEditing);
    pk->addWidget(DrawGrid2);
    kolom->addWidget(prijzen);

    auto* onder = new QHBoxLayout;
    onder->addWidget(new QLabel(QStringLiteral("Inzet"), this));
    onder->addWidget(new QLabel(QStringLiteral("1 Munt per spel"), this));
    onder->addSpacing(20);
    onder->addWidget(new QLabel(QStringLiteral("Uitkeringspercentage"), this));
    Label8 = new QLabel(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    QFont vet = Label8->font();
    vet.setBold(true);
    Label8->setFont(vet);
    onder->addWidget(Label8);
    onder->addStretch(1);
    helpbtn = simknop(this, onder, "helpbtn", "Help", QStyle::SP_DialogHelpButton);
    okbtn = simknop(this, onder, "okbtn", "Verlaten", QStyle::SP_DialogOkButton);
    kolom->addLayout(onder);

    connect(helpbtn, &QToolButton::clicked, this, [] { toonhelp(fruithelpcontext); });
    // Nothing has to be copied back on closing: accepted values are already in the lists.
    connect(okbtn, &QToolButton::clicked, this, [this] { done(1); });

    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState st, QPainter& p) {
        fruitform_celgrond(p, rect, st, DrawGrid1);
        if (r == 0) {
            if (c >= 1 && c <= 3) {
                fruitform_vet(p, true);
                simceltekst(p, rect, "Rol " + std::to_string(c), tsimuitlijning::midden, 0, 2);
                fruitform_vet(p, false);
            }
            return;
        }
        if (r == fruitform_totaalrij) {
            if (c == 0)
                simceltekst(p, rect, "Totaal", tsimuitlijning::links, 5, 2);
            else if (c <= 3)
                simceltekst(p, rect, std::to_string(uitkomst.rollen[static_cast<size_t>(c - 1)]),
                            tsimuitlijning::rechts, 5, 2);
            return;
        }
        // With fewer symbols than rows, the remaining rows keep just their background.
        if (r > static_cast<int>(schijven_.size()))
            return;
        tschijf& s = *schijven_[static_cast<size_t>(r - 1)];
        if (c == 0) {
            simceltekst(p, rect, s.naam, tsimuitlijning::links, 5, 2);
        } else if (c <= 3) {
            simceltekst(p, rect, std::to_string(s.aantal(c - 1)), tsimuitlijning::rechts, 5, 2);
        } else if (c == 4) {
            // The picture is a square as high as the row, centred in the column: 20 pixels in a
            // column of 40 leaves 10 on either side.
            const int z = rect.height();
            p.drawImage(QRect(rect.left() + (rect.width() - z) / 2, rect.top(), z, z),
                        s.plaatje.Image());
        }
    };
    // Editing is switched per cell: on for the three reel columns above the totals, off for the
    // totals row and the pictures.
    DrawGrid1->OnSelectCell = [this](int c, int r, bool&) {
        const TGridOptions o = DrawGrid1->Options();
        DrawGrid1->setOptions(c >= 1 && c <= 3 && r < fruitform_totaalrij ? o | goEditing : o & ~goEditing);
    };
    DrawGrid1->OnKeyPress = [](QChar& k) { fruitform_cijfertoets(k, fruitform_plaatsenregel); };
    // The editor opens with the count from the list itself; a row without a symbol leaves the text
    // as it was.
    DrawGrid1->OnGetEditText = [this](int c, int r, QString& v) {
        if (c >= 1 && c <= 3 && r >= 1 && r <= static_cast<int>(schijven_.size()))
            v = QString::number(schijven_[static_cast<size_t>(r - 1)]->aantal(c - 1));
    };
    DrawGrid1->OnSetEditText = [this](int c, int r, const QString& v) { DrawGrid1SetEditText(c, r, v); };

    DrawGrid2->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState st, QPainter& p) {
        fruitform_celgrond(p, rect, st, DrawGrid2);
        std::string t;
        if (r == 0) {
            static const char* koppen[] = {"Rol 1", "Rol 2", "Rol 3", "Prijs"};
            t = c >= 0 && c < 4 ? koppen[c] : "";
            fruitform_vet(p, true);
        } else if (r <= static_cast<int>(prijzen_.size())) {
            const tprijs& pr = *prijzen_[static_cast<size_t>(r - 1)];
            t = c < 3 ? fruitsymboolnaam(pr.schijf(c)) : std::to_string(pr.uitbetaling);
        }
        simceltekst(p, rect, t, c == 3 ? tsimuitlijning::rechts : tsimuitlijning::links, 5, 2);
        fruitform_vet(p, false);
    };
    DrawGrid2->OnGetEditText = [this](int c, int r, QString& v) {
        if (c == 3 && r >= 1 && r <= static_cast<int>(prijzen_.size()))
            v = QString::number(prijzen_[static_cast<size_t>(r - 1)]->uitbetaling);
    };
    DrawGrid2->OnSetEditText = [this](int c, int r, const QString& v) { DrawGrid2SetEditText(c, r, v); };
    // A prize takes nothing from the player: no sign, only digits.
    DrawGrid2->OnKeyPress = [](QChar& k) { fruitform_cijfertoets(k, fruitform_prijsregel); };
}

bool Tfruitform::event(QEvent* e)
{
    // The lists belong to the caller and can change while another window is active, so the outcome
    // is recomputed each time this window becomes active.
    if (e->type() == QEvent::WindowActivate)
        docalculations();
    return QDialog::event(e);
}

void Tfruitform::docalculations()
{
    ::docalculations(schijven_, prijzen_, uitkomst);
    // The expected payout is a fraction of the stake: 0.95 is shown as 95 percent, with two
    // decimals.
    Label8->setText(QString::fromStdString(vastetekst(2, uitkomst.verwacht * 100) + "%"));
    DrawGrid1->Invalidate();
    DrawGrid1->viewport()->update();
}

void Tfruitform::DrawGrid1SetEditText(int kolom, int rij, const QString& tekst)
{
    if (kolom < 1 || kolom > 3 || rij < 1 || rij > static_cast<int>(schijven_.size()))
        return;
    const size_t index = static_cast<size_t>(rij - 1);
    // Read before any change, so a refused text can be replaced by the count that still applies.
    const int32_t inkracht = schijven_[index]->aantal(kolom - 1);
    int32_t waarde = 0;
    if (!fruitform_geheel(tekst, waarde) || waarde < 0) {
        fruitform_weiger(DrawGrid1, tekst, fruitform_plaatsenregel, inkracht);
    } else if (fruitzetaantal(schijven_, prijzen_, index, kolom - 1, waarde, uitkomst)) {
        // fruitzetaantal has been given `uitkomst` as well, so the label is written from it
        // without a call to docalculations.
        Label8->setText(QString::fromStdString(vastetekst(2, uitkomst.verwacht * 100) + "%"));
    } else {
        // The previous count stays: a reel without positions, or too many
        // positions to compute the payout from.
        TaalMessageDlg(waarde == 0 ? "Elke rol heeft minstens 1 plaats nodig."
                                   : "Met zoveel plaatsen is de uitkering niet te berekenen.",
                       "", mtWarning, mbOK);
        if (DrawGrid1->EditorShowing())
            DrawGrid1->InplaceEditor()->setText(QString::number(inkracht));
    }
    // Repaints the whole grid, because a changed count also changes the reel's total in the last
    // row.
    DrawGrid1->viewport()->update();
}

void Tfruitform::DrawGrid2SetEditText(int kolom, int rij, const QString& tekst)
{
    if (kolom != 3 || rij < 1 || rij > static_cast<int>(prijzen_.size()))
        return;
    tprijs& prijs = *prijzen_[static_cast<size_t>(rij - 1)];
    int32_t waarde = 0;
    // A negative prize would take coins from the player: no prize at all.
    if (fruitform_geheel(tekst, waarde) && waarde >= 0) {
        // Unlike a reel count, a prize has no further test: each whole number from 0 up is stored,
        // and the payout is computed after that.
        prijs.uitbetaling = waarde;
        docalculations();
    } else {
        // The prize has not been touched on this path, so its own field still holds the amount to
        // put back.
        fruitform_weiger(DrawGrid2, tekst, fruitform_prijsregel, prijs.uitbetaling);
    }
    DrawGrid2->viewport()->update();
}
