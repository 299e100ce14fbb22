// The spinner window's run: the checks at the start, one round, the
// turning pointers, adding a round and the end of a run. The speeds, pause
// and keys are the runner's (core/loper.h) with this window's row.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QPushButton>

#include <cmath>

#include "charts/ui/grafiekvlak.h"
#include "core/toeval.h"
#include "core/vars.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/generators/ui/spinnerform.h"
#include "platform/drawgrid.h"
#include "platform/taal.h"

namespace {
const ext sflpi = std::acos(static_cast<ext>(-1));
} // namespace

void Tspinnerform::zetinstellingen(bool aan)
{
    Memo1->setEnabled(aan);
    LMDSpinEdit1->setEnabled(aan);
    CheckBox3->setEnabled(aan);
    PageControl1->setEnabled(aan);
}

bool Tspinnerform::voorbereiden()
{
    leesvelden(this);
    tspinner& d = doc();
    d.aantalperkeer = LMDSpinEdit1->value();
    d.aantalkeer = LMDSpinEdit2->value();
    const int32_t s = soort();
    // The distribution is taken from the controls as they are now; every
    // check runs before anything is disabled.
    bool pgelezen = true, normaalgelezen = true;
    const tspinnerverdeling v = verdeling(&pgelezen, &normaalgelezen);
    std::string fout;
    if (s == spinnerverdelingssoort && v.soort == spinnerbernoulli && !pgelezen)
        fout = "De kans op succes moet een getal van 0 tot en met 1 zijn.";
    else if (s == spinnerverdelingssoort && v.soort == spinnernormaal && !normaalgelezen)
        fout = "µ moet een getal zijn en σ een getal groter dan 0.";
    if (!fout.empty() || !spinnerkanstarten(d, s, v, fout)) {
        TaalMessageDlg(fout, "", mtWarning, mbOK);
        return false;
    }
    schoonmaken();
    ComboBox1->setVisible(false);
    LMDSpinEdit3->setVisible(false);
    zetinstellingen(false);
    const size_t n = static_cast<size_t>(d.aantalperkeer);
    hoek.assign(n, 0);
    draaiduur.assign(n, 0);
    vertraging.assign(n, 0);
    run = std::make_unique<tspinnerrun>(d, s, v);
    huidigesetup = run->resultaat.get();
    maakshowvarlist();
    resultaten = true;
    zettabblad(0);
    zettabblad(1);
    tekenspinner();
    laatstepanelen = 0;
    return true;
}

void Tspinnerform::volgendestap()
{
    if (!run)
        return;
    const int32_t snelheid = loper.snelheid();
    ttikbron& timer1 = loper.timer();
    // The next round of "Normaal" comes five seconds after this one began.
    if (snelheid == 1)
        timer1.zetinterval(5000);
    if (snelheid != 2)
        timer1.zetaan(false);
    run->ronde();
    run->maakteksten();
    staptijd = loper.nu();
    const int32_t N = run->spinners;
    for (int32_t i = 0; i < N; ++i) {
        if (snelheid != 2) {
            const ext u = trekuniform();
            draaiduur[i] = (u + 2) * 1000;
            vertraging[i] = -2 * (run->fracties[i] + 2) / (draaiduur[i] * draaiduur[i]);
        } else {
            hoek[i] = 2 * sflpi * run->fracties[i];
            draaiduur[i] = 0;
        }
    }
    if (snelheid == 2)
        tekenspin(10000);
    if (snelheid != 2)
        Timer2.zetaan(true);
    if (snelheid != 0)
        timer1.zetaan(true);
    if (snelheid == 2 || !doc().beeldzichtbaar)
        persoonverwerken();
    if (!loper.bezig())
        return;
    if (snelheid == 2 && run->klaar())
        loper.stopsimuleren();
}

void Tspinnerform::Timer2Timer()
{
    if (!run || !spinnerdata)
        return;
    const int64_t t = loper.nu() - staptijd;
    bool draait = false;
    for (size_t i = 0; i < hoek.size() && i < run->fracties.size(); ++i) {
        if (t >= draaiduur[i]) {
            hoek[i] = 2 * sflpi * run->fracties[i];
        } else {
            hoek[i] = spinnerhoek(run->fracties[i], draaiduur[i], static_cast<ext>(t));
            draait = true;
        }
    }
    tekenspin(t);
    if (draait)
        return;
    persoonverwerken();
    Timer2.zetaan(false);
    if (loper.bezig() && run->klaar())
        loper.stopsimuleren();
}

void Tspinnerform::persoonverwerken()
{
    if (!run || !run->werkrecord)
        return;
    run->voegtoe();
    const int32_t n = run->records();
    for (auto& p : panelen)
        if (p.tabs->currentIndex() == 0 && p.rooster->RowCount() <= n + 1)
            p.rooster->setRowCount(p.rooster->RowCount() + 100);
    // "Snel" makes a round every 5 ms: the tables and charts follow at most
    // ten times a second, and once more when the run ends.
    if (loper.snelheid() == 2 && !run->klaar() && loper.nu() - laatstepanelen < 100)
        return;
    laatstepanelen = loper.nu();
    tekenpanelen();
}

void Tspinnerform::afsluiten()
{
    zetinstellingen(true);
    BitBtn5->setEnabled(run && run->records() > 0);
    gekozenrij = -1;
    Timer2.zetaan(false);
    tekenpanelen();
}
