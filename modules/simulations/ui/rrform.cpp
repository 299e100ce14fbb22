// The randomized-response window: its controls, the settings check, the
// result file and the cross table. The run, the picture and the grids are
// in rrformtekenen.cpp.
#include "modules/simulations/ui/rrform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/ui/grafiekvlak.h"
#include "core/setup.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "formula/ui/numberedit.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/ui/getalspin.h"
#include "modules/gedeeld/ui/rasterbouw.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/experimentloper.h"
#include "modules/simulations/ui/resultaatbestand.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/drawgrid.h"
#include "platform/getalspinbox.h"
#include "platform/taal.h"
#include "shell/base/modulestart.h"
#include "shell/base/overdracht.h"

// Takes over the row of muntenrij unchanged, so a change there also changes the running of this
// window.
tloperrij rrrij() { return muntenrij(); }

// Puts the expected numbers, not the counts of a run, into a two-way table. They depend only on
// the settings, so the table can be made before anything has been simulated.
ttweewegtabel rrkruistabel(const trrinstellingen& s)
{
    const trrverwacht v = rrverwacht(s);
    ttweewegtabel t;
    t.rijvariabele = "type vraag";
    t.kolomvariabele = "Ja of nee";
    t.rijnamen = {"Echte vraag", "Altern. vraag"};
    t.kolomnamen = {"Ja", "Nee"};
    // The outer lists are the rows and the inner ones the columns, in the same order as the names
    // above: question type first, then yes or no.
    t.aantallen = {{v.cel[0][0], v.cel[0][1]}, {v.cel[1][0], v.cel[1][1]}};
    return t;
}

// The controls are built and filled before verbind connects them, so setting their first values
// calls no handler. That is why the settings are read once explicitly further on.
Trrform::Trrform(QWidget* ouder, std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : Tlopervenster(ouder, "rrform", "Simulaties", rrrij(), std::move(timer), klok)
{
    maakschermen();
    verbind();
    loper.voorbereiden = [this] { return bijstart(); };
    loper.afsluiten = [this] { bijstop(); };
    loper.volgendestap = [this](bool) { stap(); };
    // The model decides when an experiment has been fully shown; its next experiment is then made
    // and handed straight to toon.
    loper.animatieklaar = [this] { return model.experimentklaar(); };
    loper.volgendexperiment = [this] { toon(model.volgendexperiment()); };
    Loperbalk->koppel(loper);
    zetveldenvolledig(this);
    goedeparameters();
    toonsimvenster(this, 1280, 740);
}


void Trrform::maakschermen()
{
    const auto [kolom, balk] = maakkop("Randomized Response");
    maakbewaarslot(balk, SpeedButton4, "SpeedButton4", BitBtn4, infobutton, BitBtn1);
    // There is no result to save yet when the window opens.
    SpeedButton4->setEnabled(false);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFocusPolicy(Qt::StrongFocus);
    auto* midden = new QHBoxLayout(Panel1);
    midden->setContentsMargins(0, 0, 0, 0);
    kolom->addWidget(Panel1, 1);
    QVBoxLayout* links = maaklinkspaneel(Panel1, midden, 330);
    maakinstellingen(links);

    GroupBox1 = simvlakgroep(Panel1, "Experiment", PaintBox1, "PaintBox1");
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFocusPolicy(Qt::StrongFocus);
    midden->addWidget(GroupBox1, 1);

    DrawGrid1 = maakraster(Panel1, "DrawGrid1", 9, rrgridrijen, 1, 1);
    DrawGrid1->setDefaultRowHeight(20);
    DrawGrid1->setRowHeights(0, 38);
    const QFontMetrics fm(DrawGrid1->font());
    QFont vet = DrawGrid1->font();
    vet.setBold(true);
    const QFontMetrics fmvet(vet);
    // Column widths are measured in the grid's own font, so the captions keep fitting when the
    // font differs.
    DrawGrid1->setColWidths(0, fm.horizontalAdvance(QStringLiteral("0000")) + 10);
    int breedte = DrawGrid1->ColWidths(0);
    for (int k = 1; k < 9; ++k) {
        // Columns 1 to 6 are sized for a word in the normal font, and the last two for a longer
        // word in bold, which runs wider.
        const int b = k < 7 ? fm.horizontalAdvance(QStringLiteral("altern.")) + 12
                            : fmvet.horizontalAdvance(QStringLiteral("Afwijking")) + 12;
        DrawGrid1->setColWidths(k, b);
        // The extra pixel is the grid line between two columns; leaving it out would make the
        // total 8 pixels too small.
        breedte += b + 1;
    }
    DrawGrid1->setFixedWidth(breedte + 24);
    midden->addWidget(DrawGrid1);
}

// Fills the left panel with three groups: the settings, the expected numbers and the totals over
// all experiments. The two small helpers each add one row with its caption and return the control,
// so that the caller can keep it in a member.
void Trrform::maakinstellingen(QBoxLayout* links)
{
    GroupBox2 = new QGroupBox(QStringLiteral("Instellingen"), Panel1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g = new QGridLayout(GroupBox2);
    g->addWidget(new QLabel(QStringLiteral("Aantal ondervraagden"), GroupBox2), 0, 0);
    SpinEdit1 = new tgetalspin(GroupBox2);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // The range goes first, because a fresh spin box would cut the model's number of respondents
    // back to 99.
    SpinEdit1->setRange(1, 100000);
    SpinEdit1->setValue(model.instellingen.N);
    g->addWidget(SpinEdit1, 0, 1);
    const auto kans = [&](int rij, const char* tekst, const char* naam, const char* waarde) {
        g->addWidget(new QLabel(QString::fromUtf8(tekst), GroupBox2), rij, 0);
        auto* e = new tnumberedit(GroupBox2);
        e->setObjectName(QString::fromLatin1(naam));
        e->kans = true;
        e->settospin(true);
        e->zettekst(waarde);
        g->addWidget(e, rij, 1);
        return e;
    };
    tnumberedit1 = kans(1, "Kans echt Ja", "tnumberedit1", "0.5");
    tnumberedit1->Increment = 0.1L;
    // The order on screen differs from the numbering of the members: the third edit is in row 2
    // and the second in row 3. goedeparameters reads them by member, so moving a row does not
    // change their meaning.
    tnumberedit3 = kans(2, "Kans op alternatieve vraag", "tnumberedit3", "0.3");
    tnumberedit2 = kans(3, "Kans alternatief Ja", "tnumberedit2", "0.6");
    links->addWidget(GroupBox2);

    auto* verwacht = new QGroupBox(QStringLiteral("Verwacht"), Panel1);
    auto* v = new QVBoxLayout(verwacht);
    DrawGrid2 = maakraster(verwacht, "DrawGrid2", 4, 4, 1, 1);
    DrawGrid2->setDefaultRowHeight(22);
    const QFontMetrics fm(DrawGrid2->font());
    DrawGrid2->setColWidths(0, fm.horizontalAdvance(QStringLiteral("Altern. vraag")) + 14);
    for (int k = 1; k < 4; ++k)
        DrawGrid2->setColWidths(k, fm.horizontalAdvance(QStringLiteral("00000.0")) + 14);
    // Four rows of 22 pixels with one line each, plus 4 for the edge, make 4 * 23 + 4 = 96.
    DrawGrid2->setFixedHeight(4 * 23 + 4);
    v->addWidget(DrawGrid2);
    Button1 = new QPushButton(QStringLiteral("Tabel en boom"), verwacht);
    Button1->setObjectName(QStringLiteral("Button1"));
    v->addWidget(Button1, 0, Qt::AlignLeft);
    links->addWidget(verwacht);

    auto* alle = new QGroupBox(QStringLiteral("Alle experimenten"), Panel1);
    auto* a = new QGridLayout(alle);
    const auto waarde = [&](int rij, const char* tekst) {
        a->addWidget(new QLabel(QString::fromUtf8(tekst), alle), rij, 0);
        // Dots hold the place until there is a figure to show.
        auto* l = new QLabel(QStringLiteral("........"), alle);
        l->setMinimumWidth(80);
        a->addWidget(l, rij, 1);
        return l;
    };
    gemlabel = waarde(0, "Gemiddelde");
    sdlabel = waarde(1, "Stand.Afw.");
    minlabel = waarde(2, "Minimum");
    maxlabel = waarde(3, "Maximum");
    // The empty third column takes up the spare width, which keeps the figures next to their
    // captions.
    a->setColumnStretch(2, 1);
    links->addWidget(alle);
    links->addStretch(1);
}

void Trrform::verbind()
{
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int) { goedeparameters(); });
    // All edits lead to the same method, which reads every setting again; which one was changed
    // makes no difference.
    for (tnumberedit* e : {tnumberedit1, tnumberedit2, tnumberedit3})
        e->OnChange = [this] { goedeparameters(); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { close(); });
    verbindgrids();
    beeldvlak(PaintBox1, plaatje, [this] { prepareform(); });
}

// ---- Settings ----

void Trrform::goedeparameters()
{
    trrinstellingen& s = model.instellingen;
    // The settings are copied without being judged. A bad value can therefore stand in the model
    // for a while, and Button1Click checks it before using it.
    s.N = SpinEdit1->value();
    // A text that is no number makes the probability bad.
    const auto lees = [](const tnumberedit* e) { return e->correct ? e->value : 1e100L; };
    // The model's letters do not follow the numbers of the edits: q comes from the third and a
    // from the second. Swapping them would exchange the chance of getting the alternative question
    // with the chance of a yes to it.
    s.p = lees(tnumberedit1);
    s.q = lees(tnumberedit3);
    s.a = lees(tnumberedit2);
    // The expected numbers are derived from these settings, so their grid has to be drawn again
    // after each change.
    DrawGrid2->Invalidate();
}

void Trrform::zetinstellingenaan(bool aan)
{
    // The element type is written out because the list mixes a spin box with number edits, from
    // which the compiler could not choose a common type.
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit1, tnumberedit1, tnumberedit2, tnumberedit3})
        w->setEnabled(aan);
}

// ---- Files, cross table, output, help ----

void Trrform::SpeedButton4Click()
{
    // Without a result that can be saved the click does nothing, and no file is asked for.
    if (!model.kanbewaren())
        return;
    // The contents are passed as a function, so they are put together only when the saving code
    // calls for them.
    vraagbewaarresultaat(this, "RR", [this] { return model.maaksetup(); });
}

void Trrform::Button1Click()
{
    // Reads the controls once more, so that the check and the table below use what is in them now.
    goedeparameters();
    // An empty text means that the settings can be used; otherwise the text is itself the warning,
    // and no analysis is opened.
    const std::string fout = rrcontrole(model.instellingen);
    if (!fout.empty()) {
        TaalMessageDlg(fout, "", mtWarning, mbOK);
        return;
    }
    toverdracht w;
    w.ouder = this;
    w.tabel = rrkruistabel(model.instellingen);
    // Real or alternative question, yes or no: the categories are the technique's own.
    w.getallen["vastecategorien"] = 1;
    openoverdracht(overdracht::kruistabelboom, w, "Kruistabel analyse");
    Panel1->setFocus();
}

void Trrform::BitBtn4Click() { printclientplaatje(this, {ToolBar1}); }

void Trrform::infobuttonClick() { toonhelpterug(rrhelpcontext, GroupBox1); }

void startrr(const tmodulestart& module) { startvenster<Trrform>(module); }
