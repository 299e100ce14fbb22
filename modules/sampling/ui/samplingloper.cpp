// The sampling-distribution window's run: start and stop, the steps from
// the stock, the turbo, and the two animation timers.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "charts/ui/grafiekvlak.h"
#include "core/profile/instelobject.h"
#include "core/vars.h"
#include "modules/sampling/distsampling.h"
#include "modules/sampling/ui/samplingbediening.h"
#include "modules/sampling/ui/samplingform.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"
#include "shell/base/modulestart.h"

// Carries a sampling run from its start to its end. voorbereiden checks the input, copies it into
// `run` and locks the controls; volgendestap then queues steps by the clock, and toonuitvoer shows
// what the run delivers. At speeds other than 2 toonuitvoer also starts Timer2, which lets the
// values of the sample fall, and Timer2 hands over to Timer3, which lets the statistic fall into
// the distribution. afsluiten stops both timers and unlocks the input, while the turbo pushes one
// large batch through the same toonuitvoer. Setting valx2_ or valx3_ to -1 means that no dot is
// falling in that picture.
bool TsamplingForm::voorbereiden()
{
    schoonmaken();
    Timer2.zetaan(false);
    Timer3.zetaan(false);
    const ext waarde = RVSpinEdit5->Value();
    // The clamp comes before the cast, so a huge entry cannot overflow the integer. It also turns
    // everything above the maximum into the maximum, which is why the test below uses >= and the
    // maximum itself is refused too.
    const int32_t omvang = static_cast<int32_t>(std::nearbyint(std::clamp<ext>(waarde, 0, samplingmaxomvang)));
    if (omvang >= samplingmaxomvang) {
        TaalMessageDlg("Steekproef te groot", "", mtWarning, mbOK);
        return false;
    }
    const tpopulatieparameters p = parameters();
    if (const std::string bezwaar = startbezwaar(p, omvang); !bezwaar.empty()) {
        TaalMessageDlg(bezwaar, "", mtWarning, mbOK);
        return false;
    }
    run.populatie = p;
    run.keuze.vorm = p.vorm;
    run.keuze.toetspagina = optoetspagina();
    run.keuze.toets = ComboBox3->currentIndex();
    run.keuze.statistiek = ComboBox2->currentIndex();
    run.keuze.proportieofaantal = ComboBox5->currentIndex();
    zettoetsparameters();
    // Larger samples get a shorter interval: 50 values give 200, and above 10000 the division
    // yields 0, which is raised to 1.
    Timer2.zetinterval(std::max(1, 10000 / omvang));
    zetinvoer(false);
    Label42->clear();
    Label42->setVisible(true);
    Label44->setVisible(true);
    if (waarde > 1000 || (waarde > 20 && p.vorm == vormproporties))
        Histogramsample->setChecked(true);
    run.begin(omvang);
    // The test page's range: the expected one, widened to the samples drawn.
    if (optoetspagina())
        grenzenbepalen();
    // The starting point for the elapsed time from which volgendestap works out its number of
    // steps.
    vorigetijd_ = loper.nu();
    return true;
}

void TsamplingForm::zetinvoer(bool aan)
{
    for (QWidget* w : std::initializer_list<QWidget*>{RVSpinEdit5, ComboBox1, gemnormaal, sprnormaal, vangeheel,
                                                      totgeheel, vanreal, totreal, lambda, TrackBar1})
        w->setEnabled(aan);
    // Locking leaves the histogram boxes alone; unlocking frees them, except that `histogram`
    // stays locked while the program itself has forced it on.
    if (aan) {
        Histogramsample->setEnabled(true);
        histogram->setEnabled(!histogramgeforceerd_);
    }
}

void TsamplingForm::volgendestap()
{
    Timer2.zetaan(false);
    // With both histograms the run goes on at its speed all the same.
    run.wachtrij += samplingstappen(loper.snelheid() == 2, loper.nu(), vorigetijd_);
    if (loper.snelheid() != 2)
        Timer2.zetinterval(samplinganimatieinterval(run.omvang));
    toonuitvoer();
    // Too many outcomes for separate dots: the histogram is switched on and the distribution drawn
    // again, as toonuitvoer drew it before the switch.
    if (run.uitkomsten.Count() > samplinghistogramgetoond && !histogram->isChecked()) {
        forceerhistogram();
        tekenverdelingsbeeld();
    }
}

void TsamplingForm::forceerhistogram() { samplingforceerhistogram(histogram, CheckBox1, histogramgeforceerd_); }

void TsamplingForm::toonuitvoer()
{
    const bool snel = loper.snelheid() == 2;
    const tsamplingstap stap = run.toonuitvoer(snel, loper.bezig());
    // Nothing new was shown, so the labels, the pictures and a fall in progress stay as they are.
    if (stap.getoond == 0)
        return;
    valx2_ = valx3_ = -1;
    Label42->setText(QString::number(run.volgnummer));
    tekenlabelssample(true);
    if (static_cast<int32_t>(run.voorraad.size()) > samplinghistogramvoorraad)
        forceerhistogram();
    if (!snel && ComboBox1->currentIndex() == vormproporties)
        tekenpopulatiebeeld();
    tekensamplebeeld(snel);
    if (!snel && run.huidigesample) {
        animatie_.beginfase1(run.omvang, loper.nu(), run.huidigesample->waarden);
        Timer2.zetaan(true);
    } else {
        Timer2.zetaan(false);
    }
    tekenlabels(true);
    if (optoetspagina())
        tekenlabelstest(true);
    tekenverdelingsbeeld();
}

void TsamplingForm::afsluiten()
{
    SpeedButton4->setEnabled(true);
    if (run.huidigesample) {
        // The end may come in the middle of a fall, so values and statistic that were still hidden
        // are made visible before the last drawing.
        for (auto& w : run.huidigesample->waarden)
            w->zichtbaar = true;
        run.huidigesample->zichtbaar = true;
    }
    toonuitvoer();
    // The timers stop after toonuitvoer, not before it, because toonuitvoer can switch Timer2 on
    // again.
    Timer2.zetaan(false);
    Timer3.zetaan(false);
    valx2_ = valx3_ = -1;
    zetinvoer(true);
    tekensamplebeeld(true);
    tekenverdelingsbeeld();
}

void TsamplingForm::Button3Click()
{
    const int32_t n = actiefprofiel && actiefprofiel->selbol_turbo_sampling > 0 ? actiefprofiel->selbol_turbo_sampling
                                                                                : 1000;
    Timer2.zetaan(false);
    const int32_t snelheid = loper.snelheid();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Speed 2 makes toonuitvoer skip the falling dots for the whole batch; the old speed is kept
    // in `snelheid` for samplingturboterug.
    loper.zetsnelheid(2);
    if (loper.bezig()) {
        run.voorraadaantal = n;
        if (static_cast<int32_t>(run.voorraad.size()) + n > samplinghistogramvoorraad)
            forceerhistogram();
    } else {
        loper.timer().zetaan(false);
        if (!samplingturbostart(loper, snelheid))
            return;
        run.voorraadaantal = n - 1;
    }
    run.wachtrij += run.voorraadaantal;
    toonuitvoer();
    // The batch size holds for this one call; ordinary steps go back to the standard stock size.
    run.voorraadaantal = samplingvoorraadaantal;
    samplingturboterug(loper, snelheid);
    QApplication::restoreOverrideCursor();
}

void TsamplingForm::Timer2Timer()
{
    tuitkomst* s = run.huidigesample;
    if (loper.snelheid() == 2 || !s) {
        Timer2.zetaan(false);
        return;
    }
    const bool klaar = animatie_.fase1(loper.nu(), s->waarden);
    if (klaar) {
        valx2_ = -1;
        tekensamplebeeld(true);
        Timer2.zetaan(false);
        animatie_.stap = 0;
        Timer3.zetaan(true);
        return;
    }
    tekensamplebeeld(false, false);
    // A negative index would become a huge size_t here and fail the range test below, so no dot is
    // placed for it.
    const size_t i = static_cast<size_t>(animatie_.vallende());
    if (i < s->waarden.size() && PaintBox2->isVisible()) {
        const tposition& w = *s->waarden[i];
        valx2_ = w.xpos;
        valy2_ = tvalanimatie::valrij1(animatie_.stap, indsample_.boven, w.ypos);
        valkleur2_ = ComboBox1->currentIndex() == vormproporties && w.waarde == 1 ? clLime : clRed;
    }
}

void TsamplingForm::Timer3Timer()
{
    tuitkomst* s = run.huidigesample;
    // The fall cannot be seen while the picture is hidden, so its step count is moved ahead to 20
    // before fase2 looks at it.
    if (!verdelingsvlak()->isVisible())
        animatie_.stap = 20;
    // Without a sample fase2 is not called; both cases end the animation, and the statistic
    // becomes visible only now that its dot has landed.
    if (!s || animatie_.fase2()) {
        Timer2.zetaan(false);
        Timer3.zetaan(false);
        valx3_ = -1;
        if (s)
            s->zichtbaar = true;
        run.uitkomsten.kopieeruitkomst();
        run.uitkomsten.vorigekentallen.geldig = true;
        tekenverdelingsbeeld();
        return;
    }
    // A missing statistic has no place to fall to.
    if (!bruikbaar(s->waarde))
        return;
    const bool staven = optoetspagina() ? toetshistogram() : histogram->isChecked();
    const tsamplingindeling& ind = verdelingsind();
    // With bars the dot falls to the base line in the column of its value; without them it falls
    // to the place the outcome has in the dot plot.
    const int32_t doelrij = staven ? ind.basis : s->ypos;
    valx3_ = staven ? ind.kolom(s->waarde) : s->xpos;
    valy3_ = tvalanimatie::valrij2(animatie_.stap, ind.boven, doelrij);
    verdelingsvlak()->update();
}

void startsampling(const tmodulestart& module) { startvenster<TsamplingForm>(module); }
