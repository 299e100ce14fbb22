// The random-number lab's run: start and stop, the step, "1000 X" and
// "Check formules".
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include "charts/ui/grafiekvlak.h"
#include "modules/generators/ui/toevalform.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"

void Ttoevalform::meldcheck(const std::string& melding)
{
    if (lab && !lab->regelmelding.empty())
        TaalMessageDlg(lab->regelmelding, "", mtWarning, mbOK);
    TaalMessageDlg("Formules en getallen niet OK!\r" + melding, "", mtInformation, mbOK);
}

bool Ttoevalform::voorbereiden()
{
    if (!lab)
        return false;
    gridklaar = false;
    std::string melding;
    const ttoevalinstellingen in = instellingen();
    const ttoevallab::tstart uitkomst = lab->starten(in, in.formules, melding);
    // Whatever happened, the grid shows the current data set again.
    gridklaar = true;
    switch (uitkomst) {
    case ttoevallab::tstart::gestart:
        break;
    case ttoevallab::tstart::checkfout:
        meldcheck(melding);
        DrawGrid1->Invalidate();
        return false;
    case ttoevallab::tstart::teveel:
    case ttoevallab::tstart::fout:
        TaalMessageDlg(melding, "", mtWarning, mbOK);
        DrawGrid1->Invalidate();
        return false;
    }
    runinstellingen_ = in;
    sorteervariabele = gekozenvariabele = nullptr;
    vulcombobox();
    zetbedieningaan(false);
    bepaalkolommen();
    DrawGrid1->setRowCount(200);
    DrawGrid1->setRow(1);
    DrawGrid1->setTopRow(1);
    kolombreedtes();
    DrawGrid1->Invalidate();
    return true;
}

void Ttoevalform::zetbedieningaan(bool aan)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             BitBtn2, Aantalkeertrekken, ComboBox1, Memo1, BitBtn9, SpeedButton3, SpeedButton7, BitBtn15, BitBtn5,
             BitBtn3, vangeheel, totgeheel, minirandom, maxirandom, RVSpinEditvan, RVSpinEdittot, Edit1, Edit4,
             Edit6, Editkansp, binaantal, RVSpinEditexp, RVSpinEditpoisson, totdespinedit, keereen, LMDSpinEdit3,
             LMDSpinEdit5, LMDSpinEdit2, LMDSpinEdit6, LMDSpinEdit7, Edit2, Edit3, Edit7, Edit8, Edit9, Edit10,
             RVSpinEdit1, RVSpinEdit2, RVSpinEdit5, RVSpinEdit6, RVSpinEdit7, RVSpinEdit8, Memo2})
        w->setEnabled(aan);
    BitBtn7->setEnabled(aan && lab && lab->trekkingengedaan <= 2000);
    GroupBox1->setEnabled(true);
}

void Ttoevalform::afsluiten()
{
    zetbedieningaan(true);
    gekozenvariabele = ComboBox3->count() > 0 ? static_cast<tvariabele*>(ComboBox3->itemData(0).value<void*>())
                                              : nullptr;
}

void Ttoevalform::volgendestap(bool teken)
{
    if (!lab || !lab->setup || !loper.bezig())
        return;
    // An undrawn step leaves the summaries to whoever draws next.
    lab->volgendestap(teken);
    const int records = lab->setup->personen->Count();
    if (teken) {
        if (DrawGrid1->RowCount() <= records + 1)
            DrawGrid1->setRowCount(DrawGrid1->RowCount() + 100);
        if (records < DrawGrid1->RowCount())
            DrawGrid1->setRow(records);
        DrawGrid1->Invalidate();
        resultaatvers_ = false;
        PaintBox1->update();
    }
    // Tested after every step, whether or not a variable is chosen for the picture.
    if (lab->klaar())
        loper.stopsimuleren();
}

bool Ttoevalform::zelfdealsrun() const
{
    // The number of draws and the view do not change what a draw is.
    const auto trekking = [](ttoevalinstellingen in) {
        in.aantalkeer = 0;
        in.toonsom = in.toongemiddelde = in.toonspreiding = false;
        in.tabel = in.grafiek = in.normalebenadering = false;
        in.intervallen = in.getoondevariabele = 0;
        return in;
    };
    return trekking(instellingen()) == trekking(runinstellingen_);
}

void Ttoevalform::duizendbijgestopterun()
{
    if (!zelfdealsrun()) {
        TaalMessageDlg("De instellingen zijn gewijzigd sinds de laatste run, dus er kunnen geen trekkingen bij die "
                       "run komen. Start een nieuwe run.",
                       "", mtInformation, mbOK);
        return;
    }
    if (lab->klaar()) {
        TaalMessageDlg("De run heeft al " + std::to_string(lab->trekkingengedaan) +
                           " trekkingen, het \"Aantal keer\". Verhoog \"Aantal keer\" om er trekkingen bij te "
                           "doen, of start een nieuwe run.",
                       "", mtInformation, mbOK);
        return;
    }
    if (!lab->pastbijrun(std::min(1000, lab->aantalkeer - lab->trekkingengedaan))) {
        TaalMessageDlg("Zoveel trekkingen passen niet in het geheugen; kies een kleiner aantal keer of minder getallen "
                       "per trekking",
                       "", mtWarning, mbOK);
        return;
    }
    // The runner stays as it is: stopped, with its speed, timer and pause.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int i = 0; i < 1000 && !lab->klaar(); ++i)
        lab->volgendestap(false);
    lab->bijwerken();
    QApplication::restoreOverrideCursor();
    const int records = lab->setup->personen->Count();
    if (DrawGrid1->RowCount() <= records + 1)
        DrawGrid1->setRowCount(records + 100);
    if (records < DrawGrid1->RowCount())
        DrawGrid1->setRow(std::max(1, records));
    DrawGrid1->Invalidate();
    BitBtn7->setEnabled(lab->trekkingengedaan <= 2000);
    if (CheckBox1->isChecked() && records == 1000) {
        tekenresultaten(false);
        CheckBox1Click();
    }
    resultaatvers_ = false;
    PaintBox1->update();
}

void Ttoevalform::Button3Click()
{
    if (!lab)
        return;
    // A run on screen that is no longer going gets the draws; a new run
    // starts only where none is shown.
    if (!loper.bezig() && lab->setup && lab->trekkingengedaan > 0) {
        duizendbijgestopterun();
        return;
    }
    const int32_t snelheid = loper.snelheid();
    const bool timeraan = loper.timer().aan();
    const int32_t onderbroken = loper.onderbroken();
    const bool welbezig = loper.bezig();
    loper.timer().zetaan(false);
    loper.zetsnelheid(2);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int stappen = 999;
    if (!welbezig) {
        // The start's own first step is the first of the thousand.
        loper.startsimuleren();
        if (!loper.bezig()) {
            // The start failed (and said why): no steps, the runner as it was.
            loper.zetsnelheid(snelheid);
            if (loper.onderbroken() != onderbroken)
                loper.onderbreken(onderbroken);
            loper.timer().zetaan(timeraan);
            QApplication::restoreOverrideCursor();
            return;
        }
        loper.timer().zetaan(false);
        stappen = 998;
    }
    for (int i = 0; i < stappen && loper.bezig(); ++i)
        volgendestap(false);
    lab->bijwerken();
    loper.zetsnelheid(snelheid);
    loper.zetwachttellen();
    // The runner as it was found: a run that was going keeps its pause and
    // timer, and so does the window when the run ended inside the loop; a
    // run started here takes the state of its speed.
    if (welbezig || !loper.bezig()) {
        loper.onderbreken(onderbroken);
        loper.timer().zetaan(timeraan);
    }
    QApplication::restoreOverrideCursor();
    if (lab->setup) {
        const int records = lab->setup->personen->Count();
        if (DrawGrid1->RowCount() <= records + 1)
            DrawGrid1->setRowCount(records + 100);
        if (records < DrawGrid1->RowCount())
            DrawGrid1->setRow(std::max(1, records));
    }
    DrawGrid1->Invalidate();
    if (loper.bezig())
        volgendestap(true);
    if (CheckBox1->isChecked() && lab->setup && lab->setup->personen->Count() == 1000) {
        // The sliders at 10% and 90% of the new range.
        tekenresultaten(false);
        CheckBox1Click();
    }
    resultaatvers_ = false;
    PaintBox1->update();
}

void Ttoevalform::BitBtn2Click()
{
    if (!lab)
        return;
    std::string melding;
    bool gelukt = false;
    try {
        const ttoevalinstellingen in = instellingen();
        gelukt = lab->startcheck(in, in.formules, melding);
    } catch (const std::exception& e) {
        melding = e.what();
    }
    if (gelukt) {
        vulcombobox();
        TaalMessageDlg("Formules en getallen OK!", "", mtInformation, mbOK);
    } else {
        meldcheck(melding);
    }
    PaintBox1->update();
}
