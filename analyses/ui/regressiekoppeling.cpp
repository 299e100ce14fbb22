/*
 * Links four kinds of analysis window to the data sheet. Each opener takes a request, prefers the
 * setup named in it over huidigesetup, fills the window's fields and then has the window prepare
 * itself. Regression and the control charts first let the user pick variables in a dialog, while
 * the time series takes them straight from the request. The openers are reachable by key once
 * koppelregressievensters has registered them.
 */
#include "analyses/ui/regressiekoppeling.h"

#include <QRadioButton>

#include "analyses/ui/multivarform.h"
#include "analyses/ui/multregresform.h"
#include "analyses/ui/regelkaartform.h"
#include "analyses/ui/tijdform.h"
#include "datasheet/ui/vensterregister.h"

namespace {

// An empty caption in the request leaves the window's own title in place.
void regr_caption(QWidget& w, const tvenstervraag& vraag)
{
    if (!vraag.caption.empty())
        w.setWindowTitle(QString::fromStdString(vraag.caption));
}

int regr_openregressie(tvenstervraag& vraag)
{
    return draaivenster<Tmultregresform>(vraag, [&](Tmultregresform& f) {
        // Without a requested or current setup this stays null, and the test below then closes the
        // window before the picker is shown.
        f.setup = vraag.setup ? vraag.setup : huidigesetup;
        regr_caption(f, vraag);
        regrkiezervoorregressie(*f.kiezer, vraag.kandidaten);
        // A help context of 0 keeps the picker's own.
        if (vraag.helpcontext)
            f.kiezer->HelpContext = vraag.helpcontext;
        // Cancel, or a choice that cannot be fitted: no window.
        if (!f.setup || f.kiezer->exec() != QDialog::Accepted) {
            f.close();
            return;
        }
        f.afhankelijke = f.kiezer->gekozenvariabele;
        f.onafhankelijken = f.kiezer->gekozen();
        if (!f.maakuitvoer()) {
            f.close();
            return;
        }
        f.prepareform();
    });
}

int regr_openxkaart(tvenstervraag& vraag)
{
    tsetup* d = vraag.setup ? vraag.setup : huidigesetup;
    if (!d)
        return 0;
    // The picker runs before the chart window is requested, so a cancel returns 0 with nothing to
    // close.
    TmultivarForm kiezer(vraag.ouder);
    regrkiezervoorxkaart(kiezer, vraag.kandidaten, vraag.kandidaten2);
    if (kiezer.exec() != QDialog::Accepted)
        return 0;
    return draaivenster<Txkaartform>(vraag, [&](Txkaartform& f) {
        f.setup = d;
        f.setWindowTitle(QString::fromStdString(vraag.caption.empty() ? "X-Kaart " + d->geefcaption() : vraag.caption));
        f.volgordevariabele = kiezer.gekozenvariabele;
        f.variabelen = kiezer.gekozen();
        if (!f.prepareform())
            f.close();
    });
}

int regr_openpkaart(tvenstervraag& vraag)
{
    tsetup* d = vraag.setup ? vraag.setup : huidigesetup;
    if (!d)
        return 0;
    Tselpkaartform keuze(vraag.ouder);
    keuze.setup = d;
    keuze.vul(vraag.kandidaten);
    // OK alone is not enough: variabele starts null, and a chart needs one.
    if (keuze.exec() != QDialog::Accepted || !keuze.variabele)
        return 0;
    return draaivenster<Tpkaartform>(vraag, [&](Tpkaartform& f) {
        f.setup = d;
        regr_caption(f, vraag);
        // Chart kind, variable and number inspected must be set before prepareform runs.
        f.ckaart = keuze.CKaart->isChecked();
        f.variabele = keuze.variabele;
        f.aantalgeinspecteerd = keuze.aantal;
        if (!f.prepareform())
            f.close();
    });
}

int regr_opentijdreeks(tvenstervraag& vraag)
{
    return draaivenster<Ttijdform>(vraag, [&](Ttijdform& f) {
        f.setup = vraag.setup ? vraag.setup : huidigesetup;
        regr_caption(f, vraag);
        // The request's first variable supplies the time, its second the vertical values.
        f.tijdvariabele = vraag.variabele;
        f.verticalevariabele = vraag.variabele2;
        f.prepform();
    });
}

} // namespace

void koppelregressievensters()
{
    registreervenster(venster::multipeleregressie, regr_openregressie);
    registreervenster(venster::xkaart, regr_openxkaart);
    registreervenster(venster::pkaart, regr_openpkaart);
    registreervenster(venster::tijdreeks, regr_opentijdreeks);
}
