/*
 * Runs the chart, statistics and normal approximation commands on the current data set. For a
 * chart, the columns come from an inspection of the data or, where that leaves a choice, from the
 * user, and go to a modal chart window. Each command takes the sheet's assignment window away
 * before its own window opens and brings it back at the end, so an extra return in between has to
 * call showeditor too.
 */
#include "charts/ui/statplotzorovuze.h"

#include <QLabel>
#include <QPointer>

#include "charts/grafiekuitdata.h"
#include "charts/ui/frekstatform.h"
#include "charts/ui/normaalbenaderingform.h"
#include "charts/ui/statplotform.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/zorovuzekiezer.h"
#include "platform/taal.h"

void maakplot(Tppnform& blad, int soort)
{
    if (!huidigesetup)
        return;
    tsetup& d = *huidigesetup;
    blad.verdwijneditor();
    const tzorovuzeonderzoek onderzoek = onderzoekzorovuze(d);
    std::vector<tvariabele*> geplot = onderzoek.waardekolommen;
    tvariabele* categorie = onderzoek.categorie;
    // The chooser's answer replaces both the columns and the category that the inspection found.
    // The category may be left open, but at least one column is needed.
    if (onderzoek.kiezen()) {
        Tzorovuzekiezer kiezer(&blad);
        kiezer.HelpContext = 315;
        const bool taart = soort == zorovuzetaart;
        kiezer.Label6->setText(taart ? QStringLiteral("Categorie") : QStringLiteral("Horizontale as"));
        kiezer.Label7->setText(taart ? QStringLiteral("Cirkel") : QStringLiteral("Verticale as"));
        kiezer.combooptioneel = true;
        kiezer.minimumaantal = 1;
        tkeuzelijst lijst;
        d.vulvariabelenlijst(lijst, true, 2, typenumeriek);
        kiezer.vulbron(lijst);
        const tzorovuzecombo combo = zorovuzecombo(d);
        kiezer.vulcombo(combo.items, combo.gekozen);
        if (kiezer.exec() != QDialog::Accepted) {
            blad.showeditor();
            return;
        }
        geplot = kiezer.gekozen();
        categorie = kiezer.combovariabele();
    }
    if (geplot.empty()) {
        TaalMessageDlg("Geen geschikte variabelen", "", mtWarning, mbOK);
        blad.showeditor();
        return;
    }
    blad.verdwijneditor();
    {
        Tstatplotform venster(&blad);
        venster.HelpContext = blad.dataplotmodus ? 315 : 320;
        venster.variabelen = geplot;
        // The profile gives the 3D setting at the start; what the user leaves it at is stored in
        // the data set after exec, not in the profile.
        vulzorovuzegrafiek(venster.Chart1, d, geplot, categorie, soort, actiefprofiel->driedee);
        // The test reads the filled chart, so it can't move above the filling.
        if (taartheeftnegatief(venster.Chart1))
            TaalMessageDlg("Negatieve waarden kunnen in een cirkeldiagram niet getoond worden en zijn weggelaten.",
                           "", mtWarning, mbOK);
        venster.exec();
        d.plotoptie = venster.Chart1.driedee;
    }
    blad.showeditor();
}

namespace {

// The sheet's window of type T on the current data set, the assignment
// window away while it is open; `na` gets its result before it goes.
template <typename T, typename Na>
void toonopdataset(Tppnform& blad, Na na)
{
    if (!huidigesetup)
        return;
    blad.verdwijneditor();
    {
        T f(&blad);
        f.vullijsten(*huidigesetup);
        f.setup = huidigesetup;
        // The result is handled while the window still exists; the block then destroys it before
        // the assignment window returns.
        na(f.exec());
    }
    blad.showeditor();
}

} // namespace

void Centrummaten3Click(Tppnform& blad)
{
    toonopdataset<Tbesstafrekform>(blad, [](int) {});
}

void Normalebenadering1Click(Tppnform& blad)
{
    toonopdataset<Tdataplotnormalform>(blad, [&blad](int r) {
        if (r != 1)
            return;
        // A new variable, and the records in the order of the classes.
        blad.popupvariabele = nullptr;
        // Both variable pointers are cleared before the list is rebuilt, so the sheet doesn't go
        // on with a selection from before the change.
        blad.huidigevariabele = nullptr;
        blad.MakeShowVarList();
        blad.invalidategrids();
        blad.maakcaption();
    });
}
