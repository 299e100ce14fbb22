// The randomisation test's run: start and stop, one shuffle per step, the
// three speeds, and the 100 ms animation in which the balls of group I fall
// one by one, group II follows at once and the difference drops into its
// distribution, timed by the runner's clock.
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "charts/ui/grafiekvlak.h"
#include "core/numbertext.h"
#include "core/vars.h"
#include "modules/resampling/ui/randomtestform.h"
#include "platform/taal.h"

namespace {

constexpr int64_t rlvaltijd = 2000;  // one ball, ball by ball

QString rlq(const std::string& s) { return QString::fromStdString(s); }

int32_t rlrond(ext x)
{
    return static_cast<int32_t>(std::nearbyint(x));
}

} // namespace

bool TrandomTestform::voorbereiden()
{
    troll& d = doc();
    // A list that does not read is not run on in part.
    if (!d.leesfout.empty()) {
        TaalMessageDlg(d.leesfout, "", mtCustom, mbOK);
        return false;
    }
    if (d.aantalA == 0 || d.aantalB == 0) {
        TaalMessageDlg("Beide lijsten moeten getallen bevatten.", "", mtCustom, mbOK);
        return false;
    }
    Memo1->setEnabled(false);
    Memo2->setEnabled(false);
    SpeedButton5->setEnabled(false);
    run.begin();
    balnummer = -1;
    ballenvallen = false;
    valx2 = valx3 = -1;
    bezig = true;
    tekendotplot();
    zetalleballen(true);
    Label42->setText(QStringLiteral("0"));
    startstap_ = true;
    return true;
}

void TrandomTestform::afsluiten()
{
    Timer2.zetaan(false);
    Memo1->setEnabled(true);
    Memo2->setEnabled(true);
    SpeedButton5->setEnabled(true);
    bezig = false;
    startstap_ = false;
    afrondenstap();
    // The last shuffle stays in view with its markers.
    if (run.aantalresamples > 0)
        zetalleballen(true);
    tekenshuffle();
}

void TrandomTestform::afrondenstap()
{
    Timer2.zetaan(false);
    valx2 = valx3 = -1;
    eerstebal = doc().aantalA + doc().aantalB;
    run.getoond = run.aantalresamples;
    zetalleballen(false);
    tekendotplot();
    tekensample();
}

void TrandomTestform::zetalleballen(bool genomen)
{
    for (auto& s : doc().origineel)
        s->gemerkt = genomen;
}

trollpot TrandomTestform::potstand() const
{
    trollpot p;
    p.balvoorbal = loper.snelheid() == 0;
    p.snel = loper.snelheid() == 2;
    p.compleet = run.getoond == run.aantalresamples;
    p.balnummer = balnummer;
    return p;
}

void TrandomTestform::landbal(int32_t slot)
{
    troll& d = doc();
    if (slot < 0 || static_cast<size_t>(slot) >= d.gehusseld.size())
        return;
    d.gehusseld[static_cast<size_t>(slot)]->gemerkt = true;
    tekenposities();
    tekenshuffle();
}

void TrandomTestform::volgendestap()
{
    troll& d = doc();
    const int32_t snelheid = loper.snelheid();
    if (run.aantalresamples >= maxaantal && maxaantal > 0 && snelheid > 0) {
        stopsimuleren();
        return;
    }
    if (snelheid == 0 && balnummer >= 0) {
        if (Timer2.aan() && balnummer < d.aantalA) {
            Timer2.zetaan(false);
            valx2 = -1;
            landbal(balnummer);
            ++balnummer;
        }
        gooien();
        return;
    }
    // Without a maximum a run has no set end at any speed.
    if (snelheid == 0 && maxaantal > 0 && run.aantalresamples >= maxaantal) {
        stopsimuleren();
        return;
    }
    if (run.vol()) {
        stopsimuleren();
        TaalMessageDlg("Er kunnen niet meer dan " + std::to_string(run.capaciteit()) +
                           " shuffles bewaard worden: de randomisatie stopt.",
                       "", mtCustom, mbOK);
        return;
    }
    d.hussel();
    if (!run.neemop(d.husselverschilgem, d.husselverschilmed, d.keuze, rollwaargenomen(d), d.asmin, d.asmax))
        return;
    Label64->setText(QString::number(d.aantalA));
    Label3->setText(QString::number(d.aantalB));
    if (snelheid < 2) {
        for (QLabel* l : {Label7, Label11, Label17})
            l->setText(QStringLiteral("..."));
    } else {
        const bool med = d.keuze == 1;
        Label7->setText(rlq(vastetekst(d.toondecimalen, med ? d.husselmediaanA : d.husselgemiddeldeA)));
        Label11->setText(rlq(vastetekst(d.toondecimalen, med ? d.husselmediaanB : d.husselgemiddeldeB)));
        Label17->setText(rlq(vastetekst(d.toondecimalen, rollhusselstatistiek(d, d.keuze))));
    }
    Label42->setText(QString::number(run.aantalresamples));
    if (snelheid < 2) {
        zetalleballen(false);
        run.getoond = run.aantalresamples - 1;
        tekenshuffle();
        startgooien();
    } else {
        labelsverdeling();
        run.getoond = run.aantalresamples;
        // No shuffle is left half shown for a later change of speed.
        ballenvallen = false;
        balnummer = -1;
        zetalleballen(true);
        tekenshuffle();
    }
    tekensample();
}

void TrandomTestform::startgooien()
{
    troll& d = doc();
    ballenvallen = true;
    if (balnummer == -1) {
        balnummer = 0;
        tekenposities();
    }
    beginval(d.aantalA, d.aantalA, 1000);
}

void TrandomTestform::Timer2Timer()
{
    if (loper.snelheid() == 1 || balnummer >= doc().aantalA) {
        ++balnummer;
        if (loper.snelheid() == 0) {
            eindpauze = 1000;
            eindval = 2000;
        }
        gooien();
    } else {
        ballvallen();
    }
}

void TrandomTestform::ballvallen()
{
    troll& d = doc();
    if (balnummer < 0 || static_cast<size_t>(balnummer) >= d.gehusseld.size()) {
        Timer2.zetaan(false);
        return;
    }
    const tresamplestip& s = *d.gehusseld[static_cast<size_t>(balnummer)];
    valkleur2 = s.groep == 0 ? clLime : clYellow;
    const int64_t t = std::max<int64_t>(0, loper.nu() - starttijd);
    if (t < rlvaltijd) {
        valx2 = s.xpos;
        valy2 = rlrond(static_cast<ext>(t) / rlvaltijd * s.ypos);
    } else {
        Timer2.zetaan(false);
        tekenresamplebal(bitmap2_.Canvas(), s.xpos, s.ypos, valkleur2, rollstraal);
        valx2 = -1;
        ++balnummer;
    }
    PaintBox2->update();
}

void TrandomTestform::gooien()
{
    troll& d = doc();
    const int32_t na = std::min<int32_t>(d.aantalA, static_cast<int32_t>(d.gehusseld.size()));
    if (loper.snelheid() == 0) {
        if (balnummer < na) {
            // The ball about to fall leaves the pot.
            for (int32_t i = 0; i <= balnummer; ++i)
                d.gehusseld[static_cast<size_t>(i)]->gemerkt = true;
            tekenposities();
            PaintBox2->update();
            starttijd = loper.nu();
            Timer2.zetaan(true);
            ballvallen();
            return;
        }
        if (balnummer == na) {
            starttijd = loper.nu();
            eindval = 2000;
            eindpauze = 1000;
            valduur = 0;
            Timer2.zetaan(true);
            eindevanval();
            valverschil(0);
            return;
        }
        eindevanval();
        valverschil(std::max<int64_t>(0, loper.nu() - starttijd));
        return;
    }
    const int64_t t = std::max<int64_t>(0, loper.nu() - starttijd);
    if (t < valduur && na > 0) {
        const int32_t k = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(t / balduur), na - 1));
        if (k - 1 >= eerstebal) {
            for (int32_t i = eerstebal; i <= k; ++i)
                d.gehusseld[static_cast<size_t>(i)]->gemerkt = true;
            for (int32_t i = eerstebal; i <= k - 1; ++i) {
                const tresamplestip& s = *d.gehusseld[static_cast<size_t>(i)];
                tekenresamplebal(bitmap2_.Canvas(), s.xpos, s.ypos, s.groep == 0 ? clLime : clYellow, rollstraal);
            }
            eerstebal = k - 1;
        }
        tekenposities();
        const tresamplestip& s = *d.gehusseld[static_cast<size_t>(k)];
        const ext f = std::min<ext>(t / balduur - k, 1);
        valx2 = s.xpos;
        valy2 = rlrond(f * s.ypos);
        valkleur2 = s.groep == 0 ? clLime : clYellow;
        PaintBox2->update();
        return;
    }
    eindevanval();
    valverschil(t);
}

// Group I is in: group II follows at once, the shuffle plot is complete,
// and the landing point of the difference is known.
void TrandomTestform::eindevanval()
{
    if (!ballenvallen)
        return;
    troll& d = doc();
    zetalleballen(true);
    const bool med = d.keuze == 1;
    Label7->setText(rlq(vastetekst(d.toondecimalen, med ? d.husselmediaanA : d.husselgemiddeldeA)));
    Label11->setText(rlq(vastetekst(d.toondecimalen, med ? d.husselmediaanB : d.husselgemiddeldeB)));
    Label17->setText(rlq(vastetekst(d.toondecimalen, rollhusselstatistiek(d, d.keuze))));
    valx2 = -1;
    tekenshuffle();
    tekenposities();
    ballenvallen = false;
    if (run.aantalresamples == 0)
        return;
    doelx = indverd_.as.pixel(run.resultaten.back().keuze(d.keuze));
    doely = run.aantalresamples < bootstippen ? run.stippen[static_cast<size_t>(run.aantalresamples - 1)]->ypos
                                              : indverd_.as.lijn - 6;
}

void TrandomTestform::valverschil(int64_t t)
{
    const int32_t h = ind_.teksthoogte;
    if (t < eindpauze) {
        // The difference waits above its landing point.
        valx3 = doelx;
        valy3 = h;
        PaintBox3->update();
        return;
    }
    if (t < eindval) {
        const ext f = static_cast<ext>(t - eindpauze) / std::max<int64_t>(1, eindval - eindpauze);
        valx3 = doelx;
        valy3 = 2 * h + rlrond(f * (doely - 2 * h));
        PaintBox3->update();
        return;
    }
    labelsverdeling();
    statistiekgeland(t > valduur + 4000);
    tekenposities();
    tekensample();
}

void TrandomTestform::labelsverdeling()
{
    const troll& d = *rolldata;
    Label66->setText(QString::number(run.aantalresamples));
    if (run.aantalresamples > 0)
        Label38->setText(rlq(vastetekst(d.toondecimalen, run.gemiddelde())));
    if (run.aantalresamples > 1)
        Label39->setText(rlq(vastetekst(d.toondecimalen, run.standaarddeviatie())));
}
