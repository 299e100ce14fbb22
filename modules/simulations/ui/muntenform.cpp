// The coin window: its controls, the settings, the result file and the
// chart windows. The run and the pictures are in muntenformtekenen.cpp.
#include "modules/simulations/ui/muntenform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "charts/ui/grafiekvlak.h"
#include "core/indeling.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "core/variabele.h"
#include "datasheet/lanceer.h"
#include "datasheet/ui/vensterregister.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/ui/getalspin.h"
#include "modules/gedeeld/ui/resultaatvenster.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/ui/resultaatbestand.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/drawgrid.h"
#include "platform/getalspinbox.h"
#include "platform/taal.h"
#include "shell/base/modulestart.h"

namespace {

// Puts a caption and, one column further, its value label in the grid, and returns the value
// label. The caption is handed back just for values that prepareform can hide, as both must
// disappear together.
QLabel* muntenform_waarde(QWidget* ouder, QGridLayout* rooster, int rij, int kolom, const char* tekst,
                          QLabel** caption = nullptr)
{
    auto* c = new QLabel(QString::fromUtf8(tekst), ouder);
    rooster->addWidget(c, rij, kolom);
    auto* w = new QLabel(QStringLiteral("....."), ouder);
    w->setMinimumWidth(60);
    rooster->addWidget(w, rij, kolom + 1);
    if (caption)
        *caption = c;
    return w;
}

// A page of the throws notebook: the grid of throws (`kolommen` columns
// `breedte` wide after the narrow first one) on its left, as wide as its columns.
QHBoxLayout* muntenform_pagina(QWidget* pagina, TDrawGrid*& grid, const char* naam, int kolommen, int breedte)
{
    auto* rij = new QHBoxLayout(pagina);
    rij->setContentsMargins(0, 0, 0, 0);
    grid = simrooster(pagina, naam, {kolommen, muntgridrijen, 1, 1, breedte, 20});
    grid->setColWidths(0, 50);
    // The first column, the others, and 24 pixels extra: 50 + 2 x 84 + 24 = 242 for the first page
    // and 50 + 3 x 60 + 24 = 254 for the second. The pictures get the remaining width.
    grid->setFixedWidth(50 + (kolommen - 1) * breedte + 24);
    rij->addWidget(grid);
    return rij;
}

} // namespace

Tmuntenform::Tmuntenform(QWidget* ouder, std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : Texperimentvenster(ouder, "muntenform", muntenrij(), std::move(timer), klok, muntengedrag())
{
    maakschermen();
    verbind();
    // The fields are read again at the start, because text still being typed in Edit1 has not been
    // applied yet. If a field is refused the model is not started and its results stay untouched.
    run.loper.voorbereiden = [this] {
        if (!leesvelden(this) || !leeskans())
            return false;
        model.start();
        bijstart();
        return true;
    };
    run.loper.afsluiten = [this] { bijstop(); };
    run.bijworp = [this](const tmuntenexperiment::tworp& w) { bijworp(w); };
    // From here on the controls exist and the functions of the run are filled in, which the
    // coupling after it builds on.
    zetveldenvolledig(this);
    koppelexperiment();
}

void Tmuntenform::maakschermen()
{
    const auto [kolom, balk] = maakkop("Munten gooien");
    boxplotbutton = simknop(ToolBar1, balk, "boxplotbutton", "Boxplot;", QStyle::SP_FileDialogListView);
    boxplotbutton->setCheckable(true);
    boxplotbutton->setChecked(true);
    maakbewaarslot(balk, SpeedButton6, "SpeedButton6", BitBtn4, infobutton, BitBtn1);

    auto* midden = new QHBoxLayout;
    kolom->addLayout(midden, 1);
    QVBoxLayout* links = maaklinkspaneel(this, midden, 340);
    maakinstellingen(links);
    maakoverzicht(links);
    links->addStretch(1);

    // Page 0 is for one coin and page 1 for two. RadioButton1Click turns this notebook and
    // Notebook1 together, so the order of the pages must be the same in both.
    Notebook2 = new QStackedWidget(this);
    midden->addWidget(Notebook2, 1);
    auto* pagina0 = new QWidget(Notebook2);
    QHBoxLayout* p0 = muntenform_pagina(pagina0, DrawGrid1, "DrawGrid1", 3, 84);
    auto* plaatjes = new QVBoxLayout;
    p0->addLayout(plaatjes, 1);
    PaintBox1 = new tgrafiekvlak(pagina0);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    plaatjes->addWidget(PaintBox1, 2);
    GroupBox5 = simvlakgroep(pagina0, "", PaintBox2, "PaintBox2");
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    // A group box takes no focus by default; this one is handed to toonhelpterug when help is
    // opened.
    GroupBox5->setFocusPolicy(Qt::StrongFocus);
    plaatjes->addWidget(GroupBox5, 3);
    Notebook2->addWidget(pagina0);

    auto* pagina1 = new QWidget(Notebook2);
    QHBoxLayout* p1 = muntenform_pagina(pagina1, DrawGrid2, "DrawGrid2", 4, 60);
    PaintBox3 = new tgrafiekvlak(pagina1);
    PaintBox3->setObjectName(QStringLiteral("PaintBox3"));
    p1->addWidget(PaintBox3, 1);
    Notebook2->addWidget(pagina1);
}

void Tmuntenform::maakinstellingen(QBoxLayout* links)
{
    auto* munten = new QGroupBox(this);
    auto* mk = new QHBoxLayout(munten);
    simkeuzepaar(munten, mk, RadioButton1, "Een munt", RadioButton2, "Twee munten");
    links->addWidget(munten);

    auto* rooster = new QGridLayout;
    rooster->addWidget(new QLabel(QStringLiteral("Aantal worpen"), this), 0, 0);
    SpinEdit1 = new tgetalspin(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // At least one throw, so that every experiment ends.
    SpinEdit1->setRange(1, 100000);
    // Set before verbind connects the signal, so filling in the starting value does not run
    // SpinEdit1Change.
    SpinEdit1->setValue(model.n);
    rooster->addWidget(SpinEdit1, 0, 1, 1, 2);
    rooster->addWidget(new QLabel(QStringLiteral("Kans op kop"), this), 1, 0);
    Edit1 = new QLineEdit(QStringLiteral("0.5"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    rooster->addWidget(Edit1, 1, 1);
    auto* pijlen = new QVBoxLayout;
    pijlen->setSpacing(0);
    // Edit1 is a plain text field without arrows, so two small buttons stand beside it and step
    // the probability up or down.
    SpinButton3Up = new QToolButton(this);
    SpinButton3Up->setArrowType(Qt::UpArrow);
    SpinButton3Up->setFixedSize(18, 12);
    SpinButton3Down = new QToolButton(this);
    SpinButton3Down->setArrowType(Qt::DownArrow);
    SpinButton3Down->setFixedSize(18, 12);
    pijlen->addWidget(SpinButton3Up);
    pijlen->addWidget(SpinButton3Down);
    rooster->addLayout(pijlen, 1, 2);
    links->addLayout(rooster);

    auto* opties = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("Raster"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    opties->addWidget(CheckBox1, 0, Qt::AlignTop);
    // Kept as a member because the box is hidden as a whole when two coins are chosen.
    LMDRadioGroup1Box = new QGroupBox(QStringLiteral("Trechter"), this);
    LMDRadioGroup1 =
        simkeuzegroep(this, LMDRadioGroup1Box, {"90 %", "95 %", "99 %", "Geen"}, 3, tkeuzeschikking::rijen);
    opties->addWidget(LMDRadioGroup1Box, 1);
    links->addLayout(opties);

    auto* experiment = new QGroupBox(QStringLiteral("Experiment"), this);
    maakworptellers(experiment, new QGridLayout(experiment), "Aantal", Label10, Label11);
    links->addWidget(experiment);
}

void Tmuntenform::maakoverzicht(QBoxLayout* links)
{
    Overzicht = new QGroupBox(QStringLiteral("Overzicht van de resultaten"), this);
    Overzicht->setObjectName(QStringLiteral("Overzicht"));
    auto* overzicht = Overzicht;
    auto* ok = new QVBoxLayout(overzicht);
    // The settings of the run shown, once they are no longer those set.
    vorigerunlabel = new QLabel(overzicht);
    vorigerunlabel->setObjectName(QStringLiteral("vorigerunlabel"));
    QFont schuin = vorigerunlabel->font();
    schuin.setItalic(true);
    vorigerunlabel->setFont(schuin);
    // Hidden until markeerresultaten finds that the results belong to other settings than those
    // now set.
    vorigerunlabel->hide();
    ok->addWidget(vorigerunlabel);
    Notebook1 = new QStackedWidget(overzicht);
    ok->addWidget(Notebook1);

    auto* pagina0 = new QWidget(Notebook1);
    auto* p0 = new QVBoxLayout(pagina0);
    p0->setContentsMargins(0, 0, 0, 0);
    auto* keuze = new QHBoxLayout;
    simkeuzepaar(pagina0, keuze, RadioButton3, "Aantal Kop", RadioButton4, "Percentage Kop");
    p0->addLayout(keuze);
    // Columns 0 and 1 hold the first series of captions and values, columns 2 and 3 the second.
    // The standard deviation, quartiles and median also keep their captions, since the profile can
    // switch them off.
    auto* r = new QGridLayout;
    gemlabel = muntenform_waarde(pagina0, r, 0, 0, "Gemiddelde");
    sdlabel = muntenform_waarde(pagina0, r, 1, 0, "Stand.Afw.", &sdcaption);
    minlabel = muntenform_waarde(pagina0, r, 2, 0, "Minimum");
    maxlabel = muntenform_waarde(pagina0, r, 3, 0, "Maximum");
    eklabel = muntenform_waarde(pagina0, r, 0, 2, "Eerste kwartiel", &ekcaption);
    medlabel = muntenform_waarde(pagina0, r, 1, 2, "Mediaan", &medcaption);
    dklabel = muntenform_waarde(pagina0, r, 2, 2, "Derde kwartiel", &dkcaption);
    r->setColumnMinimumWidth(1, 70);
    p0->addLayout(r);
    auto* knoppen = new QHBoxLayout;
    SpeedButton3 = simdrukknop(pagina0, knoppen, "SpeedButton3", "Staafdiagram");
    SpeedButton5 = simdrukknop(pagina0, knoppen, "SpeedButton5", "Frequentie-tabel");
    p0->addLayout(knoppen);
    Notebook1->addWidget(pagina0);

    auto* pagina1 = new QWidget(Notebook1);
    auto* p1 = new QVBoxLayout(pagina1);
    p1->setContentsMargins(0, 0, 0, 0);
    // With two coins a throw gives 0, 1 or 2 heads, and each outcome gets its own group. The
    // second index is fixed: 0 mean, 1 standard deviation, 2 minimum, 3 maximum; prepareform hides
    // index 1 on the strength of that.
    for (int k = 0; k < 3; ++k) {
        auto* g = new QGroupBox(QStringLiteral("%1 Kop").arg(k), pagina1);
        auto* gr = new QGridLayout(g);
        gr->setContentsMargins(4, 2, 4, 2);
        labels2[k][0] = muntenform_waarde(g, gr, 0, 0, "Gem");
        labels2[k][1] = muntenform_waarde(g, gr, 0, 2, "Stand.Afw.", &sdcaptions2[k]);
        labels2[k][2] = muntenform_waarde(g, gr, 1, 0, "Min.");
        labels2[k][3] = muntenform_waarde(g, gr, 1, 2, "Max.");
        p1->addWidget(g);
    }
    Notebook1->addWidget(pagina1);
    links->addWidget(overzicht);
}

void Tmuntenform::verbind()
{
    // Both buttons share one handler, which looks at which of them is checked. The clicked signal
    // comes from the user's choice alone, where toggled would fire for both buttons at each
    // change.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int) { SpinEdit1Change(); });
    // Applied when typed in full, not at every keystroke ("1" of "1.5").
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Change(); });
    connect(SpinButton3Up, &QToolButton::clicked, this, [this] { SpinButton3UpClick(); });
    connect(SpinButton3Down, &QToolButton::clicked, this, [this] { SpinButton3DownClick(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { prepareform(); });
    // The funnel choice redraws the throws and the two buttons below it refill the labels; neither
    // touches the settings of the experiment.
    connect(LMDRadioGroup1, &QButtonGroup::idClicked, this, [this](int) { tekenworpen(); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { vullabels(); });
    connect(RadioButton4, &QRadioButton::clicked, this, [this] { vullabels(); });
    connect(boxplotbutton, &QToolButton::clicked, this, [this] { boxplotbuttonClick(); });
    // One handler serves both buttons: 0 asks for the bar chart, 1 for the frequency table.
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(0); });
    connect(SpeedButton5, &QPushButton::clicked, this, [this] { SpeedButton3Click(1); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { close(); });
    verbindworpenrooster(DrawGrid1, model, vorigerun_, 2);
    verbindworpenrooster(DrawGrid2, model, vorigerun_, 0);
    // Ties each drawing area to the image it shows and hands over prepareform as the way to make
    // the pictures again.
    for (auto [vlak, beeld] :
         {std::pair{PaintBox1, &balken1}, std::pair{PaintBox2, &plaatje}, std::pair{PaintBox3, &balken3}})
        beeldvlak(vlak, *beeld, [this] { prepareform(); });
}

// ---- Settings ----

void Tmuntenform::prepareform()
{
    zeteditor();
    // Without an active profile all statistics are shown; with one, its three choices decide.
    // Caption and value are switched together so that no caption is left standing alone.
    const bool sd = !actiefprofiel || actiefprofiel->selbol_sd;
    const bool kwartiel = !actiefprofiel || actiefprofiel->selbol_kwartiel;
    const bool mediaan = !actiefprofiel || actiefprofiel->selbol_mediaan;
    sdcaption->setVisible(sd);
    sdlabel->setVisible(sd);
    for (int k = 0; k < 3; ++k) {
        sdcaptions2[k]->setVisible(sd);
        labels2[k][1]->setVisible(sd);
    }
    for (QLabel* l : {ekcaption, eklabel, dkcaption, dklabel})
        l->setVisible(kwartiel);
    medcaption->setVisible(mediaan);
    medlabel->setVisible(mediaan);
    indelen();
    markeerresultaten();
}

void Tmuntenform::markeerresultaten()
{
    // Results of other settings stay, as the previous run's: captioned with
    // what they came from, their texts greyed.
    const bool vorig = model.vorigerun();
    Overzicht->setTitle(vorig ? QStringLiteral("Overzicht van de vorige run")
                              : QStringLiteral("Overzicht van de resultaten"));
    // Built from the values stored with the results, not from the controls, which may have changed
    // since. For example: "Twee munten, 200 worpen, kans op kop " followed by the probability of
    // that run.
    vorigerunlabel->setText(QString::fromStdString(std::string(model.muntenresultaat() == 1 ? "Een munt" : "Twee munten") +
                                                   ", " + std::to_string(model.nresultaat()) +
                                                   " worpen, kans op kop " + kanstekst(model.presultaat())));
    vorigerunlabel->setVisible(vorig);
    // Disabling a label does no more than grey its text; the numbers stay readable.
    for (QLabel* l : {gemlabel, sdlabel, minlabel, maxlabel, eklabel, medlabel, dklabel, Label10, Label11})
        l->setEnabled(!vorig);
    for (auto& rij : labels2)
        for (QLabel* l : rij)
            l->setEnabled(!vorig);
    // This method runs after many small changes, so the grids are redrawn only when the state
    // really flips. The new state is stored first, ready for the repaint that follows.
    if (vorigerun_ != vorig) {
        vorigerun_ = vorig;
        DrawGrid1->Invalidate();
        DrawGrid2->Invalidate();
    }
}

// Locks the controls that decide the experiment, together with the save button. The raster, the
// funnel and the choice between count and percentage are not in the list and stay usable during a
// run.
void Tmuntenform::zetinstellingenaan(bool aan)
{
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit1, Edit1, SpinButton3Up, SpinButton3Down, RadioButton1,
                                                      RadioButton2, SpeedButton6})
        w->setEnabled(aan);
}

void Tmuntenform::RadioButton1Click()
{
    // The number of coins may not change while throws are being made, as the results would then
    // mix two experiments.
    if (run.loper.bezig())
        return;
    // Switches the pages and the controls that go with one coin: box plot, funnel and raster.
    // Results are not erased here; markeerresultaten then shows whether they still fit the choice.
    const bool een = RadioButton1->isChecked();
    model.munten = een ? 1 : 2;
    Notebook1->setCurrentIndex(een ? 0 : 1);
    Notebook2->setCurrentIndex(een ? 0 : 1);
    boxplotbutton->setVisible(een);
    LMDRadioGroup1Box->setVisible(een);
    CheckBox1->setVisible(een);
    markeerresultaten();
}

void Tmuntenform::SpinEdit1Change()
{
    // The same guard as for the coins: a change of the number of throws during a run is ignored.
    if (run.loper.bezig())
        return;
    model.zetn(SpinEdit1->value());
    prepareform();
}

bool Tmuntenform::leeskans()
{
    return kanslezing_([this] {
        // A text that is no number, or no probability, leaves p as it was
        // and says so; the history is no longer shown either way.
        ext p = 0;
        const std::string tekst = Edit1->text().toStdString();
        // leeskansopkop refuses a text without saying why, so leesgetal is asked afterwards. "abc"
        // is no number and gets the message of leesgetal, or a fixed text if that is empty; "1.5"
        // is a number, so the message about 0 and 1 follows.
        if (!leeskansopkop(tekst, p)) {
            model.zetp(model.p);
            ext v = 0;
            std::string melding;
            if (!leesgetal(tekst, v, melding))
                TaalMessageDlg(melding.empty() ? "Vul de kans op kop in" : melding, "", mtWarning, mbOK);
            else
                TaalMessageDlg("De kans op kop ligt tussen 0 en 1", "", mtWarning, mbOK);
            return false;
        }
        // The pictures are made again only if zetp reports that this is needed.
        if (model.zetp(p))
            prepareform();
        // Also true when the probability stayed the same: the start of a run asks whether the
        // field is valid, not whether it changed.
        return true;
    });
}

void Tmuntenform::Edit1Change()
{
    // editingFinished also comes when the field loses the focus, so this can be called while a run
    // is going; the probability must not change then.
    if (run.loper.bezig())
        return;
    leeskans();
}

void Tmuntenform::SpinButton3UpClick()
{
    ext v = 0;
    // Steps from the text in the field, not from model.p, so a value typed but not yet applied
    // counts. A text that is no valid probability is left as it is.
    if (leeskansopkop(Edit1->text().toStdString(), v)) {
        Edit1->setText(QString::fromStdString(kanstekst(kansomhoog(v))));
        // Setting the text from code does not give editingFinished, so the new value is applied by
        // hand.
        Edit1Change();
    }
}

void Tmuntenform::SpinButton3DownClick()
{
    ext v = 0;
    // The mirror image of the up button: the same check, with kansomlaag for the step.
    if (leeskansopkop(Edit1->text().toStdString(), v)) {
        Edit1->setText(QString::fromStdString(kanstekst(kansomlaag(v))));
        Edit1Change();
    }
}

// ---- Files, chart windows, output, help ----

void Tmuntenform::SpeedButton6Click()
{
    // With 9 throws saving is refused, with 10 it goes on.
    if (model.aantal() < 10) {
        TaalMessageDlg("Te weinig waarnemingen, minimaal 10", "", mtWarning, mbOK);
        return;
    }
    bewaarresultaatbestand(this, "Munt", [this] { return model.maaksetup(); });
}

void Tmuntenform::SpeedButton3Click(int tag)
{
    // The setup is passed as a function that builds it from the model, and the second function
    // works on the setup it is given.
    toonresultaatvenster(this, model.aantal(), [this] { return model.maaksetup(); },
                         [this, tag](tsetup& d, tvenstervraag& vraag, const std::string& experimenten) {
                             // The first variable of the setup is the one charted. Its extremes
                             // are determined and its class division is tied to it before
                             // maakgrenzen makes the class bounds; keep this order, with opening
                             // the chart last.
                             tvariabele* kop = d.variabelen->Items(0);
                             d.bepaalextremen(*kop);
                             kop->indeling->variabele = kop;
                             kop->indeling->maakgrenzen();
                             verdwijneditor();
                             openstaafoffrequentie(vraag, *kop, tag == 0, muntstaafhelpcontext, experimenten);
                         });
}

void Tmuntenform::BitBtn4Click() { printclientplaatje(this, {ToolBar1}); }

void Tmuntenform::infobuttonClick() { toonhelpterug(muntenhelpcontext, GroupBox5); }

void startmunten(const tmodulestart& module) { startvenster<Tmuntenform>(module); }
