/*
 * Connects the chart windows to the rest of the program. koppelgrafiekvensters puts an open
 * function per chart kind in the window table and fills the shared hooks for variable choice,
 * pictures and text. Most open functions hand draaivenster a set-up step that copies the request
 * into the new window's model, builds the output and then prepares the form. The histogram and box
 * plot also get callbacks that act on the current data set while the window is open. Opening such
 * a window therefore needs a current data set.
 */
#include "charts/ui/grafiekkoppeling.h"

#include <QImage>
#include <QMenu>
#include <QPointer>

#include <functional>

#include "charts/diagram.h"
#include "charts/dotplot.h"
#include "charts/ui/boxplotvenster.h"
#include "charts/ui/bulkform.h"
#include "charts/ui/dotplotform.h"
#include "charts/ui/grafiekdialogen.h"
#include "charts/ui/grafiekhaken.h"
#include "charts/ui/histogramvenster.h"
#include "charts/ui/lorenzform.h"
#include "charts/ui/showallform.h"
#include "charts/ui/steelbladform.h"
#include "charts/ui/taartform.h"
#include "datasheet/lanceer.h"
#include "datasheet/ui/lanceer.h"
#include "datasheet/ui/lanceerhulp.h"
#include "datasheet/ui/lijstverplaatsen.h"
#include "datasheet/ui/vensterregister.h"
#include "output/ttabel.h"
#include "output/ui/plaatjes.h"
#include "output/ui/printsel.h"
#include "output/ui/tabeluitvoer.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/ui/woordform.h"
#include "shell/base/gedeeldevensters.h"

namespace {

// The bar diagram and the box plot are made on the current data set; the
// bar diagram also reads `isstaafdiagram`, as the launch pad set it.
class grafiek_histvenster : public Tshowhistform {
public:
    // Dereferences huidigesetup without a test, so openhistogram checks it first. The value of
    // isstaafdiagram is taken here, once, when the window is made.
    explicit grafiek_histvenster(QWidget* ouder) : Tshowhistform(*huidigesetup, isstaafdiagram, ouder) {}
};
class grafiek_boxvenster : public Tboxplotform {
public:
    // The same precondition as for the histogram window: openboxplot has checked that huidigesetup
    // is not null.
    explicit grafiek_boxvenster(QWidget* ouder) : Tboxplotform(*huidigesetup, ouder) {}
};

// A stem-and-leaf table as the output layer's table: no frame, no grid.
ttabel alsttabel(const tsteelbladtabel& t)
{
    ttabel u(t.aantalrijen, t.aantalkolommen);
    u.titel = t.titel;
    u.wordkader = false;
    // Bounded by both the declared size and the cells really present. With aantalrijen 3 and two
    // rows in cellen, rows 0 and 1 are filled and row 2 stays as ttabel made it; a row with too
    // few cells is handled the same way.
    for (int32_t r = 0; r < t.aantalrijen && r < int32_t(t.cellen.size()); ++r)
        for (int32_t k = 0; k < t.aantalkolommen && k < int32_t(t.cellen[size_t(r)].size()); ++k)
            u.cel(r, k) = {t.cellen[size_t(r)][size_t(k)].tekst, t.cellen[size_t(r)][size_t(k)].uitlijning};
    // The end points go over as column, row, column, row, and each line gets the same last value,
    // lijndik.
    for (const tsteelbladlijn& l : t.lijnen)
        u.lijnen.push_back({l.kolom1, l.rij1, l.kolom2, l.rij2, l.soort, lijndik});
    return u;
}

// Differs from grafiek_word only in the last argument: false for the output, true for Word.
void grafiek_uitvoer(QWidget* w, const QImage& plaatje) { grafiekplaatjeuitvoer(w, plaatje, false); }
void grafiek_word(QWidget* w, const QImage& plaatje) { grafiekplaatjeuitvoer(w, plaatje, true); }

// The split dialog through the hook; true when the split changed.
bool grafiek_splits(QWidget* w)
{
    // Without a split hook nothing is called, and false tells the caller to leave the diagram as
    // it is.
    if (!grafiekhaakklaar(grafiekhaken().splitsen, "Splitsen"))
        return false;
    return grafiekhaken().splitsen(w);
}

// Null stands both for a hook that is not filled and for no choice made; callers treat the two
// alike and change nothing.
tvariabele* grafiek_kies(QWidget* w, const tkeuzelijst& kandidaten, int help)
{
    return grafiekhaken().kiesvariabele ? grafiekhaken().kiesvariabele(w, kandidaten, help) : nullptr;
}

// "Splitsen" in a diagram window W: split now, its subgroups in a grid; no
// longer split, one diagram.
template <class W>
std::function<void()> grafiek_splitsactie(W* w, tsetup& d)
{
    // The action outlives this call, so it holds the window pointer and refers to the setup
    // itself; both must live as long as the action can be triggered. The model first takes over
    // the new split, then the output is rebuilt from it, and only then is the form prepared.
    return [w, &d] {
        if (!grafiek_splits(w))
            return;
        w->model.volgsplitsing(d);
        w->maakuitvoer();
        w->prepareform();
    };
}

// The mask limits which variable types are offered: typetelbaar for the histogram, typenumeriek
// for the box plot.
tkeuzelijst grafiek_kandidaten(tsetup& d, uint16_t masker)
{
    tkeuzelijst lijst;
    d.vulvariabelenlijst(lijst, true, 1, masker);
    return lijst;
}

// ---- bar and line diagram ----

int openhistogram(tvenstervraag& vraag)
{
    // The window's constructor and the callbacks below use the data set, so without one the
    // request ends with -1 before a window is made.
    if (!huidigesetup)
        return -1;
    tsetup& d = *huidigesetup;
    // Must come before draaivenster, because the window's constructor reads this global. Tag 1
    // gives the bar diagram, any other tag the line diagram.
    isstaafdiagram = vraag.tag == 1;
    return draaivenster<grafiek_histvenster>(vraag, [&](Tshowhistform& f) {
        Tshowhistform* w = &f;
        // Ownership of the classification moves to the window; the request no longer holds it
        // afterwards.
        f.model.indeling = std::move(vraag.indeling);
        // A split request starts as a grid of diagrams; the arrangement buttons can change that
        // later.
        f.model.gesplitst = vraag.gesplitst ? diagramrooster : diagramenkel;
        f.model.titel.clear();
        f.bijuitvoer = [w](const QImage& p) { grafiek_uitvoer(w, p); };
        f.bijword = [w](const QImage& p) { grafiek_word(w, p); };
        f.bijvariabele = [w, &d] {
            // The help number is picked at the moment of the click from the model: 1550 for bars,
            // 1015 for lines.
            tvariabele* v = grafiek_kies(w, grafiek_kandidaten(d, typetelbaar), w->model.staaf ? 1550 : 1015);
            if (!v)
                return;
            d.bepaalextremen(*v);
            // The window gets a classification object of its own, starting from the variable's
            // classification if it has one and from an empty one otherwise. The class rule below
            // is applied to this object, and the model takes it over only when it is complete.
            auto kopie = v->indeling ? tindeling::Createkopie(*v->indeling) : std::make_unique<tindeling>();
            kopie->variabele = v;
            pasklassenregeltoe(*kopie, *v);
            w->model.indeling = std::move(kopie);
            w->maakuitvoer();
            w->prepareform();
        };
        f.bijsplitsen = grafiek_splitsactie(w, d);
        f.bijindeling = [w] {
            // The editor is hidden while the classification dialog is open and comes back before
            // the result is tested, so that a cancelled dialog restores it too.
            w->verdwijneditor();
            const bool ok = ontwerpvensterindeling(w, w->model.indeling);
            w->showeditor();
            if (!ok)
                return;
            w->maakuitvoer();
            w->prepareform();
        };
        // Has to be set before prepareform, which hides the variable, split and zorovuze buttons
        // on the strength of it.
        f.vastekeuze = vraag.vastekeuze;
        f.maakuitvoer();
        f.prepareform();
        // A caption of the caller's own stays: the automatic one is off.
        if (!vraag.caption.empty()) {
            // prepareform above has already written the automatic title. Switching zetcaption off
            // before setting the caller's title keeps later refreshes from writing over it.
            f.model.zetcaption = false;
            f.setWindowTitle(QString::fromStdString(vraag.caption));
        }
    });
}

// ---- pie chart ----

int opentaart(tvenstervraag& vraag)
{
    return draaivenster<Tshowtaartform>(vraag, [&vraag](Tshowtaartform& f) {
        // The classification moves out of the request into the window, and must be there before
        // maakuitvoer runs.
        f.indeling = std::move(vraag.indeling);
        f.titel.clear();
        f.maakuitvoer();
        f.prepareform();
    });
}

// ---- dot plot, Lorenz curve, stem-and-leaf ----

int opendotplot(tvenstervraag& vraag)
{
    return draaivenster<Tdotplotform>(vraag, [&vraag](Tdotplotform& f) {
        // Data set and variable come from the request, not from huidigesetup, so this window needs
        // no check on the current data set.
        f.model.setup = vraag.setup;
        f.model.variabele = vraag.variabele;
        f.model.gesplitst = vraag.gesplitst;
        f.model.titel.clear();
        f.maakuitvoer();
        f.prepform();
        f.prepareform(clWhite);
    });
}

int openlorenz(tvenstervraag& vraag)
{
    return draaivenster<TLorentzform>(vraag, [&vraag](TLorentzform& f) {
        // Here prepform runs before the model is filled, unlike in opendotplot, and maakuitvoer is
        // the last step.
        f.prepform();
        f.model.setup = vraag.setup;
        f.model.variabele = vraag.variabele;
        if (!vraag.caption.empty())
            f.setWindowTitle(QString::fromStdString(vraag.caption));
        f.model.titel.clear();
        f.maakuitvoer();
    });
}

int opensteelblad(tvenstervraag& vraag)
{
    return draaivenster<Tsteelbladform>(vraag, [&vraag](Tsteelbladform& f) {
        // The model has to be complete before maakuitvoer, and the form is prepared last.
        f.model.setup = vraag.setup;
        f.model.variabele = vraag.variabele;
        f.maakuitvoer();
        f.prepareform();
    });
}

// ---- show-all container ----

int openshowall(tvenstervraag& vraag)
{
    // The container is made by startshowall instead of draaivenster, so running and deleting it
    // happen here. The QPointer turns null if the dialog is destroyed earlier, which makes the
    // delete after exec harmless.
    QPointer<QDialog> w = startshowall(vraag.variabele);
    if (!w) {
        meldvensternietbeschikbaar(vraag);
        return -1;
    }
    // With one candidate there is nothing else to choose.
    if (auto* s = dynamic_cast<Tshowallform*>(w.data()); s && vraag.enigekandidaat && s->Variabele1)
        s->Variabele1->menuAction()->setVisible(false);
    const int r = w->exec();
    delete w.data();
    return r;
}

// ---- box plot ----

int openboxplot(tvenstervraag& vraag)
{
    if (!huidigesetup)
        return -1;
    tsetup& d = *huidigesetup;
    return draaivenster<grafiek_boxvenster>(vraag, [&](Tboxplotform& f) {
        Tboxplotform* w = &f;
        if (!vraag.caption.empty())
            f.setWindowTitle(QString::fromStdString(vraag.caption));
        // Both the single variable and the list are filled, as the variable choice below does too.
        f.model.variabele = vraag.variabele;
        f.model.varlijst = vraag.variabelen;
        f.bijuitvoer = [w](const QImage& p) { grafiek_uitvoer(w, p); };
        f.bijword = [w](const QImage& p) { grafiek_word(w, p); };
        f.bijvariabele = [w, &d] {
            const tkeuzelijst kandidaten = grafiek_kandidaten(d, typenumeriek);
            // Read at the moment of the click, so a split made while the window is open counts. A
            // split box plot takes one variable; without a split several may be chosen.
            if (d.gesplitst) {
                tvariabele* v = grafiek_kies(w, kandidaten, 180);
                if (!v)
                    return;
                w->model.variabele = v;
                w->model.varlijst = {v};
            } else {
                lanceerveelvar("Boxplot", 180, kandidaten, 1);
                std::vector<tvariabele*> gekozen = lanceertoonveelvar();
                // An empty selection leaves the present plot untouched.
                if (gekozen.empty())
                    return;
                // Must precede the move on the next line, which takes the contents of gekozen.
                // With a, b and c chosen, variabele becomes c and varlijst holds the three of
                // them.
                w->model.variabele = gekozen.back();
                w->model.varlijst = std::move(gekozen);
            }
            w->maakuitvoer();
            w->prepareform();
        };
        f.bijsplitsen = grafiek_splitsactie(w, d);
        f.maakuitvoer();
        f.prepareform();
    });
}

// ---- bulk output ----

int openbulk(tvenstervraag& vraag)
{
    return draaivenster<TBulkForm>(vraag, [&vraag](TBulkForm& f) {
        f.modus = vraag.tag;
        f.setWindowTitle(QString::fromStdString(vraag.caption));
        // Tag 1 shows page 1 of the notebook; other tags show page 0.
        f.Notebook1->setCurrentIndex(vraag.tag == 1 ? 1 : 0);
        f.DstList->clear();
        f.SrcList->clear();
        // With a split request the box is hidden and also unchecked, since a hidden box would
        // otherwise keep its tick.
        f.checkbox5->setVisible(!vraag.gesplitst);
        if (vraag.gesplitst)
            f.checkbox5->setChecked(false);
        for (const tkeuze& k : vraag.kandidaten)
            f.SrcList->addItem(maakkeuzeitem(k.naam, k.variabele));
        // The clamp keeps the index within the four buttons: -1 selects button 0 and 7 selects
        // button 3.
        if (QAbstractButton* b = f.RadioGroup1->button(std::clamp(int(uitvoerbestemming), 0, 3)))
            b->setChecked(true);
    });
}

} // namespace

void koppelgrafiekvensters()
{
    // From here on a request for one of these window kinds reaches its open function through the
    // table.
    registreervenster(venster::histogram, openhistogram);
    registreervenster(venster::taart, opentaart);
    registreervenster(venster::dotplot, opendotplot);
    registreervenster(venster::lorenz, openlorenz);
    registreervenster(venster::steelblad, opensteelblad);
    registreervenster(venster::showall, openshowall);
    registreervenster(venster::boxplot, openboxplot);
    registreervenster(venster::bulk, openbulk);

    // A reference to the shared hooks, so the assignments below take effect for the callers in
    // this file as well.
    tgrafiekhaken& h = grafiekhaken();
    h.kiesvariabele = [](QWidget*, const tkeuzelijst& kandidaten, int helpcontext) {
        return kiesandervariabele(kandidaten, helpcontext);
    };
    // Pictures go to the output layer's picture window and Word document.
    h.plaatjeuitvoer = [](QWidget* venster, const QImage& plaatje) { printplaatje(plaatje, venster); };
    h.plaatjenaarword = [](const QImage& plaatje) { woordform().plaatjenaarword(plaatje); };
    // Text: the text-output form chooses, the program's destination and output file receive.
    h.kiestekstbestemming = [](QWidget*) {
        // -1 means the form was not accepted; otherwise the result is the program's own
        // destination at that moment.
        return printselform().exec() == QDialog::Accepted ? int(uitvoerbestemming) : -1;
    };
    h.tekstnaar = [](QWidget*, int bestemming, const std::vector<std::string>& regels) {
        Tprintselform& f = printselform();
        // The chosen destination becomes the program-wide one before the form sends the text. The
        // memo is cleared first, so that lines of an earlier output do not go along.
        uitvoerbestemming = bestemming;
        f.Memo1.Clear();
        f.Memo1.AddStrings(regels);
        f.doit(true);
    };
    h.tabelnaarword = [](const tsteelbladtabel& t) {
        ttabel tabel = alsttabel(t);
        tabelnaarword(tabel);
    };
}
