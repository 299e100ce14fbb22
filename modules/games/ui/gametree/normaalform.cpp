/*
 * Shows the strategic form of one game tree as a grid and lets the user act on it. prepareform
 * must come first: it builds the model from the tree, and until then the commands return without
 * doing anything. The grid's callbacks ask the model which profile belongs to a cell, while
 * payoffs and best replies come from the tree itself. Choosing a cell writes marks back into that
 * tree, and the two callbacks tell the editor to redraw or to forget the window.
 */
#include "modules/games/ui/gametree/normaalform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "charts/ui/grafiekbeeld.h"
#include "core/numbertext.h"
#include "modules/games/gametree/spelnormaal.h"
#include "modules/games/mixed/mixedspel.h"
#include "modules/games/ui/mixedform.h"
#include "modules/gedeeld/ui/boomknoppen.h"
#include "output/ui/printsel.h"
#include "output/ui/tabeluitvoer.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/uitvoer.h"
#include "platform/drawgrid.h"
#include "platform/vensterplaats.h"

namespace {

constexpr TColor nf_aqua = 16776960;
constexpr TColor nf_lichtgrijs = 16119285;
constexpr TColor nf_grijs = 8421504;
// Autofit measures this many rows at most: enough for any table that fits a screen.
constexpr int nf_meetrijen = 2000;

} // namespace

TNormalForm::TNormalForm(QWidget* ouder) : QDialog(ouder, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("NormalForm"));
    // Closing destroys the window, so an owner must drop its pointer when OnGesloten is called.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* Panel1 = new QWidget(this);
    Panel1->setFixedHeight(73);
    auto* rij = new QHBoxLayout(Panel1);
    rij->setContentsMargins(4, 2, 4, 2);
    BitBtn3 = boomtekstknop(Panel1, "Autofit", "Autofit");
    wordbutton = boomtekstknop(Panel1, "Word", "Word");
    BitBtn1 = boomknop(Panel1, QStyle::SP_DesktopIcon, "Uitvoer");
    rij->addWidget(BitBtn3);
    rij->addWidget(wordbutton);
    rij->addWidget(BitBtn1);
    RadioGroup1 = new QGroupBox(QStringLiteral("Dominated "), Panel1);
    auto* rl = new QGridLayout(RadioGroup1);
    rl->setContentsMargins(4, 0, 4, 0);
    rl->setVerticalSpacing(0);
    modi = new QButtonGroup(this);
    const char* teksten[] = {"Toon alles", "Verberg gelijken", "Dominated grijs", "Verberg dominated"};
    for (int i = 0; i < 4; ++i) {
        items[i] = new QRadioButton(QString::fromUtf8(teksten[i]), RadioGroup1);
        modi->addButton(items[i], i);
        // Fills the group by column: button 2 lands in row 0, column 1. The button's id is also
        // the mode handed to the model.
        rl->addWidget(items[i], i % 2, i / 2);
    }
    items[0]->setChecked(true);
    rij->addWidget(RadioGroup1);
    CheckBox1 = new QCheckBox(QStringLiteral("Underline"), Panel1);
    CheckBox1->setChecked(true);
    rij->addWidget(CheckBox1);
    Button1 = new QPushButton(QStringLiteral("Explain mixed strategy"), Panel1);
    QFont bf = Button1->font();
    bf.setBold(true);
    Button1->setFont(bf);
    // Stays hidden until prepareform finds a two-by-two game.
    Button1->setVisible(false);
    rij->addWidget(Button1);
    rij->addStretch();
    DrawGrid1 = new TDrawGrid(this);
    DrawGrid1->setFixedRows(1);
    DrawGrid1->setFixedCols(1);
    DrawGrid1->setDefaultRowHeight(24);
    DrawGrid1->setDefaultColWidth(90);
    DrawGrid1->setOptions(goDefaultOptions | goColSizing);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(Panel1);
    kolom->addWidget(DrawGrid1, 1);

    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        tekencel(c, r, rect, p);
    };
    DrawGrid1->OnSelectCell = [this](int c, int r, bool&) { celgekozen(c, r); };
    connect(modi, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup1Click(i); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { DrawGrid1->Invalidate(); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { BitBtn3Click(); });
    connect(wordbutton, &QToolButton::clicked, this, [this] { maaktabel(bestemmingword); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    resize(620, 360);
}

TNormalForm::~TNormalForm() = default;

// Keeps the address of the tree and not a copy, so the tree must outlive the window. If building
// the model throws, model_ is left as it was; on a new window that is empty, and the caller can
// delete it.
void TNormalForm::prepareform(tgamesboom& b)
{
    boom_ = &b;
    model_ = std::make_unique<tnormaalvorm>(b);
    QFont f = grafiekqtfont(b.doek().Font);
    DrawGrid1->setFont(f);
    // Called directly, because checking a radio button from code does not emit idClicked.
    RadioGroup1Click(normaalalles);
    items[0]->setChecked(true);
    Button1->setVisible(model_->tweebijtwee());
}

void TNormalForm::plaatsonderaan()
{
    // Measured with the frame the window will get: before it is shown it has
    // none, and its title bar would push it below the screen.
    const QRect vak = vrijscherm(this);
    const QMargins rand = vensterrand(this);
    // bottom() is the last pixel row inside the screen, hence the + 1. With bottom 767, a lower
    // frame of 8 and a height of 360 the top is 400: the window ends at 759 and its frame at 767.
    const QRect onder(QPoint(vak.left() + rand.left(), vak.bottom() - rand.bottom() - height() + 1), size());
    setGeometry(plaatsvenster(onder, rand, vak));
}

void TNormalForm::RadioGroup1Click(int modus)
{
    if (!model_)
        return;
    model_->modus = modus;
    // Asked after the mode is set, because hidden strategies change the counts. Both counts
    // include the header row and column.
    DrawGrid1->setRowCount(model_->rijen());
    DrawGrid1->setColCount(model_->kolommen());
    DrawGrid1->Invalidate();
    DrawGrid1->setFocus();
}

// Adds up the same slots that tekencel draws: per player the text or two thirds of "WW", whichever
// is wider, plus an eighth of "WW" as a gap. With "WW" 24 wide and texts of 7 and 20 the result is
// 10 + 19 + 23 = 52. Change both methods together, or autofit no longer matches the drawing.
int TNormalForm::breedtepayoff(int32_t profiel) const
{
    const QFontMetrics fm(DrawGrid1->font());
    const int ww = fm.horizontalAdvance(QStringLiteral("WW"));
    int w = 10;
    for (size_t p = 1; p < boom_->spelers.size(); ++p)
        w += std::max(2 * ww / 3,
                      fm.horizontalAdvance(QString::fromStdString(getalnaartekst(-1, boom_->profieluitbetaling[profiel][p])))) +
             ww / 8;
    return w;
}

void TNormalForm::tekencel(int c, int r, const QRect& rect, QPainter& p)
{
    if (!model_ || (c == 0 && r == 0))
        return;
    const tnormaalvorm& m = *model_;
    p.setFont(DrawGrid1->font());
    const QFontMetrics fm = p.fontMetrics();
    const int y = rect.top() + 2 + fm.ascent();
    if (r == 0 || c == 0) {
        const bool isrij = c == 0;
        // Without a player along the columns there is nothing to name above them.
        if (!isrij && m.spelerindeling[2] < 0)
            return;
        const std::vector<std::string> l = m.labels(isrij, (isrij ? r : c) - 1);
        const std::vector<int32_t> k = m.askleuren(isrij);
        // The full width, with a space between labels, is needed first to centre them as one text;
        // they are then drawn one by one because each has its own colour.
        int breed = 0;
        for (size_t i = 0; i < l.size(); ++i)
            breed += fm.horizontalAdvance(QString::fromStdString(l[i])) + (i ? fm.horizontalAdvance(' ') : 0);
        int x = (rect.left() + rect.right() - breed) / 2;
        for (size_t i = 0; i < l.size(); ++i) {
            if (i)
                x += fm.horizontalAdvance(' ');
            p.setPen(kleurvanbgr(i < k.size() ? static_cast<TColor>(k[i]) : clBlack));
            const QString t = QString::fromStdString(l[i]);
            p.drawText(x, y, t);
            x += fm.horizontalAdvance(t);
        }
        return;
    }
    const int32_t k = m.profielvan(c, r);
    if (k < 0 || k >= static_cast<int32_t>(boom_->profieluitbetaling.size()))
        return;
    const bool onderstreep = CheckBox1->isChecked();
    // Grey only exists in its own mode, and it overrides the equilibrium colour chosen below.
    const bool grijs = m.modus == normaalgrijs && m.gedomineerd(c, r);
    TColor vul = m.evenwicht(k) && onderstreep ? nf_aqua : clWhite;
    if (grijs)
        vul = nf_lichtgrijs;
    p.fillRect(rect, kleurvanbgr(vul));
    const int ww = fm.horizontalAdvance(QStringLiteral("WW"));
    int x = rect.left() + 5;
    // Players count from 1; entry 0 of the list has no payoff to draw.
    for (size_t q = 1; q < boom_->spelers.size(); ++q) {
        const QString t = QString::fromStdString(getalnaartekst(-1, boom_->profieluitbetaling[k][q]));
        const int tw = fm.horizontalAdvance(t);
        // Moves x to the right edge of the player's slot, so payoffs line up on the right. With
        // "WW" 24 wide and texts of 7 and 20, x goes from 5 to 24 and then 47, and the texts start
        // at 17 and 27.
        x += std::max(2 * ww / 3, tw) + ww / 8;
        QFont f = DrawGrid1->font();
        f.setUnderline(onderstreep && boom_->besteantwoord[k][q]);
        p.setFont(f);
        p.setPen(kleurvanbgr(grijs ? nf_grijs : static_cast<TColor>(boom_->spelers[q]->kleur)));
        p.drawText(x - tw, y, t);
    }
}

// Old marks go first, then the chance moves are marked again. A strategy profile is marked only
// when the table shows everything; in the other modes the editor is still told to redraw.
void TNormalForm::celgekozen(int c, int r)
{
    if (!model_ || c < 1 || r < 1)
        return;
    tnormaalvorm& m = *model_;
    boom_->wismarkeringen();
    boom_->markeerkans();
    if (m.modus == normaalalles) {
        // strategieen fills in the players of one axis, so the row and the column together
        // complete the profile. Grid positions count from 1 because of the headers, strategies
        // from 0.
        std::vector<int32_t> profiel(boom_->spelers.size(), 0);
        m.strategieen(true, r - 1, profiel);
        if (m.spelerindeling[2] >= 0)
            m.strategieen(false, c - 1, profiel);
        // Entries below 1 stand for an axis position without a player.
        for (int32_t i : m.spelerindeling)
            if (i >= 1) {
                boom_->spelers[i]->zetstrategie(profiel[i]);
                boom_->spelers[i]->markeer();
            }
    }
    if (OnCelGekozen)
        OnCelGekozen();
}

void TNormalForm::BitBtn3Click()
{
    if (!model_)
        return;
    const tnormaalvorm& m = *model_;
    const QFontMetrics fm(DrawGrid1->font());
    auto labelbreedte = [&](bool rij, int i) {
        const std::vector<std::string> l = m.labels(rij, i);
        int w = 0;
        for (size_t j = 0; j < l.size(); ++j)
            w += fm.horizontalAdvance(QString::fromStdString(l[j])) + (j ? fm.horizontalAdvance(' ') : 0);
        return w;
    };
    // The limit holds for measuring only; the height below still counts the full number of rows.
    const int rijen = std::min(m.rijen(), nf_meetrijen), kolommen = m.kolommen();
    int w0 = 0;
    for (int r = 1; r < rijen; ++r)
        w0 = std::max(w0, labelbreedte(true, r - 1));
    DrawGrid1->setColWidths(0, w0 + 10);
    int totaal = w0 + 10;
    for (int c = 1; c < kolommen; ++c) {
        int w = m.spelerindeling[2] >= 0 ? labelbreedte(false, c - 1) : 0;
        for (int r = 1; r < rijen; ++r)
            w = std::max(w, breedtepayoff(m.profielvan(c, r)));
        DrawGrid1->setColWidths(c, w + 10);
        totaal += w + 10;
    }
    const QScreen* s = QGuiApplication::primaryScreen();
    const QRect vak = s ? s->availableGeometry() : QRect(0, 0, 1366, 768);
    // At least wide enough to keep the radio group visible, at most the screen.
    const int breed = std::min(vak.width(), std::max(50 + totaal, RadioGroup1->x() + RadioGroup1->width() + 10));
    // Five rows of 24 below a panel of 73 give 120 + 73 + 60 = 253.
    const int hoog = std::min(vak.height() - 40, m.rijen() * DrawGrid1->DefaultRowHeight() + DrawGrid1->y() + 60);
    resize(breed, hoog);
    // The height has changed, so the window must be put back against the bottom.
    plaatsonderaan();
    DrawGrid1->Invalidate();
    DrawGrid1->setFocus();
}

// Returns false without a model or for an unknown destination. Printer and file pass on the result
// of their own step; clipboard and word processor report true once the call returns.
bool TNormalForm::maaktabel(int bestemming)
{
    if (!model_)
        return false;
    ttabel t = model_->maaktabel();
    switch (bestemming) {
    case bestemmingprinter:
        return printtabel(t, this);
    case bestemmingbestand: {
        // Fills t.lijst, which is copied into the memo below.
        t.maaklijst();
        Tprintselform& f = printselform();
        f.Memo1.Clear();
        f.Memo1.AddStrings(t.lijst);
        return f.doit(true);
    }
    case bestemmingklembord:
        tabelnaarclipboard(t);
        return true;
    case bestemmingword:
        tabelnaarword(t);
        return true;
    default:
        return false;
    }
}

void TNormalForm::BitBtn1Click()
{
    Tprintselform& f = printselform();
    // uitvoerbestemming is read only after the dialog is accepted; a cancelled dialog produces no
    // output.
    if (f.exec() == QDialog::Accepted)
        maaktabel(uitvoerbestemming);
}

void TNormalForm::Button1Click()
{
    if (!model_ || !model_->tweebijtwee())
        return;
    // The current two-by-two game comes back when the explanation closes.
    std::unique_ptr<tmixed> bewaard = std::move(mixedspel);
    mixedspel = model_->maakmixed();
    {
        // The block destroys the form before the earlier game is put back, so the form does not
        // outlive the game it was prepared with.
        Tmixedform f(this);
        f.prepareform();
        f.exec();
    }
    mixedspel = std::move(bewaard);
}

void TNormalForm::closeEvent(QCloseEvent* e)
{
    // Deletion on close is postponed to the event loop, so the members can still be used for the
    // callback.
    QDialog::closeEvent(e);
    if (OnGesloten)
        OnGesloten();
}
