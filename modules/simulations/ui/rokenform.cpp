// The smoking window: its controls, the settings, the legend and the result
// file. The run and the pictures are in rokenformtekenen.cpp.
#include "modules/simulations/ui/rokenform.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/ui/grafiekvlak.h"
#include "core/setup.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/ui/getalspin.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/experimentloper.h"
#include "modules/simulations/ui/resultaatbestand.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/getalspinbox.h"
#include "shell/base/modulestart.h"

tloperrij rokenrij() { return muntenrij(); }

// The hooks tie the shared runner to this window: voorbereiden and afsluiten bracket a run,
// volgendestap does one step of the animation and volgendexperiment a whole experiment at once.
// They are set before the bar is coupled to the runner.
Tsigaretform::Tsigaretform(QWidget* ouder, std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : Tlopervenster(ouder, "sigaretform", "Simulaties", rokenrij(), std::move(timer), klok)
{
    maakschermen();
    verbind();
    // Unreadable fields refuse the start before bijstart has touched anything.
    loper.voorbereiden = [this] {
        if (!leesvelden(this))
            return false;
        bijstart();
        return true;
    };
    loper.afsluiten = [this] { bijstop(); };
    loper.volgendestap = [this](bool) { stap(); };
    // The experiment is complete once the model's counter has reached rookpersonen; a step that
    // goes past it ends it too.
    loper.animatieklaar = [this] { return model.teller() >= rookpersonen; };
    loper.volgendexperiment = [this] { toon(model.volgendexperiment()); };
    Loperbalk->koppel(loper);
    zetveldenvolledig(this);
    toonsimvenster(this, 1280, 740);
}


// Three columns: the settings in a panel 270 wide, then the results picture and the charts, which
// share the remaining width equally.
void Tsigaretform::maakschermen()
{
    const auto [kolom, balk] = maakkop("Roken");
    maakbewaarslot(balk, SpeedButton4, "SpeedButton4", BitBtn4, infobutton, BitBtn1);
    // Nothing has been run yet, so there is nothing to save. SpeedButton4Click asks the model
    // again before it saves.
    SpeedButton4->setEnabled(false);

    auto* midden = new QHBoxLayout;
    kolom->addLayout(midden, 1);
    QVBoxLayout* links = maaklinkspaneel(this, midden, 270);
    maakinstellingen(links);
    links->addStretch(1);

    LMDGroupBox1 = simvlakgroep(this, "Resultaten experiment", PaintBox1, "PaintBox1");
    midden->addWidget(LMDGroupBox1, 1);

    auto* rechts = new QVBoxLayout;
    midden->addLayout(rechts, 1);
    maakgrafiek(rechts);
}

void Tsigaretform::maakinstellingen(QBoxLayout* links)
{
    GroupBox1 = new QGroupBox(QStringLiteral("Instellingen"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFocusPolicy(Qt::StrongFocus);
    auto* g = new QGridLayout(GroupBox1);
    g->addWidget(new QLabel(QStringLiteral("Groep 1"), GroupBox1), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Groep 2"), GroupBox1), 0, 2);
    // Two groups of radio buttons, each in a widget of its own so that they
    // exclude only each other.
    auto geslacht = [&](int kolom, QRadioButton*& man, QRadioButton*& vrouw) {
        auto* vak = new QWidget(GroupBox1);
        auto* v = new QVBoxLayout(vak);
        v->setContentsMargins(0, 0, 0, 0);
        man = new QRadioButton(QStringLiteral("Man"), vak);
        vrouw = new QRadioButton(QStringLiteral("Vrouw"), vak);
        v->addWidget(man);
        v->addWidget(vrouw);
        // Spans rows 1 and 2, which leaves row 3 for the cigarette counts.
        g->addWidget(vak, 1, kolom, 2, 1);
    };
    geslacht(1, RadioButton1, RadioButton2);
    geslacht(2, RadioButton3, RadioButton4);
    // Both buttons of a pair are set from the same flag, so exactly one is on from the start.
    RadioButton1->setChecked(model.groepen[0].man);
    RadioButton2->setChecked(!model.groepen[0].man);
    RadioButton3->setChecked(model.groepen[1].man);
    RadioButton4->setChecked(!model.groepen[1].man);
    auto* sig = new QLabel(QStringLiteral("Aantal sigaretten\nper dag"), GroupBox1);
    g->addWidget(sig, 3, 0);
    auto spin = [&](int kolom, int32_t waarde) {
        auto* s = new tgetalspin(GroupBox1);
        // No negative counts: they would lower the hazard below nature's.
        s->setRange(0, 200);
        // The range has to come first: a spin box clips a value to its current range, and a new
        // one runs only to 99. The signals are connected later, in verbind, so this doesn't count
        // as a change by the user.
        s->setValue(waarde);
        g->addWidget(s, 3, kolom);
        return s;
    };
    LMDSpinEdit1 = spin(1, model.groepen[0].sigaretten);
    LMDSpinEdit1->setObjectName(QStringLiteral("LMDSpinEdit1"));
    LMDSpinEdit2 = spin(2, model.groepen[1].sigaretten);
    LMDSpinEdit2->setObjectName(QStringLiteral("LMDSpinEdit2"));
    links->addWidget(GroupBox1);
}

void Tsigaretform::maakgrafiek(QBoxLayout* rechts)
{
    LMDGroupBox2 = new QGroupBox(QStringLiteral("Overlevingsgrafieken"), this);
    auto* v = new QVBoxLayout(LMDGroupBox2);
    v->setContentsMargins(2, 2, 2, 2);
    PaintBox2 = new tgrafiekvlak(LMDGroupBox2);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    v->addWidget(PaintBox2, 1);
    // Two entries per row; a hidden entry leaves no gap, its row closes up.
    QHBoxLayout* rijen[2] = {new QHBoxLayout, new QHBoxLayout};
    // Entry k belongs to group k / 2, and an odd k is the entry that depends on the number of
    // cigarettes. So 0 and 1 are group 1 in the upper row, 2 and 3 group 2 in the lower.
    // prepareformgrafiek uses the same numbering, while the object names count from 1.
    for (int k = 0; k < 4; ++k) {
        legenda[k] = new QWidget(LMDGroupBox2);
        auto* h = new QHBoxLayout(legenda[k]);
        h->setContentsMargins(0, 0, 0, 0);
        Shape[k] = new QFrame(legenda[k]);
        Shape[k]->setObjectName(QStringLiteral("Shape%1").arg(k + 1));
        Shape[k]->setFixedSize(16, 16);
        Shape[k]->setFrameShape(QFrame::Box);
        // Without this the frame wouldn't paint the palette's window colour, and the legend would
        // show an empty box.
        Shape[k]->setAutoFillBackground(true);
        QPalette pal = Shape[k]->palette();
        pal.setColor(QPalette::Window, kleurvanbgr(rokenkleuren[k]));
        Shape[k]->setPalette(pal);
        h->addWidget(Shape[k]);
        LMDCheckBox[k] = new QCheckBox(legenda[k]);
        LMDCheckBox[k]->setObjectName(QStringLiteral("LMDCheckBox%1").arg(k + 1));
        LMDCheckBox[k]->setChecked(true);
        h->addWidget(LMDCheckBox[k]);
        rijen[k / 2]->addWidget(legenda[k]);
    }
    for (QHBoxLayout* rij : rijen) {
        // The stretch after the entries takes up the spare width and keeps them at the left.
        rij->addStretch(1);
        v->addLayout(rij);
    }
    rechts->addWidget(LMDGroupBox2, 1);

    GroupBox2 = new QGroupBox(QStringLiteral("Statistiek"), this);
    auto* s = new QVBoxLayout(GroupBox2);
    s->setContentsMargins(2, 2, 2, 2);
    PaintBox3 = new tgrafiekvlak(GroupBox2);
    PaintBox3->setObjectName(QStringLiteral("PaintBox3"));
    // Room for four lines of text with 8 pixels extra each: a font 16 high gives 4 * 24 = 96. The
    // height follows the font, so a larger one still fits.
    PaintBox3->setFixedHeight(4 * (QFontMetrics(font()).height() + 8));
    s->addWidget(PaintBox3);
    rechts->addWidget(GroupBox2);
}

void Tsigaretform::verbind()
{
    // clicked comes from the user alone and once per choice; toggled would also fire for the
    // button that goes off, and so redraw twice.
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        connect(r, &QRadioButton::clicked, this, [this] { instellingenGewijzigd(); });
    for (QSpinBox* s : {LMDSpinEdit1, LMDSpinEdit2})
        connect(s, &QSpinBox::valueChanged, this, [this](int) { instellingenGewijzigd(); });
    for (QCheckBox* c : LMDCheckBox)
        connect(c, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { close(); });
    // A picture whose box changed size is drawn anew; otherwise a repaint
    // only copies it, so it changes nothing of the run.
    beeldvlak(PaintBox1, stengelblad, [this] { tekenstengelblad(gesloten_); });
    beeldvlak(PaintBox2, grafiek, [this] { tekengrafiek(); });
    beeldvlak(PaintBox3, statistiek, [this] { tekenstatistiek(); });
}

// Brings the whole window in line with the model: first the legend, then the three pictures.
void Tsigaretform::prepareform()
{
    zeteditor();
    prepareformgrafiek();
    tekenstengelblad(gesloten_);
    tekengrafiek();
    tekenstatistiek();
}

// ---- Settings ----

void Tsigaretform::zetinstellingenaan(bool aan)
{
    // The list needs its type spelled out, because spin boxes and radio buttons have only QWidget
    // in common here.
    for (QWidget* w : std::initializer_list<QWidget*>{LMDSpinEdit1, LMDSpinEdit2, RadioButton1, RadioButton2,
                                                      RadioButton3, RadioButton4})
        w->setEnabled(aan);
}

// Takes the settings into the model and then refreshes what depends on them. The model goes first,
// since the legend and the chart are made from it.
void Tsigaretform::instellingenGewijzigd()
{
    // During a run the model keeps the settings the run began with.
    if (loper.bezig())
        return;
    // Reading the first button of each pair is enough, as the second is its opposite.
    model.groepen[0].man = RadioButton1->isChecked();
    model.groepen[1].man = RadioButton3->isChecked();
    model.zetsigaretten(0, LMDSpinEdit1->value());
    model.zetsigaretten(1, LMDSpinEdit2->value());
    prepareformgrafiek();
    tekengrafiek();
    markeerresultaten();
    tekenstatistiek();
}

// The ticks concern the survival chart alone; the results and the statistics don't change.
void Tsigaretform::CheckBox1Click() { tekengrafiek(); }

// Gives the four legend entries their text and hides those that add nothing. Entry 0 is always
// shown. Entries 1 and 3 need at least one cigarette a day in their group, and entry 2 appears
// only if the groups differ in sex, because otherwise it would repeat entry 0. Two groups of men
// with 0 and 20 cigarettes leave entries 0 and 3.
void Tsigaretform::prepareformgrafiek()
{
    const auto& g = model.groepen;
    const bool zicht[4] = {true, g[0].sigaretten >= 1, g[0].man != g[1].man, g[1].sigaretten > 0};
    for (int k = 0; k < 4; ++k) {
        const trookgroep& groep = g[k / 2];
        // Hidden entries get their text as well, so it is right when they come back.
        LMDCheckBox[k]->setText(QString::fromStdString(rooklegenda(groep.man, groep.sigaretten, k % 2 == 1)));
        legenda[k]->setVisible(zicht[k]);
    }
}

// ---- Files, output, help ----

void Tsigaretform::SpeedButton4Click()
{
    if (!model.kanbewaren())
        return;
    // The data set is built only after the user has agreed and chosen a file. The lambda is used
    // before this call returns, so its pointer to the window stays valid.
    vraagbewaarresultaat(this, "SMOKE", [this] { return model.maaksetup(); });
}

void Tsigaretform::BitBtn4Click() { printclientplaatje(this, {ToolBar1}); }

void Tsigaretform::infobuttonClick() { toonhelpterug(rokenhelpcontext, GroupBox1); }

void startroken(const tmodulestart& module) { startvenster<Tsigaretform>(module); }
