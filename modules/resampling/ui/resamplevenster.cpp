#include "modules/resampling/ui/resamplevenster.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLayoutItem>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "charts/ui/grafiekvlak.h"
#include "core/toeval.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "modules/gedeeld/loperontkoppeling.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/resampling/ui/resamplepauze.h"
#include "output/ui/plaatjes.h"

namespace {

constexpr int rvzijbreedte = 285;

} // namespace

Tresamplevenster::Tresamplevenster(QWidget* ouder, tboottimers timers, int32_t capaciteit, const char* naam,
                                   const char* titel)
    : TshoweditForm(ouder), loper(resampleloperrij(), simtimer(std::move(timers.timer1)), simklok(timers.klok)),
      Timer2(simlostimer(std::move(timers.timer2))), run(capaciteit)
{
    setObjectName(QString::fromLatin1(naam));
    setWindowTitle(QString::fromUtf8(titel));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    zaaitoeval();
}

Tresamplevenster::~Tresamplevenster()
{
    ontkoppelloper(loper);
    Timer2.bijtik = nullptr;
    delete &Timer2;
}

void Tresamplevenster::maakbanden(const std::function<void(QGridLayout*)>& vul)
{
    auto* rooster = new QGridLayout(this);
    rooster->setContentsMargins(4, 4, 4, 4);
    rooster->setHorizontalSpacing(6);
    rooster->setVerticalSpacing(3);
    rooster->setColumnStretch(1, 1);
    for (int r = 0; r < 3; ++r)
        rooster->setRowStretch(r, 1);
    vul(rooster);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            if (QLayoutItem* i = rooster->itemAtPosition(r, k); i && i->widget())
                i->widget()->setSizePolicy(i->widget()->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
}

QVBoxLayout* Tresamplevenster::maakknoppenkolom(QWidget*& kolom, QToolButton*& openen, const char* opennaam,
                                                QToolButton*& bewaren, const char* bewaarnaam, QToolButton*& uitvoer,
                                                const char* uitvoernaam, QToolButton*& sluiten, const char* sluitnaam)
{
    kolom = new QWidget(this);
    kolom->setFixedWidth(rvzijbreedte);
    auto* rv = new QVBoxLayout(kolom);
    rv->setContentsMargins(0, 0, 0, 0);
    auto* balk = new QHBoxLayout;
    openen = simknop(kolom, balk, opennaam, "Openen", QStyle::SP_DialogOpenButton);
    bewaren = simknop(kolom, balk, bewaarnaam, "Bewaren", QStyle::SP_DialogSaveButton);
    uitvoer = simknop(kolom, balk, uitvoernaam, "Uitvoer", QStyle::SP_FileDialogDetailedView);
    editorbutton = simknop(kolom, balk, "editorbutton", "Opdrachten", QStyle::SP_FileDialogContentsView);
    editorbutton->setCheckable(true);
    infobutton = simknop(kolom, balk, "infobutton", "Help", QStyle::SP_DialogHelpButton);
    sluiten = simknop(kolom, balk, sluitnaam, "Verlaten", QStyle::SP_DialogCloseButton);
    balk->addStretch(1);
    rv->addLayout(balk);
    return rv;
}

QGridLayout* Tresamplevenster::maakverdelingskentallen(QGroupBox* groep)
{
    auto* k = new QGridLayout(groep);
    k->setContentsMargins(6, 2, 6, 2);
    Label66 = resamplelabel(groep, "Label66");
    Label38 = resamplelabel(groep, "Label38");
    Label39 = resamplelabel(groep, "Label39");
    k->addWidget(new QLabel(QStringLiteral("Aantal"), groep), 0, 0);
    k->addWidget(Label66, 0, 1);
    k->addWidget(new QLabel(QStringLiteral("Gemiddelde"), groep), 1, 0);
    k->addWidget(Label38, 1, 1);
    k->addWidget(new QLabel(QStringLiteral("Standaarddeviatie"), groep), 2, 0);
    k->addWidget(Label39, 2, 1);
    return k;
}

void Tresamplevenster::koppelloper()
{
    Timer2.zetinterval(100);
    Timer2.zetaan(false);
    Timer2.bijtik = [this] { Timer2Timer(); };
    loper.voorbereiden = [this] { return voorbereiden(); };
    loper.afsluiten = [this] { afsluiten(); };
    // No new resample while one is still falling in.
    loper.magtikken = [this] { return !Timer2.aan(); };
    loper.voorsnelheidsklik = [this] {
        Timer2.zetaan(false);
        valx2 = valx3 = -1;
    };
    Panel3->koppel(loper);
    tloperbalk::zethint(Panel3->Startbutton, QStringLiteral("Start ballenbak"));
    tloperbalk::zethint(Panel3->SpeedButton0, QStringLiteral("bal voor bal"));
    tloperbalk::zethint(Panel3->SpeedButton1, QStringLiteral("Set voor Set"));
    tloperbalk::zethint(Panel3->SpeedButton2, QStringLiteral("Snel"));
}

void Tresamplevenster::verbindschuif()
{
    PaintBox3->OnMouseDown = [this](QMouseEvent*) { slepen = true; };
    PaintBox3->OnMouseUp = [this](QMouseEvent*) { slepen = false; };
    PaintBox3->OnMouseMove = [this](QMouseEvent* e) {
        resamplesleep(*PaintBox3, e, slepen, schuif, indverd_, [this] { tekensample(); });
    };
}

void Tresamplevenster::beginval(int32_t ballen, int32_t aantalA, int64_t pauze)
{
    balnummer = 0;
    loper.timer().zetaan(false);
    eerstebal = 0;
    starttijd = loper.nu();
    valduur = aantalA < 10 ? 8000 : 10000;
    // As a real: whole milliseconds per ball would land the last ball early.
    balduur = static_cast<double>(valduur) / std::max(ballen, 1);
    eindpauze = valduur + pauze;
    eindval = eindpauze + 2000;
    Timer2.zetaan(true);
}

void Tresamplevenster::statistiekgeland(bool uitgewacht)
{
    valx3 = -1;
    if (loper.snelheid() == 1) {
        if (uitgewacht) {
            Timer2.zetaan(false);
            // The next step a full step interval later.
            loper.timer().zetaan(false);
            loper.timer().zetaan(true);
        }
    } else {
        Timer2.zetaan(false);
    }
    balnummer = -1;
    run.getoond = run.aantalresamples;
}

void Tresamplevenster::UitvoerClick()
{
    const tresamplepauze<Tresamplevenster> pauze(*this);
    printplaatje(grab().toImage(), this);
}

void Tresamplevenster::SchuifClick()
{
    schuif.getoond = CheckBox6->isChecked();
    if (!schuif.getoond)
        schuif.x = -100;
    tekensample();
}
