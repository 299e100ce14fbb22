// The balls window's run: start and stop, one sample per step (one ball more
// per step at "Stap" and "Normaal"), the result data set, the results grid
// and the analysis of the result.
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

#include "core/numbertext.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datasheet/lanceer.h"
#include "datasheet/ui/overdracht.h"
#include "datasheet/ui/vensterregister.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/generators/ui/ballenform.h"
#include "platform/drawgrid.h"
#include "platform/taal.h"

namespace {

constexpr int32_t ballenloper_beginrijen = 200;
constexpr int32_t ballenloper_groei = 100;
const QColor ballenloper_statkleur(213, 255, 170);

} // namespace

// Turns the window's input into a fresh run. The check by ballenkanstarten comes before
// setupafsluiten, so a refused start returns false with the previous result still in place. After
// that the order counts: run, colours, column list, column widths.
bool Tballenform::voorbereiden()
{
    leesvelden(this);
    getform();
    tball& d = doc();
    if (!d.kleurballen)
        d.verwerklijst();
    std::string fout;
    if (!ballenkanstarten(d, fout)) {
        if (!fout.empty())
            TaalMessageDlg(fout, "", mtCustom, mbOK);
        return false;
    }
    setupafsluiten();
    DrawGrid4->setRowCount(ballenloper_beginrijen);
    zetinvoeraan(false);
    verbergeditors();
    trekkingen = d.aantalperkeer;
    // The result: in the colour model the entries with a count move to the front.
    run = std::make_unique<tballenrun>(d);
    // Filled only after the run is made, since that reorders d.ballen: a colour ball is stored as
    // the index of its entry in the new order, and grid and chart look it up here. A colour number
    // outside the table gives black.
    grafiekkleuren.clear();
    const auto& lijst = ballenkleuren();
    for (const tbal& b : d.ballen)
        grafiekkleuren.push_back(b.kleur >= 0 && b.kleur < static_cast<int32_t>(lijst.size()) ? lijst[b.kleur].kleur
                                                                                               : clBlack);
    DrawGrid1->Invalidate();
    huidigesetup = run->resultaat.get();
    maakshowvarlist();
    zetresultaatkolommen();
    DrawGrid4->setTopRow(1);
    resultaatklaar = true;
    // One more than the draws: the first step draws a new sample.
    getoond = trekkingen + 1;
    return true;
}

// Reopens the input after a run but keeps the result, so the three analysis buttons depend on
// whether run exists.
void Tballenform::afsluiten()
{
    zetinvoeraan(true);
    geselecteerd = -1;
    getoond = 0;
    tekenvaas(0);
    for (QPushButton* b : {SpeedButton7, BitBtn15, BitBtn5})
        b->setEnabled(run != nullptr);
    DrawGrid4->Invalidate();
    tekensample();
}

// Frees the result together with all that points into it: showvarlist, gekozenkolom and
// grafiekkolom hold plain pointers to its variables and must be emptied before anything is drawn
// again.
void Tballenform::setupafsluiten()
{
    // The run draws into the result: it cannot go on without it.
    if (loper.bezig())
        loper.stopsimuleren();
    resultaatklaar = false;
    // Compared before run.reset(), while the address is still valid; a current setup of another
    // owner stays current.
    if (run && huidigesetup == run->resultaat.get())
        huidigesetup = nullptr;
    run.reset();
    showvarlist.clear();
    statistiekkolommen = 0;
    gekozenkolom = grafiekkolom = nullptr;
    for (QPushButton* b : {SpeedButton7, BitBtn15, BitBtn5})
        b->setEnabled(false);
    UpDown1->hide();
    CheckBox1->hide();
    // Has to follow run.reset(): zetleegkolommen does nothing while a run exists.
    zetleegkolommen();
    DrawGrid4->Invalidate();
    tekenvaas(0);
    tekensample();
}

// getoond runs one ahead of the balls revealed. With 5 draws a run starts at 6; the first step
// sets it to 0, draws a sample and ends at 1 with no ball shown. The next five steps end at 2 to
// 6, each showing one ball more, and the step after that draws again.
void Tballenform::volgendestap()
{
    if (!run)
        return;
    const int32_t snelheid = loper.snelheid();
    // Set at each step, so a change of speed takes effect during the run. 5 draws give 500 / 5 =
    // 100; 600 draws give 0, which is raised to 1.
    if (snelheid == 1)
        loper.timer().zetinterval(std::max(1, 500 / std::max(1, trekkingen)));
    if (snelheid < 2) {
        // Revealed so far: getoond - 1. The ball revealed now leaves a box
        // without replacement as it appears in the grid.
        if (getoond <= trekkingen) {
            // After a step at "Snel" getoond is 0: there is no ball to take out, and getoond - 1
            // would index before the start of getrokken.
            if (!doc().metterugleggen && getoond >= 1) {
                const int32_t id = run->getrokken[static_cast<size_t>(getoond - 1)];
                const auto it = std::find(balidentiteit.begin(), balidentiteit.end(), id);
                // The place stays in the list with -1, which tekenvaas skips, so the other balls
                // keep their positions.
                if (it != balidentiteit.end())
                    *it = -1;
            }
        } else {
            getoond = 0;
            // Speed 0 gives the balls new places; speed 1 only puts back those taken out.
            randomposities(snelheid == 0);
        }
    } else {
        // "Snel" draws whole samples; balls taken out at a slower speed go back.
        if (getoond != 0) {
            getoond = 0;
            randomposities(false);
            tekenvaas(0);
        }
    }
    // True once per sample at the slow speeds. At "Snel" getoond stays 0, so each step draws a
    // sample.
    if (getoond == 0 && !steekproef())
        return;
    if (snelheid < 2) {
        ++getoond;
        tekenvaas(getoond);
    }
    tekensample();
    DrawGrid4->Invalidate();
}

bool Tballenform::steekproef()
{
    if (run->klaar()) {
        loper.stopsimuleren();
        return false;
    }
    run->steekproef();
    // Row 0 is the header: at 199 records the 200 rows are full and the grid grows to 300.
    if (run->records() + 1 >= DrawGrid4->RowCount())
        DrawGrid4->setRowCount(DrawGrid4->RowCount() + ballenloper_groei);
    // The newest sample stays in view.
    const int zichtbaar = std::max(1, DrawGrid4->VisibleRowCount());
    // With 20 rows visible and 50 records the top row becomes 50 - 20 + 1 = 31, which shows
    // records 31 to 50.
    if (run->records() >= DrawGrid4->TopRow() + zichtbaar)
        DrawGrid4->setTopRow(run->records() - zichtbaar + 1);
    return true;
}

// Index of the record whose balls are still being revealed, or -1. The result already holds that
// sample whole, so grid and chart ask here what to hold back. With 5 draws it is incomplete up to
// getoond 5 and complete at 6; once the loper stops, the full sample shows.
int32_t Tballenform::onvolledigrecord() const
{
    if (!run || !loper.bezig() || loper.snelheid() == 2 || run->records() == 0)
        return -1;
    return getoond - 1 < trekkingen ? run->records() - 1 : -1;
}

// Puts the statistics first and then one column per draw. Positions matter: grid column k shows
// entry k - 1, and tekensample uses the value of the up-down as an index. With 3 colours counted
// over 5 draws there are 8 entries, statistiekkolommen is 3 and the up-down runs from 0 to 2.
void Tballenform::maakshowvarlist()
{
    showvarlist.clear();
    if (!run)
        return;
    tballenrun& r = *run;
    const tball& d = *baldata;
    const bool kleur = kleurrun();
    if (kleur) {
        if (d.vraagkleur == 1)
            showvarlist = r.kleurkolommen;
        else if (d.vraagkleur == 2)
            showvarlist.push_back(r.uniekkolom);
    } else {
        // Indexed by vraaggetal itself; 0 asks for no statistic, hence the empty first place.
        tvariabele* const stat[] = {nullptr, r.minimumkolom, r.maximumkolom, r.somkolom, r.gemiddeldekolom,
                                    r.uniekkolom};
        if (d.vraaggetal > 0 && d.vraaggetal <= 5)
            showvarlist.push_back(stat[d.vraaggetal]);
    }
    statistiekkolommen = static_cast<int32_t>(showvarlist.size());
    tvarlist& vars = *r.resultaat->variabelen;
    for (int32_t i = 0; i < r.trekkingen; ++i)
        showvarlist.push_back(vars[r.eerstebalkolom + i]);
    int32_t maximum = 0;
    if (kleur)
        maximum = d.vraagkleur == 1   ? static_cast<int32_t>(r.kleurkolommen.size()) - 1
                  : d.vraagkleur == 2 ? 0
                                      : r.trekkingen - 1;
    else if (statistiekkolommen == 0)
        maximum = r.trekkingen - 1;
    {
        // setRange can change the value and send valueChanged, while gekozenkolom does not yet
        // belong to the new list.
        const QSignalBlocker stil(UpDown1);
        UpDown1->setRange(0, std::max(0, maximum));
    }
    gekozenkolom = showvarlist.empty() ? nullptr : showvarlist.front();
}

void Tballenform::leegresultaatrooster()
{
    DrawGrid4->setRowCount(ballenloper_beginrijen);
    DrawGrid4->setTopRow(1);
    DrawGrid4->setLeftCol(1);
    DrawGrid4->setRow(1);
    DrawGrid4->Invalidate();
}

void Tballenform::zetleegkolommen()
{
    if (run)
        return;
    leegnamen_ = ballenstatistieknamen(doc());
    // Done before the column count changes, so that widths left by an earlier, wider list return
    // to the default.
    for (int k = 1; k < std::min(DrawGrid4->ColCount(), 1001); ++k)
        DrawGrid4->setColWidths(k, DrawGrid4->DefaultColWidth());
    DrawGrid4->setColCount(static_cast<int>(leegnamen_.size()) + std::max(0, doc().aantalperkeer) + 1);
    QFont f = DrawGrid4->font();
    f.setBold(true);
    const QFontMetrics fm(f);
    for (size_t i = 0; i < leegnamen_.size() && i < 1000; ++i)
        DrawGrid4->setColWidths(static_cast<int>(i) + 1,
                                std::max(DrawGrid4->DefaultColWidth(),
                                         fm.horizontalAdvance(QString::fromStdString(leegnamen_[i])) + 12));
    DrawGrid4->Invalidate();
}

void Tballenform::zetresultaatkolommen()
{
    DrawGrid4->setColCount(static_cast<int>(showvarlist.size()) + 1);
    // Each column wide enough for its name in bold.
    QFont f = DrawGrid4->font();
    f.setBold(true);
    const QFontMetrics fm(f);
    const int standaard = DrawGrid4->DefaultColWidth();
    for (size_t i = 0; i < showvarlist.size() && i < 1000; ++i)
        DrawGrid4->setColWidths(static_cast<int>(i) + 1,
                                std::max(standaard, fm.horizontalAdvance(QString::fromStdString(showvarlist[i]->naam)) + 12));
}

// Tells ball columns from statistics by comparing addresses: the draw counted from 0, or -1 for a
// statistic, a null column or no run.
int32_t Tballenform::balkolomvan(const tvariabele* v) const
{
    if (!run || !v)
        return -1;
    const tvarlist& vars = *run->resultaat->variabelen;
    for (int32_t i = 0; i < run->trekkingen; ++i)
        if (vars[run->eerstebalkolom + i] == v)
            return i;
    return -1;
}

// ---- The results grid ----

std::string Tballenform::roostertekst(int kolom, int rij)
{
    const tball& d = *baldata;
    const bool metresultaat = resultaatklaar && run;
    if (rij == 0) {
        if (kolom == 0)
            return "Nr";
        if (metresultaat)
            return kolom <= static_cast<int>(showvarlist.size()) ? showvarlist[static_cast<size_t>(kolom - 1)]->naam
                                                                 : std::string();
        // Past the statistic names the balls are counted from 1: with 2 names, column 4 is ball 4
        // - 2 = 2.
        const int stat = static_cast<int>(leegnamen_.size());
        if (kolom <= stat)
            return leegnamen_[static_cast<size_t>(kolom - 1)];
        return (d.kleurballen ? "KB" : "Getal") + std::to_string(kolom - stat);
    }
    if (!metresultaat)
        return kolom == 0 ? std::to_string(rij) : std::string();
    tsetup& s = *run->resultaat;
    if (rij > run->records() || kolom > static_cast<int>(showvarlist.size()))
        return {};
    if (kolom == 0)
        return std::to_string(rij);
    tvariabele* v = showvarlist[static_cast<size_t>(kolom - 1)];
    const int32_t bal = balkolomvan(v);
    const bool kleur = kleurrun();
    if (rij - 1 == onvolledigrecord()) {
        // Only the balls revealed so far, and the statistic of those.
        const int32_t getoonde = std::max(0, getoond - 1);
        if (bal >= 0) {
            if (bal >= getoonde)
                return {};
        } else {
            // Recalculates the statistics over the first getoonde balls. This writes into the
            // fields of the document itself, even while painting, so the values are read from b
            // straight after the call.
            tball& b = doc();
            b.berekensteekproef(getoonde);
            if (kleur) {
                const auto it = std::find(run->kleurkolommen.begin(), run->kleurkolommen.end(), v);
                if (it != run->kleurkolommen.end())
                    return std::to_string(b.ballen[static_cast<size_t>(it - run->kleurkolommen.begin())].getrokken);
                return std::to_string(b.uniek);
            }
            if (v == run->uniekkolom)
                return std::to_string(b.uniek);
            const ext x = v == run->minimumkolom   ? b.minimum
                          : v == run->maximumkolom ? b.maximum
                          : v == run->somkolom     ? b.som
                                                   : b.gemiddelde;
            return x == balontbreekt || getoonde == 0 ? "**" : vastetekst(v->decimalen, x);
        }
    }
    // Colour balls get no text, as tekenresultaatcel draws them as circles. A number ball already
    // revealed goes on to its stored value.
    if (kleur && bal >= 0)
        return {};
    const tpersoon* p = s.personen->Items(rij - 1);
    std::string tekst;
    bool isgetal = false, rechts = false;
    s.geefwaardetekst(v, p, tekst, isgetal, rechts);
    // Sets the minus sign apart: "-3" becomes "- 3".
    if (!kleur && tekst.find('-') != std::string::npos && !tekst.empty())
        tekst.insert(1, " ");
    return tekst;
}

void Tballenform::tekenresultaatcel(int kolom, int rij, const QRect& r, QPainter& p)
{
    const bool metresultaat = resultaatklaar && run;
    p.setPen(palette().color(QPalette::Text));
    const std::string t = roostertekst(kolom, rij);
    const QString q = QString::fromStdString(t);
    if (rij == 0) {
        p.drawText(r.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop, q);
        return;
    }
    if (kolom == 0) {
        p.drawText(r.adjusted(0, 0, metresultaat ? -10 : -5, 0), Qt::AlignRight | Qt::AlignVCenter, q);
        return;
    }
    if (!metresultaat || rij > run->records())
        return;
    const bool statistiek = kolom - 1 < statistiekkolommen;
    if (statistiek) {
        p.fillRect(r, ballenloper_statkleur);
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
    }
    const bool kleur = kleurrun();
    if (kleur && !statistiek) {
        tvariabele* v = showvarlist[static_cast<size_t>(kolom - 1)];
        const int32_t bal = balkolomvan(v);
        // The sample is stored whole from its first step, so circles not yet revealed have to be
        // held back here as well as in roostertekst.
        if (rij - 1 == onvolledigrecord() && bal >= std::max(0, getoond - 1))
            return;
        tsetup& s = *run->resultaat;
        tgegrecord& w = *s.waarde;
        s.leeswaarde(*v, s.personen->Items(rij - 1), w);
        const int32_t e = w.intwaarde;
        const TColor c = e >= 0 && e < static_cast<int32_t>(grafiekkleuren.size()) ? grafiekkleuren[e] : clWhite;
        p.setBrush(kleurvanbgr(c));
        p.setPen(Qt::black);
        const QPoint m = r.center();
        p.drawEllipse(m, 10, 10);
        return;
    }
    p.drawText(r.adjusted(0, 0, kleur ? -10 : -5, 0), Qt::AlignRight | Qt::AlignVCenter, q);
}

// ---- Analysis ----

void Tballenform::SpeedButton7Click()
{
    if (!run || !gekozenkolom)
        return;
    tsetup& d = *run->resultaat;
    d.bepaalextremen(*gekozenkolom);
    tvenstervraag vraag;
    vraag.ouder = this;
    vraag.setup = &d;
    vraag.naam = "Frequentietabel";
    vraag.variabele = gekozenkolom;
    vraag.indeling = indelingvoorgrafiek(*gekozenkolom);
    // A column whose classes cannot be made has no frequency table.
    if (!vraag.indeling->isgeldig()) {
        TaalMessageDlg("Van de kolom " + gekozenkolom->naam + " is geen frequentietabel te maken: er zijn geen klassen.", "",
                       mtWarning, mbOK);
        return;
    }
    vraag.vastekeuze = true;
    huidigesetup = &d;
    openvenster(venster::frequentietabel, vraag);
    // Read from run again rather than taken from d: if the run was closed while the window was
    // open, this gives null and not the address of a freed result.
    huidigesetup = run ? run->resultaat.get() : nullptr;
}

void Tballenform::BitBtn15Click()
{
    if (!run || !gekozenkolom)
        return;
    tsetup& d = *run->resultaat;
    tvenstervraag vraag;
    vraag.ouder = this;
    vraag.naam = "Kentallen";
    vraag.vastekeuze = true;
    vraag.gesplitst = false;
    if (run->kleurkolommen.empty()) {
        d.bepaalextremen(*gekozenkolom);
        vraag.setup = &d;
        vraag.variabelen = {gekozenkolom};
        vraag.variabele = gekozenkolom;
        huidigesetup = &d;
        openvenster(venster::kentallen, vraag);
        huidigesetup = &d;
        return;
    }
    // The colour counts without the ball columns, on a copy of their own.
    const bool uniek = gekozenkolom == run->uniekkolom;
    std::unique_ptr<tsetup> kopie = run->zonderballen();
    tvarlist& vars = *kopie->variabelen;
    const int32_t kleuren = static_cast<int32_t>(run->kleurkolommen.size());
    // Relies on the order in the copy: colour counts first, then the unique count. With 3 colours,
    // 0 to 2 are the counts and 3 is the unique count. A chosen column other than the unique one
    // shows all the counts together.
    if (uniek) {
        vraag.variabelen = {vars[kleuren]};
    } else {
        for (int32_t i = 0; i < kleuren; ++i)
            vraag.variabelen.push_back(vars[i]);
    }
    for (tvariabele* v : vraag.variabelen)
        kopie->bepaalextremen(*v);
    vraag.variabele = vraag.variabelen.back();
    vraag.setup = kopie.get();
    huidigesetup = kopie.get();
    // Declared after kopie and so destroyed before it: huidigesetup points at the result again
    // before the copy is freed, also when an exception leaves the method.
    struct tterug {
        tsetup* d;
        ~tterug() { huidigesetup = d; }
    } terug{&d};
    openvenster(venster::kentallen, vraag);
}

void Tballenform::BitBtn5Click()
{
    if (!run)
        return;
    tsetup& d = *run->resultaat;
    // The sheet works on a copy, so the run's own result keeps its samples as drawn. As in
    // BitBtn15Click, terug goes before the copy does.
    std::unique_ptr<tsetup> kopie = kopievansetup(d);
    struct tterug {
        tsetup* d;
        ~tterug() { huidigesetup = d; }
    } terug{&d};
    tdatabladknoppen k;
    k.openenmogelijk = false;
    k.sluit = true;
    toonindatablad(this, *kopie, k);
    DrawGrid4->Invalidate();
}
