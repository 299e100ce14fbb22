/*
 * Carries out the data sheet's commands that sort, select, sample, split, delete, recompute or
 * redesign the current data set. A handler first makes sure that huidigesetup is there, usually
 * shows a dialog while the cell editor is out of the way, changes the data set and then has
 * vernieuwblad bring the sheet in line. The commands that can change the structure go through
 * structuurvrij instead of testing huidigesetup themselves. The design, formula list and date
 * commands also drop the sheet's pointers to variables, because the list they point into may be
 * replaced. koppelrecordcommandos has to run before a menu can reach a handler by its name.
 */
#include "datasheet/ui/recordcommandos.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include "core/setup.h"
#include "datasheet/celinvoer.h"
#include "datasheet/formulecode.h"
#include "datasheet/recordcommando.h"
#include "datasheet/script.h"
#include "datasheet/toonlijst.h"
#include "datasheet/ui/bladraster.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/datumformuleform.h"
#include "datasheet/ui/editorweg.h"
#include "datasheet/ui/eenvarform.h"
#include "datasheet/ui/formuleform.h"
#include "datasheet/ui/lijstformulesform.h"
#include "datasheet/ui/ontwerpform.h"
#include "datasheet/ui/ontwerpvarform.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/recordvensters.h"
#include "datasheet/ui/sellabelform.h"
#include "datasheet/ui/selsplitsform.h"
#include "platform/taal.h"

namespace recordcommandos {

// Commands that add, remove or redesign variables or records do nothing on
// a data set whose structure the module that lent it keeps fixed.
bool structuurvrij(const Tppnform& blad)
{
    // Callers dereference huidigesetup as soon as this returns true, so this test is their null
    // check too. It refuses silently; the message below is for a fixed structure.
    if (!huidigesetup)
        return false;
    if (blad.vastestructuur) {
        TaalMessageDlg("De opbouw van dit bestand kan hier niet worden gewijzigd.", "", mtInformation, mbOK);
        return false;
    }
    return true;
}

// A step on the current data set itself, the sheet shown afresh after it.
void opdataset(Tppnform& blad, void (*stap)(tsetup&))
{
    if (!huidigesetup)
        return;
    stap(*huidigesetup);
    vernieuwblad(blad, false);
}

// After a selection dialog: the extremes of the records it kept (when it
// applied), the sheet shown afresh.
void naselectie(Tppnform& blad, bool toegepast)
{
    // huidigesetup is used unchecked here: both callers have tested it before opening their
    // dialog.
    if (toegepast)
        huidigesetup->wisextremen();
    // Refreshed after a cancel as well, since the filter dialog's button13 lifts the selection at
    // once, without waiting for OK.
    vernieuwblad(blad, false);
}

void Oplopend1Click(Tppnform& blad, int tag)
{
    if (!huidigesetup)
        return;
    const tvariabele* v = nullptr;
    if (tag == 3 || tag == 4) {
        v = blad.popupvariabele;
    } else {
        Teenvarform& kies = eenvarform();
        kies.HelpContext = 1540;
        kies.setWindowTitle(tag == 1 ? QStringLiteral("Sorteren (oplopend)") : QStringLiteral("Sorteren (aflopend)"));
        tkeuzelijst lijst;
        huidigesetup->vulvariabelenlijst(lijst, false, 0, soortgeheel | soortreal | soorttekst | soortcategorie);
        kies.vul(lijst);
        const bool ok = toonzondereditor(blad, kies) == QDialog::Accepted;
        // After a cancel v is null, so a choice the picker may still hold from an earlier use is
        // not sorted on.
        v = ok ? kies.gekozen : nullptr;
    }
    // The pop-up's variable is a pointer the sheet has kept; one that is not in the current list
    // ends the command quietly instead of being sorted on.
    if (!v || huidigesetup->variabelen->IndexOf(v) < 0)
        return;
    sorteerrecords(*huidigesetup, *v, tag == 1 || tag == 3);
    vernieuwblad(blad, false);
}

void Verwijderenrecords1Click(Tppnform& blad, int)
{
    if (!structuurvrij(blad))
        return;
    tsetup& d = *huidigesetup;
    TDeleterecform f(&blad);
    // At least 1, also for an empty data set: std::clamp below needs an upper bound that is not
    // under its lower bound.
    const int n = std::max(1, d.personen->Count());
    const TGridRect sel = blad.DrawGrid1->Selection();
    // The selected grid rows are the proposal. A selection can run upwards, hence min and max:
    // with n = 20, Top 7 and Bottom 4 propose 4 to 7, and a row 25 would be brought back to 20.
    f.zetbereik(n, std::clamp(std::min(sel.Top, sel.Bottom), 1, n), std::clamp(std::max(sel.Top, sel.Bottom), 1, n));
    const bool ok = toonzondereditor(blad, f) == QDialog::Accepted;
    if (!ok)
        return;
    const int van = f.van, tot = f.tot;
    const tbereikuitkomst u = verwijderbereik(d, van, tot);
    // The dialog does not compare its two numbers; verwijderbereik reports through leeg that the
    // range held nothing, and the sheet is then left as it was.
    if (u.leeg) {
        TaalMessageDlg(meldinglegebereik(van, tot), "", mtInformation, mbOK);
        return;
    }
    vernieuwblad(blad, false);
}

void Verwijderennietgeselecteerderecords1Click(Tppnform& blad, int)
{
    if (!structuurvrij(blad))
        return;
    const int uit = telnietgeselecteerd(*huidigesetup);
    if (uit == 0)
        return;
    // Any answer but Yes leaves the records alone. With nothing excluded the question is not even
    // asked.
    if (TaalMessageDlg(verwijdervraag(uit), "Niet geselecteerde records verwijderen", mtConfirmation, mbYesNo) != mrYes)
        return;
    verwijderuitgesloten(*huidigesetup);
    vernieuwblad(blad, false);
}

void Selecterenopheffen1Click(Tppnform& blad, int) { opdataset(blad, opheffenselectie); }

void Doorselectie1Click(Tppnform& blad, int tag)
{
    if (!huidigesetup)
        return;
    Tsellabelform f(&blad);
    f.setup = huidigesetup;
    f.ppnform = &blad;
    f.button13->setEnabled(telnietgeselecteerd(*huidigesetup) > 0);
    f.vulvariabelen();
    // The order of the tests matters: kiesvariabele runs just for a call from the pop-up that has
    // a variable. It returns false for one the filter does not list, such as a text variable, and
    // the value field then stays off until a variable is chosen.
    if (tag != 1 || !blad.popupvariabele || !f.kiesvariabele(blad.popupvariabele))
        f.Edit1->setEnabled(false);
    naselectie(blad, toonzondereditor(blad, f) == QDialog::Accepted);
}

void Selecteren2Click(Tppnform& blad, int)
{
    if (!huidigesetup)
        return;
    Tselsplitsform& f = selsplitsform();
    f.setup = huidigesetup;
    f.ppnform = &blad;
    f.prepareform();
    const bool ok = toonzondereditor(blad, f) == QDialog::Accepted;
    // The form outlives this command, so it must not keep pointing at a sheet that may be gone by
    // its next use.
    f.ppnform = nullptr;
    naselectie(blad, ok);
}

void Steekproef1Click(Tppnform& blad, int)
{
    if (!huidigesetup)
        return;
    tsetup& d = *huidigesetup;
    if (telnietgeselecteerd(d) > 0) {
        // Three ways on: Cancel stops, Yes lifts the selection and samples from the whole data
        // set, No keeps the selection and samples from the included records.
        const int a = TaalMessageDlg("Door nieuwe steekproef verdwijnt huidige selectie. Doorgaan?", "", mtConfirmation,
                                     mbYesNoCancel);
        if (a == mrCancel)
            return;
        if (a == mrYes) {
            opheffenselectie(d);
            vernieuwblad(blad, false);
        }
    }
    Tsteekproefform f(&blad);
    // Counted again after the question. With 100 records of which 30 are excluded, No gives 70;
    // once Yes has lifted the selection it is 100.
    f.omvang = d.personen->Count() - telnietgeselecteerd(d);
    if (f.omvang < 1) {
        TaalMessageDlg("Er zijn geen geselecteerde records om uit te trekken.", "", mtInformation, mbOK);
        return;
    }
    f.prepareform();
    // The editor is hidden by hand here, because it has to stay away until the sample's own sheet
    // has been handled too, not just this dialog.
    blad.verdwijneditor();
    const bool ok = f.exec() == QDialog::Accepted;
    if (ok)
        toonsteekproef(&blad, f.gekozen);
    blad.showeditor();
    vernieuwblad(blad, false);
}

void Splitsingopheffen1Click(Tppnform& blad, int) { opdataset(blad, splitsingopheffen); }

void Omrekenen1Click(Tppnform& blad, int tag)
{
    if (!structuurvrij(blad))
        return;
    tsetup& d = *huidigesetup;
    Tformuleform& f = formuleform();
    f.setup = &d;
    f.setWindowTitle(QStringLiteral("Omrekenen"));
    tvariabele* doel = tag == 1 ? blad.popupvariabele : nullptr;
    // A pop-up variable becomes the target of the formula if it is of kind soortgeheel or
    // soortreal; with any other kind the dialog opens without a target.
    zetformuledoel(&d, doel && (doel->soort == soortgeheel || doel->soort == soortreal) ? doel : nullptr);
    const int aantal = d.variabelen->Count();
    const bool ok = toonzondereditor(blad, f) == QDialog::Accepted;
    // The dialog can have changed data before it was cancelled. A mere repaint will do just when
    // datagewijzigd is false as well.
    if (!ok && !f.datagewijzigd) {
        blad.invalidategrids();
        return;
    }
    // A different number of variables means that the formula made or removed one, and the sheet is
    // then prepared again in full.
    vernieuwblad(blad, d.variabelen->Count() != aantal);
}

// The data set takes the designed list: the records follow it, every
// variable is shown again in the new order, and the split is lifted.
void neemontwerpover(tsetup& d, std::unique_ptr<tvarlist> lijst)
{
    // Nothing may refer to the old variables once they are freed.
    splitsingopheffen(d);
    // The order is fixed: positions in the new list first, then the records are restructured while
    // d still holds the old list, and last the assignment, which frees that old list.
    lijst->berekenposities();
    d.herstructureer(*lijst);
    d.variabelen = std::move(lijst);
    for (const auto& v : d.variabelen->items()) {
        // origineel could point into the list that was just released, so it is cleared before
        // anything can follow it.
        v->origineel = nullptr;
        zettoonpositie(*v, positieongeplaatst);
    }
    // The empty record, the extremes and the two statistics flags all belong to the former layout;
    // they are rebuilt or declared invalid together.
    d.maaklegerecord();
    d.wisextremen();
    d.statgeldig1 = d.statgeldig2 = false;
    d.gewijzigd = true;
}

void Variabelen1Click(Tppnform& blad, int)
{
    if (!structuurvrij(blad))
        return;
    tsetup& d = *huidigesetup;
    for (const auto& v : d.variabelen->items())
        d.bepaalextremen(*v);
    TontwerpForm f(&blad);
    // The dialog works on a copy that it owns. After a cancel the copy goes with the form and the
    // data set keeps its own list.
    f.varlijst = tvarlist::Createkopie(*d.variabelen);
    f.zorovuze = blad.dataplotmodus;
    f.prepareform();
    blad.verdwijneditor();
    blad.bezig = 1;
    const bool ok = f.exec() == QDialog::Accepted;
    blad.bezig = 0;
    if (ok) {
        // These must be emptied before neemontwerpover frees the old variables. The refresh with
        // true then prepares the sheet from the new list.
        blad.popupvariabele = blad.huidigevariabele = nullptr;
        blad.showvarlist.clear();
        neemontwerpover(d, std::move(f.varlijst));
        vernieuwblad(blad, true);
    } else {
        blad.invalidategrids();
    }
    blad.showeditor();
}

void Formulelijst1Click(Tppnform& blad, int)
{
    if (!structuurvrij(blad))
        return;
    Tlijstformulesform f(&blad);
    f.setup = huidigesetup;
    formuleform().setup = huidigesetup;
    f.zetregels(onthoudenscript());
    f.prepareform();
    const bool ok = toonzondereditor(blad, f) == QDialog::Accepted;
    if (!ok)
        return;
    // The script is remembered between uses: the dialog starts from it and OK writes it back,
    // while a cancel keeps the previous text.
    onthoudenscript() = f.regels();
    blad.popupvariabele = blad.huidigevariabele = nullptr;
    huidigesetup->maaklegerecord();
    vernieuwblad(blad, f.uitgevoerd);
}

void Datumvariabele1Click(Tppnform& blad, int)
{
    if (!structuurvrij(blad))
        return;
    // The grid stays drawn behind the dialog; a variable designed in it
    // rebuilds the sheet at once, before the next paint.
    Tdatumformuleform f(&blad);
    f.setup = huidigesetup;
    // Runs while exec() is still busy, so it refreshes without preparing the sheet again; that
    // follows after the dialog if the number of variables has changed.
    f.naherstructureren = [&blad] {
        blad.popupvariabele = blad.huidigevariabele = nullptr;
        huidigesetup->maaklegerecord();
        vernieuwblad(blad, false);
    };
    f.prepareform();
    blad.verdwijneditor();
    const int aantal = huidigesetup->variabelen->Count();
    const bool ok = f.exec() == QDialog::Accepted;
    blad.showeditor();
    // A variable designed in the dialog remains after a cancel, so the count is compared as well
    // as the answer.
    if (ok || huidigesetup->variabelen->Count() != aantal) {
        blad.popupvariabele = blad.huidigevariabele = nullptr;
        huidigesetup->maaklegerecord();
    }
    vernieuwblad(blad, huidigesetup->variabelen->Count() != aantal);
}

void Bestandsinfo3Click(Tppnform& blad, int)
{
    if (!huidigesetup)
        return;
    Tuitlegform f(&blad);
    f.zetregels(huidigesetup->beschrijving);
    const bool ok = toonzondereditor(blad, f) == QDialog::Accepted;
    if (ok)
        huidigesetup->beschrijving = f.regels();
}

} // namespace recordcommandos

void vernieuwblad(Tppnform& blad, bool opnieuw)
{
    if (!huidigesetup)
        return;
    if (opnieuw) {
        // After a restructuring this may point to a freed variable, so it is cleared before
        // prepareform can use it.
        blad.popupvariabele = nullptr;
        blad.prepareform();
    } else {
        blad.MakeShowVarList();
    }
    tsetup& d = *huidigesetup;
    // The empty set is handled apart, as the clamp would get an upper bound of -1. Otherwise the
    // card stays on its record or moves to the last one: kaartrecord 9 with 6 records left becomes
    // 5.
    if (d.personen->Count() == 0) {
        blad.kaartpersoon = nullptr;
    } else {
        blad.kaartrecord = std::clamp(blad.kaartrecord, 0, d.personen->Count() - 1);
        blad.kaartpersoon = d.personen->Items(blad.kaartrecord);
    }
    // Comes after kaartpersoon is set, so the card is not rebuilt for a record that has been
    // deleted.
    if (blad.kaartgetoond())
        blad.prepareformulier();
    blad.maakcaption();
    blad.invalidategrids();
}

void koppelrecordcommandos()
{
    using namespace recordcommandos;
    zetvariabeleontwerper(ontwerpmetdialogen);
    const std::pair<const char*, tdatabladcommando> commandos[] = {
        {"Oplopend1Click", Oplopend1Click},
        {"Verwijderenrecords1Click", Verwijderenrecords1Click},
        {"Verwijderennietgeselecteerderecords1Click", Verwijderennietgeselecteerderecords1Click},
        {"Selecterenopheffen1Click", Selecterenopheffen1Click},
        {"Doorselectie1Click", Doorselectie1Click},
        {"Selecteren2Click", Selecteren2Click},
        {"Steekproef1Click", Steekproef1Click},
        {"Splitsingopheffen1Click", Splitsingopheffen1Click},
        {"Omrekenen1Click", Omrekenen1Click},
        {"Variabelen1Click", Variabelen1Click},
        {"Formulelijst1Click", Formulelijst1Click},
        {"Datumvariabele1Click", Datumvariabele1Click},
        {"Bestandsinfo3Click", Bestandsinfo3Click},
    };
    // The name is the key under which the sheet finds a handler, so renaming one side alone breaks
    // the link. Menu items can share a handler and differ in the tag they pass.
    for (const auto& [naam, c] : commandos)
        zetdatabladcommando(naam, c);
}
