/*
 * Runs the sheet's commands for charts, tables and statistics. A command begins a request on the
 * current data set, gathers chosen variables or a candidate list into it, and opens the window of
 * its class; a refusal or a cancelled picker ends it without that window. The pickers are shared
 * objects, so what one request leaves in them is still there at the next. The commands stand in a
 * table of handler names, which koppellanceercommandos registers together with the rows of
 * meerstatistiekpunten.
 */
#include "datasheet/ui/lanceer.h"

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>
#include <QMenu>

#include <optional>

#include "charts/dotplot.h"
#include "charts/lorenz.h"
#include "charts/steelblad.h"
#include "datasheet/kiesregel.h"
#include "datasheet/lanceer.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/eenvarform.h"
#include "datasheet/ui/lanceerhulp.h"
#include "datasheet/ui/lijstverplaatsen.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/startdatablad.h"
#include "datasheet/ui/tweevarform.h"
#include "datasheet/ui/veelvarform.h"
#include "shell/base/gedeeldevensters.h"

// ---- what the commands share ----

bool beginlanceer(Tppnform& blad, const char* klasse, const std::string& naam, tvenstervraag& vraag)
{
    // Filled before the checks, because the message about an absent window is given the request.
    vraag.ouder = &blad;
    vraag.setup = huidigesetup;
    vraag.naam = naam;
    if (!vensterbeschikbaar(klasse)) {
        meldvensternietbeschikbaar(vraag);
        return false;
    }
    if (!vraag.setup) {
        meldgeengeschikte();
        return false;
    }
    // Read last, once setup is known not to be null.
    vraag.gesplitst = vraag.setup->gesplitst;
    return true;
}

void lanceer(Tppnform& blad, const char* klasse, const std::string& naam,
             const std::function<bool(tvenstervraag&)>& vul, bool editorweg, const std::function<void()>& na)
{
    tvenstervraag vraag;
    if (!beginlanceer(blad, klasse, naam, vraag))
        return;
    // Optional because the constructor itself closes the assignment window, so the object may
    // exist only when editorweg asks for it. As a local of this function it also reopens the
    // window on the return after an abandoned vul.
    std::optional<tlanceereditorweg> weg;
    if (editorweg)
        weg.emplace(blad);
    if (!vul(vraag))
        return;
    openvenster(klasse, vraag);
    if (na)
        na();
}

namespace {

// The result counts only after acceptance: the picker is shared, and on Cancel gekozen may still
// hold the choice of an earlier request.
tvariabele* lanceertoon(Teenvarform& p, const tkeuzelijst& kandidaten)
{
    p.vul(kandidaten);
    return p.exec() == QDialog::Accepted ? p.gekozen : nullptr;
}

Teenvarform& lanceerpicker(const std::string& caption, int help)
{
    Teenvarform& p = eenvarform();
    p.setWindowTitle(QString::fromStdString(caption));
    p.HelpContext = help;
    return p;
}

} // namespace

tvariabele* lanceereenvar(const std::string& caption, int help, const tkeuzelijst& kandidaten)
{
    // The caption is set even if the picker stays closed, since kiesandervariabele sets none of
    // its own and shows the one left here.
    Teenvarform& p = lanceerpicker(caption, help);
    std::string melding;
    // The lambda is how kiesuitkandidaten gets the picker shown when the user has to choose. A
    // non-empty melding turns into the message that no variable is suitable.
    tvariabele* v = kiesuitkandidaten(kandidaten, [&p](const tkeuzelijst& k) { return lanceertoon(p, k); }, melding);
    if (!melding.empty())
        meldgeengeschikte();
    // Stored also when the variable was settled without showing the picker, so that
    // kiesandervariabele can later find it and select its row.
    if (v)
        p.gekozen = v;
    return v;
}

tvariabele* lanceertooneenvar(const std::string& caption, int help, const tkeuzelijst& kandidaten)
{
    return lanceertoon(lanceerpicker(caption, help), kandidaten);
}

tvariabele* kiesandervariabele(const tkeuzelijst& kandidaten, int helpcontext)
{
    Teenvarform& p = eenvarform();
    p.HelpContext = helpcontext;
    p.vul(kandidaten);
    // When the last choice is not among these candidates no row matches, and the list keeps
    // whatever selection vul left.
    for (int i = 0; i < p.ListBox1->count(); ++i)
        if (keuzeobject(p.ListBox1->item(i)) == p.gekozen) {
            p.ListBox1->setCurrentRow(i);
            break;
        }
    return p.exec() == QDialog::Accepted ? p.gekozen : nullptr;
}

void lanceerveelvar(const std::string& caption, int help, const tkeuzelijst& kandidaten, int32_t minimum)
{
    Tveelvarform& p = veelvarform();
    p.setWindowTitle(QString::fromStdString(caption));
    p.HelpContext = help;
    // The picker is shared, so the list of chosen variables may still hold those of the last
    // request and has to be emptied.
    p.DstList->clear();
    p.minimumaantal = minimum;
    p.vulbron(kandidaten);
}

std::vector<tvariabele*> lanceertoonveelvar()
{
    Tveelvarform& p = veelvarform();
    // Cancel gives the same empty vector as no choice, so callers need one test for both.
    if (p.exec() != QDialog::Accepted)
        return {};
    return p.gekozen();
}

bool lanceertweevar(tvenstervraag& vraag, int32_t modus, bool zondermultipunt, const tkeuzelijst& kandidaten,
                    size_t tenminste)
{
    Ttweevarform& p = tweevarform();
    p.modus = modus;
    p.vul(kandidaten);  // finds the last pair again by name
    // Has to follow vul, which brings the last pair back: done earlier, a variable unfit for this
    // request would return.
    vergeetongeschikte(*vraag.setup, p.variabele1, zondermultipunt);
    vergeetongeschikte(*vraag.setup, p.variabele2, zondermultipunt);
    // A tenminste of 0 can't refuse, and the picker then opens even on an empty list;
    // Tijdreeks1Click passes that. With 2, as for puntenwolk1Click, a single candidate gives the
    // message.
    if (kandidaten.size() < tenminste) {
        meldgeengeschikte();
        return false;
    }
    // An accepted picker with one variable missing also counts as abandoned, so after true both
    // pointers may be dereferenced, as Kruistabel1Click does.
    if (p.exec() != QDialog::Accepted || !p.variabele1 || !p.variabele2)
        return false;
    vraag.variabele = p.variabele1;
    vraag.variabele2 = p.variabele2;
    return true;
}

bool lanceernumeriekpaar(tvenstervraag& vraag, int32_t modus, int32_t minimum, size_t tenminste)
{
    return lanceertweevar(vraag, modus, true, lanceerkandidaten(*vraag.setup, typenumeriek, minimum), tenminste);
}

tlanceereditorweg::tlanceereditorweg(Tppnform& blad) : blad_(blad) { blad_.verdwijneditor(); }
tlanceereditorweg::~tlanceereditorweg()
{
    if (terug)
        blad_.showeditor();
}

// ---- charts and tables of one variable ----

namespace {

// Closes the assignment window, runs the window, reopens the assignment
// window and rebuilds the caption (the window may have split the data set).
int lanceerrun(Tppnform& blad, const char* klasse, tvenstervraag& vraag)
{
    // Declared outside the inner block, which ends early on purpose: the assignment window is back
    // before the caption is rebuilt.
    int r = 0;
    {
        tlanceereditorweg weg(blad);
        r = openvenster(klasse, vraag);
    }
    blad.maakcaption();
    return r;
}

// The one-variable request, then the window with the frame steps; `indeling`
// gives the window its classes of the chosen variable.
void lanceereen(Tppnform& blad, const char* klasse, const std::string& naam, int help,
                tkeuzelijst (*kandidaten)(tsetup&), std::unique_ptr<tindeling> (*indeling)(tvariabele&) = nullptr)
{
    tvenstervraag vraag;
    if (!beginlanceer(blad, klasse, naam, vraag))
        return;
    // The candidate function takes the data set by reference, so it may be called only after
    // beginlanceer has ruled out a null one.
    tvariabele* v = lanceereenvar(naam, help, kandidaten(*vraag.setup));
    if (!v)
        return;
    // Dotplot1Click and Steelblad1Click pass no function, and their windows get a request without
    // classes.
    if (indeling)
        vraag.indeling = indeling(*v);
    vraag.setup->bepaalextremen(*v);
    vraag.variabele = v;
    vraag.helpcontext = help;
    lanceerrun(blad, klasse, vraag);
}

// One value is enough for these commands; the frequency table asks for two and makes its own list.
tkeuzelijst lanceertelbaar1(tsetup& d) { return lanceerkandidaten(d, typetelbaar, 1); }

void Frequentietabel1Click(Tppnform& blad, int)
{
    tvenstervraag vraag;
    if (!beginlanceer(blad, venster::frequentietabel, "Frequentie-tabel", vraag))
        return;
    tvariabele* v = lanceereenvar("Frequentie-tabel", 510, lanceerkandidaten(*vraag.setup, typetelbaar, 2));
    if (!v)
        return;
    vraag.indeling = indelingvoorgrafiek(*v);
    vraag.setup->bepaalextremen(*v);
    vraag.variabele = v;
    vraag.helpcontext = 510;
    // Not through lanceerrun, because the result has to be seen while weg still lives: only then
    // can clearing terug stop the reopening.
    tlanceereditorweg weg(blad);
    const int r = openvenster(venster::frequentietabel, vraag);
    blad.maakcaption();
    // The window's export to Zorovuze closes the sheet, and the other mode opens.
    if (r == databladwisselmodus) {
        weg.terug = false;
        blad.done(databladwisselmodus);
    }
}

void Staafdiagram1Click(Tppnform& blad, int tag)
{
    // Tag 1 gives the bar chart with help 1550. Any other tag, say 0 or 2, gives the line chart
    // with help 1015 and is passed on as 0 to the same window class.
    const bool staaf = tag == 1;
    const std::string naam = staaf ? "Staafdiagram" : "Lijndiagram";
    const int help = staaf ? 1550 : 1015;
    tvenstervraag vraag;
    if (!beginlanceer(blad, venster::histogram, naam, vraag))
        return;
    // State outside the request: it is set before the user chooses, so it keeps the new value even
    // when the picker is cancelled.
    isstaafdiagram = staaf;
    tvariabele* v = lanceereenvar(naam, help, lanceertelbaar1(*vraag.setup));
    if (!v)
        return;
    vraag.tag = staaf ? 1 : 0;
    vraag.helpcontext = help;
    vraag.setup->bepaalextremen(*v);
    vraag.indeling = staafindeling(*v);
    vraag.variabele = v;
    lanceerrun(blad, venster::histogram, vraag);
}

void Cirkeldiagram1Click(Tppnform& blad, int)
{
    lanceereen(blad, venster::taart, "Cirkeldiagram", 220, lanceertelbaar1, indelingvoorgrafiek);
}

void Dotplot1Click(Tppnform& blad, int) { lanceereen(blad, venster::dotplot, "Dotplot", 370, dotplotkandidaten); }

void Steelblad1Click(Tppnform& blad, int)
{
    lanceereen(blad, venster::steelblad, "Stengel-blad", 1580, steelbladkandidaten);
}

void Lorentzkromme1Click(Tppnform& blad, int)
{
    tvenstervraag vraag;
    if (!beginlanceer(blad, venster::lorenz, "Lorenz kromme", vraag))
        return;
    tvariabele* v = lanceereenvar("Lorenz kromme", 1020, lorenzkandidaten(*vraag.setup));
    if (!v)
        return;
    vraag.variabele = v;
    vraag.helpcontext = 1020;
    vraag.caption = "Lorenz kromme | " + vraag.setup->geefcaption();
    lanceerrun(blad, venster::lorenz, vraag);
}

void Showall1Click(Tppnform& blad, int)
{
    lanceer(blad, venster::showall, "Showall", [](tvenstervraag& vraag) {
        const tkeuzelijst kandidaten = lanceerkandidaten(*vraag.setup, typenumeriek, 1);
        tvariabele* v = lanceereenvar("Show all", 1505, kandidaten);
        if (!v)
            return false;
        vraag.setup->bepaalextremen(*v);
        vraag.variabele = v;
        vraag.helpcontext = 1505;
        // Tells lanceershowall to hide the menu for changing the variable when the list has no
        // second one to change to.
        vraag.enigekandidaat = kandidaten.size() == 1;
        return true;
    }, true);
}

// ---- box plot and statistics ----

void Boxplot1Click(Tppnform& blad, int)
{
    tvenstervraag vraag;
    if (!beginlanceer(blad, venster::boxplot, "Boxplot", vraag))
        return;
    const tkeuzelijst kandidaten = lanceerkandidaten(*vraag.setup, typenumeriek, 1);
    vraag.caption = "Boxplot";
    vraag.helpcontext = 180;
    if (vraag.gesplitst) {
        // One variable per group; without candidates the picker opens empty.
        tvariabele* v = kandidaten.size() == 1 ? kandidaten.front().variabele
                                               : lanceertooneenvar("Boxplot", 180, kandidaten);
        if (!v)
            return;
        // A lone candidate skipped the picker, so the choice is stored by hand; after a shown
        // picker this writes the value already there.
        eenvarform().gekozen = v;
        vraag.variabele = v;
        vraag.variabelen = {v};
        tlanceereditorweg weg(blad);
        openvenster(venster::boxplot, vraag);
        return;
    }
    // Without a split several variables may share the plot, so the many-variable picker is used,
    // with a minimum of one.
    lanceerveelvar("Boxplot", 180, kandidaten, 1);
    vraag.variabelen = lanceertoonveelvar();
    if (vraag.variabelen.empty())
        return;
    // The last chosen variable also serves as the single one; back() needs the test for an empty
    // choice above.
    vraag.variabele = vraag.variabelen.back();
    lanceerrun(blad, venster::boxplot, vraag);
}

void Centrummaten1Click(Tppnform& blad, int)
{
    tvenstervraag vraag;
    if (!beginlanceer(blad, venster::kentallen, "Kentallen", vraag))
        return;
    const tkeuzelijst kandidaten = lanceerkandidaten(*vraag.setup, typenumeriek, 1);
    vraag.helpcontext = 210;
    if (vraag.gesplitst) {
        tvariabele* v = lanceereenvar("Kentallen", 210, kandidaten);
        if (!v)
            return;
        vraag.variabele = v;
        vraag.variabelen = {v};
        vraag.knoptekst = "Variabelen";
        openvenster(venster::kentallen, vraag);
        return;
    }
    // Tested here because lanceerveelvar and lanceertoonveelvar would show an empty picker without
    // any message.
    if (kandidaten.empty()) {
        meldgeengeschikte();
        return;
    }
    if (kandidaten.size() == 1) {
        // The picker is prepared with an empty source list and the lone variable is put in
        // directly, so gekozen() delivers it as it would after a real choice. The result is read
        // before leeg empties the picker.
        lanceerveelvar("Kentallen", 210, {}, 1);
        veelvarform().voegkeuzetoe(kandidaten.front().variabele);
        vraag.variabelen = veelvarform().gekozen();
        veelvarform().leeg();  // never shown: it keeps no variable either
    } else {
        lanceerveelvar("Kentallen", 210, kandidaten, 1);
        vraag.variabelen = lanceertoonveelvar();
    }
    if (vraag.variabelen.empty())
        return;
    vraag.variabele = vraag.variabelen.back();
    vraag.knoptekst = "Variabele";
    openvenster(venster::kentallen, vraag);
    blad.maakcaption();
}

// ---- two variables ----

void Kruistabel1Click(Tppnform& blad, int)
{
    tvenstervraag vraag;
    if (!beginlanceer(blad, venster::kruistabel, "Kruistabel", vraag))
        return;
    if (!lanceertweevar(vraag, 1, false, lanceertelbaar1(*vraag.setup), 1))
        return;
    vraag.indeling = indelingvoorgrafiek(*vraag.variabele);
    vraag.indeling2 = indelingvoorgrafiek(*vraag.variabele2);
    vraag.helpcontext = 930;
    // The assignment window goes and is meant to come back whatever its
    // state was; afterwards the button shows it as the assignment says.
    topdrachtkoppeling* opdracht = opdrachtkoppeling();
    // Reached only after a pair was chosen, so cancelling the picker leaves the assignment window
    // as it was.
    if (blad.editor) {
        blad.editor->close();
        delete blad.editor.data();
        // Set after the window is closed and deleted, so that nothing done while closing can
        // overwrite it.
        if (opdracht)
            opdracht->zetzichtbaar(true);
    }
    openvenster(venster::kruistabel, vraag);
    if (opdracht && blad.editorknop1) {
        // A Qt button's setChecked does not emit clicked, so the click handler is called by hand
        // after it.
        blad.editorknop1->setChecked(opdracht->zichtbaar());
        blad.editorbuttonclick(blad.editorknop1);
    }
    blad.maakcaption();
}

// A pair of numeric variables for a window captioned with the data set.
void lanceerpaarvenster(Tppnform& blad, const char* klasse, const std::string& naam, int32_t modus,
                        int32_t minimum, size_t tenminste, int help, const std::function<void()>& na = {})
{
    // lanceer runs the lambda before it returns, so the parameters captured by reference are still
    // alive.
    lanceer(blad, klasse, naam, [&](tvenstervraag& vraag) {
        if (!lanceernumeriekpaar(vraag, modus, minimum, tenminste))
            return false;
        vraag.caption = naam + " " + vraag.setup->geefcaption();
        vraag.helpcontext = help;
        return true;
    }, true, na);
}

void puntenwolk1Click(Tppnform& blad, int)
{
    // Mode 2, at least two values per variable and at least two candidates. The caption is rebuilt
    // while the assignment window is still away, unlike in lanceerrun, where that window returns
    // first.
    lanceerpaarvenster(blad, venster::puntenwolk, "Puntenwolk", 2, 2, 2, 1360, [&blad] { blad.maakcaption(); });
}

void Tijdreeks1Click(Tppnform& blad, int)
{
    lanceerpaarvenster(blad, venster::tijdreeks, "Tijdreeks", 3, 3, 0, 1620);
}

// ---- bulk output ----

void Centrummaten2Click(Tppnform& blad, int tag)
{
    // Any tag but 1 becomes 0, so the title, the kinds of candidates and the tag of the window
    // agree on one of two modes.
    const int32_t modus = tag == 1 ? 1 : 0;
    lanceer(blad, venster::bulk, modus == 1 ? "Frequentietabel" : "Centrummaten", [modus](tvenstervraag& vraag) {
        vraag.tag = modus;
        vraag.caption = bulkcaption(modus);
        vraag.kandidaten = lanceerkandidaten(*vraag.setup, bulksoorten(modus), 1);
        return true;
    });
}

void Kruistabel2Click(Tppnform& blad, int)
{
    // No picker is shown: the request carries the whole candidate list instead of chosen
    // variables.
    lanceer(blad, venster::tweebulk, "Kruistabel", [](tvenstervraag& vraag) {
        vraag.tag = 0;
        vraag.caption = "Kruistabel bulkuitvoer";
        vraag.kandidaten = lanceertelbaar1(*vraag.setup);
        return true;
    });
}

// Both lanceerhandlers and koppellanceercommandos walk this table, so a new row is registered and
// listed at once.
constexpr tlanceerpunt grafiekpunten[] = {
    {"Dotplot1Click", Dotplot1Click},
    {"Staafdiagram1Click", Staafdiagram1Click},
    {"Cirkeldiagram1Click", Cirkeldiagram1Click},
    {"Boxplot1Click", Boxplot1Click},
    {"puntenwolk1Click", puntenwolk1Click},
    {"Tijdreeks1Click", Tijdreeks1Click},
    {"Lorentzkromme1Click", Lorentzkromme1Click},
    {"Showall1Click", Showall1Click},
    {"Frequentietabel1Click", Frequentietabel1Click},
    {"Kruistabel1Click", Kruistabel1Click},
    {"Steelblad1Click", Steelblad1Click},
    {"Centrummaten1Click", Centrummaten1Click},
    {"Centrummaten2Click", Centrummaten2Click},
    {"Kruistabel2Click", Kruistabel2Click},
};

// The show-all container comes from the shell's starter, which the charts
// library feeds.
int lanceershowall(tvenstervraag& vraag)
{
    QPointer<QDialog> w = startshowall(vraag.variabele);
    // The result -1 stands for a dialog that never ran.
    if (!w) {
        meldvensternietbeschikbaar(vraag);
        return -1;
    }
    // A submenu is shown through its menuAction, so that is what gets hidden. The menu is looked
    // up by object name, and when it isn't found nothing changes.
    if (vraag.enigekandidaat)
        if (auto* item = w->findChild<QMenu*>(QStringLiteral("Variabele1")))
            item->menuAction()->setVisible(false);
    const int r = w->exec();
    // The QPointer turns null if the dialog was destroyed while it ran, and deleting null does
    // nothing.
    delete w.data();
    return r;
}

} // namespace

std::vector<std::string> lanceerhandlers()
{
    std::vector<std::string> namen;
    for (const tlanceerpunt& p : grafiekpunten)
        namen.emplace_back(p.handler);
    for (const tlanceerpunt& p : meerstatistiekpunten())
        namen.emplace_back(p.handler);
    return namen;
}

void koppellanceercommandos()
{
    auto zet = [](const tlanceerpunt& p) {
        // The function pointer is copied out of the row, so the stored lambda holds no reference
        // to p.
        zetdatabladcommando(p.handler, [f = p.uitvoeren](Tppnform& blad, int tag) { f(blad, tag); });
    };
    for (const tlanceerpunt& p : grafiekpunten)
        zet(p);
    for (const tlanceerpunt& p : meerstatistiekpunten())
        zet(p);
    // Registered only when the name is still free, so a library's own show-all window stays.
    // Without any such row Showall1Click would stop at the message of beginlanceer.
    if (!vensterbeschikbaar(venster::showall))
        registreervenster(venster::showall, lanceershowall);
}
