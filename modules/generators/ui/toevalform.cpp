// The random-number lab: its controls and pages, the settings to and from
// them, and the saved definitions. The run is in toevalformloper.cpp, the
// grid and the analysis buttons in toevalformraster.cpp.
#include "modules/generators/ui/toevalform.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <cmath>

#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "core/toeval.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "core/vars.h"
#include "formula/simulatie.h"
#include "modules/gedeeld/documentbytes.h"
#include "modules/gedeeld/loperontkoppeling.h"
#include "modules/gedeeld/stapwachtrij.h"
#include "modules/gedeeld/ui/modulevenster.h"
#include "modules/gedeeld/ui/bewaarvraag.h"
#include "modules/gedeeld/ui/rasterbouw.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/generators/toevalbestand.h"
#include "modules/generators/ui/geheelveld.h"
#include "modules/generators/ui/generatorbalk.h"
#include "output/ui/bestandskeuze.h"
#include "platform/drawgrid.h"
#include "platform/getalspinbox.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"
#include "shell/base/modulestart.h"

namespace {

// Gives the work queue that the constructor hands to loper, the object that drives a run step by
// step. It is a free function because the queue is needed in the initializer list, before the
// form's own body runs.
tloperrij toevalrij()
{
    return stapwachtrij(500, 10, ttoetsen::volledig);
}

// The class count of the histogram: below 2 it is automatic and the field
// shows empty. A typed real gives its rounded value, which the field then
// shows and says; a text that is no number of the range is refused with
// the field's message.
class tintervalspin : public tgeheelspinbox {
public:
    explicit tintervalspin(QWidget* ouder) : tgeheelspinbox(ouder) { zetneemtafgerond(true); }

    QValidator::State validate(QString& invoer, int& pos) const override
    {
        // An empty text must count as acceptable, because textFromValue itself produces one for
        // the automatic choice. If the base class judged it, the field could reject what it had
        // just shown.
        return invoer.trimmed().isEmpty() ? QValidator::Acceptable : tgeheelspinbox::validate(invoer, pos);
    }

protected:
    QString textFromValue(int waarde) const override
    {
        // With the range of 1 to 100 set in maaklinkerkant, only the value 1 shows as empty; 2 is
        // the first number that appears in the field.
        return waarde < 2 ? QString() : QString::number(waarde);
    }
    int valueFromText(const QString& tekst) const override
    {
        // The way back from textFromValue: an empty text gives minimum(), which is 1 here, so 1
        // becomes "" and then 1 again. This holds only while the minimum stays below 2.
        return tekst.trimmed().isEmpty() ? minimum() : tgeheelspinbox::valueFromText(tekst);
    }
};

// Makes one real-number field of the form. The limits, decimals and separator are in place before
// the value goes in last, so the start value meets a field that is fully set up. With cijfers 0
// the field takes whole numbers only.
TRVSpinEdit* tfreeel(QWidget* ouder, const char* naam, ext lo, ext hi, ext stap, int cijfers, ext waarde)
{
    auto* s = new TRVSpinEdit(ouder);
    s->setObjectName(QString::fromLatin1(naam));
    s->setMinValue(lo);
    s->setMaxValue(hi);
    s->setIncrement(stap);
    // The field is whole-numbered by default; with decimals it takes reals.
    s->setIntegerValue(cijfers == 0);
    s->setDigits(cijfers);
    s->setDecimalSeparator(systeemdecimaalteken);
    s->setValue(waarde);
    return s;
}

// Numbers such as a probability or a mean are kept as text in these fields and go as text into the
// settings, so what the user typed is preserved instead of a rounded value.
QLineEdit* tftekst(QWidget* ouder, const char* naam, const char* tekst)
{
    auto* e = new QLineEdit(QString::fromUtf8(tekst), ouder);
    e->setObjectName(QString::fromLatin1(naam));
    return e;
}

QString tfq(const std::string& s) { return QString::fromStdString(s); }

// Splits a memo into lines for the settings; tfzetregels does the reverse. Empty lines inside or
// at the end are kept: "a" followed by a line break gives "a" and an empty line.
tstrings tfregels(const QPlainTextEdit* m)
{
    tstrings uit;
    const QString t = m->toPlainText();
    // Splitting an empty text would give one empty line instead of none, so an empty memo is
    // caught first.
    if (t.isEmpty())
        return uit;
    for (const QString& r : t.split('\n'))
        uit.push_back(r.toStdString());
    return uit;
}

// Joins the lines with a line break between them, not after the last. A list of one empty line
// therefore gives an empty memo, which tfregels reads back as no lines.
void tfzetregels(QPlainTextEdit* m, const tstrings& regels)
{
    QStringList l;
    for (const std::string& r : regels)
        l << tfq(r);
    m->setPlainText(l.join('\n'));
}

// A page of the parameter notebook: a form of labelled controls.
QFormLayout* tfpagina(QStackedWidget* boek)
{
    // The stack takes ownership of the page when it is added. The page number is the order of the
    // calls, and callers reach the page itself through parentWidget() of the returned form.
    auto* p = new QWidget;
    auto* f = new QFormLayout(p);
    f->setContentsMargins(4, 6, 4, 0);
    boek->addWidget(p);
    return f;
}

} // namespace

// Builds the whole window in a fixed order: the lab, the controls, the hooks of the run, and then
// the signal connections. Connecting after building means that the start values of the controls do
// not set off the handlers in verbind. The profile settings and the first choice of model come
// last.
Ttoevalform::Ttoevalform(QWidget* ouder, std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : TshoweditForm(ouder),
      loper(toevalrij(), simtimer(std::move(timer)), simklok(klok))
{
    setObjectName(QStringLiteral("toevalform"));
    setWindowTitle(QStringLiteral("Simulaties"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    zaaitoeval();
    // Adds the simulation functions and keeps the current data set aside.
    lab = std::make_unique<ttoevallab>();

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    maakbovenbalk(hoofd);
    auto* midden = new QSplitter(Qt::Horizontal, this);
    midden->setChildrenCollapsible(false);
    hoofd->addWidget(midden, 1);
    // The controls scroll on a low screen, so the window fits 768 lines.
    auto* linksrol = new QScrollArea(midden);
    linksrol->setObjectName(QStringLiteral("linksrol"));
    linksrol->setWidgetResizable(true);
    linksrol->setFrameShape(QFrame::NoFrame);
    linksrol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    linksrol->setWidget(maaklinkerkant());
    // The horizontal scroll bar is off, so a column narrower than its contents would cut them off
    // with no way to reach them. The minimum is therefore the width of the contents plus that of
    // the vertical scroll bar.
    linksrol->setMinimumWidth(linksrol->widget()->minimumSizeHint().width()
                              + linksrol->verticalScrollBar()->sizeHint().width());
    // The 420 is the maximum width of the panel made in maaklinkerkant; change both together, or
    // the scroll area leaves an empty strip or cuts the panel off.
    linksrol->setMaximumWidth(420 + linksrol->verticalScrollBar()->sizeHint().width());
    midden->addWidget(linksrol);
    // panelen has to exist before maakpanelen, which uses it as the parent of the grid and the
    // picture.
    panelen = new QSplitter(Qt::Vertical, midden);
    panelen->setObjectName(QStringLiteral("panelen"));
    maakpanelen();
    midden->addWidget(panelen);
    // Pane 1 is the right-hand side. It alone gets a stretch factor, so extra width of the window
    // goes to the grid and the picture and not to the controls.
    midden->setStretchFactor(1, 1);

    // The run reaches the form only through these three hooks: prepare, take a step and finish.
    // They hold a bare pointer to the form, so the destructor detaches loper before the form is
    // gone.
    loper.voorbereiden = [this] { return voorbereiden(); };
    loper.volgendestap = [this](bool teken) { volgendestap(teken); };
    loper.afsluiten = [this] { afsluiten(); };
    balk->koppel(loper);
    verbind();
    geenstandaardknoppen(this);
    maakverdelingspaneel();
    verbindtekenen();
    // Hovering over the parameter pages shows the distribution picture.
    for (QWidget* w : std::initializer_list<QWidget*>{notebook1, RVSpinEditvan, modelgroep_, simgroep_,
                                                      titel->parentWidget(), Memo1})
        w->installEventFilter(this);

    // The first settings, before a definition may change them.
    const bool intervallen = !actiefprofiel || actiefprofiel->selbol_toeval_aantalintervallen;
    // Without an active profile the class count is shown; with one, its setting decides. The
    // normal approximation below follows the same rule, but CheckBox2 works the other way round
    // and stays hidden when there is no profile.
    Label16->setVisible(intervallen);
    SpinEdit1->setVisible(intervallen);
    // Off, the picture only shows over the "Van" of the uniform page.
    CheckBox2->setVisible(actiefprofiel && actiefprofiel->selbol_toeval_verdeling);
    const bool normaal = !actiefprofiel || actiefprofiel->selbol_toeval_normaal;
    CheckBox3->setVisible(normaal);
    // instellingen() reads the check box whether it shows or not. A hidden box that was ticked
    // would keep adding the approximation with no way for the user to turn it off.
    if (!normaal)
        CheckBox3->setChecked(false);
    {
        // The signal is held back so that the handler runs once, through the direct call below,
        // and not a second time through the change of index.
        const QSignalBlocker stil(ComboBox1);
        ComboBox1->setCurrentIndex(1);
    }
    ComboBox1Change();
    // Placeholder names until vulcombobox fills the list; index 3 selects "V1", the first ordinary
    // variable, and not one of the three statistics.
    ComboBox3->addItems({QStringLiteral("Som"), QStringLiteral("Gemiddelde"), QStringLiteral("Spreiding"),
                         QStringLiteral("V1")});
    ComboBox3->setCurrentIndex(3);
    toonsimvenster(this, 1280, 740);
}

// Cleans up for a form that is destroyed without closeEvent having run to its end. After a full
// close gesloten_ is set and the lab is already gone, so the reset below does nothing. A run is
// stopped and loper detached while the lab still exists.
Ttoevalform::~Ttoevalform()
{
    if (!gesloten_ && loper.bezig())
        loper.stopsimuleren();
    ontkoppelloper(loper);
    gridklaar = false;
    // Puts the data set current at the opening back and removes the
    // simulation functions.
    lab.reset();
}

// ---- Controls ----

void Ttoevalform::maakbovenbalk(QVBoxLayout* hoofd)
{
    // Also sets titel and balk, which the constructor uses later to couple the run and to install
    // the event filter, so this has to come before both.
    const tgeneratorbalk g = maakgeneratorbalk(this, "Panel1", "Random Generator", 2, "ToolBar1", 20);
    QWidget* b = g.paneel;
    QHBoxLayout* h = g.rij;
    titel = g.titel;
    balk = g.loper;
    h->addStretch(1);
    SpeedButton6 = simknop(b, h, "SpeedButton6", "Excel", QStyle::SP_FileDialogListView);
    BitBtn9 = simknop(b, h, "BitBtn9", "Openen simulatie bestand", QStyle::SP_DialogOpenButton);
    BitBtn10 = simknop(b, h, "BitBtn10", "Opslaan simualtie bestand", QStyle::SP_DialogSaveButton);
    BitBtn4 = simknop(b, h, "BitBtn4", "Uitvoer naar printer, bestand of klembord", QStyle::SP_FileDialogContentsView);
    // The helper returns three buttons in a fixed order, and std::tie puts them in the members in
    // that order: editor, help, close.
    std::tie(editorbutton, infobutton, okbtn) = generatorslotknoppen(b, h, "okbtn", "Sluiten");
    hoofd->addWidget(b);
}

QWidget* Ttoevalform::maaklinkerkant()
{
    // The form is the parent only at first: the constructor puts the returned panel in the scroll
    // area, which then owns it.
    auto* links = new QWidget(this);
    links->setObjectName(QStringLiteral("Panel2"));
    links->setMinimumWidth(330);
    links->setMaximumWidth(420);
    auto* v = new QVBoxLayout(links);
    v->setContentsMargins(4, 2, 4, 2);
    v->setSpacing(4);

    auto* model = new QGroupBox(QStringLiteral("Model"), links);
    auto* mv = new QVBoxLayout(model);
    mv->setContentsMargins(6, 2, 6, 4);
    ComboBox1 = new QComboBox(model);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The position in this list is the number of the model: soort() returns the index as it is,
    // and it is stored in the settings. Reordering the names changes the meaning of that number.
    for (const char* naam : toevalsoortnamen)
        ComboBox1->addItem(QString::fromUtf8(naam));
    mv->addWidget(ComboBox1);
    notebook1 = new QStackedWidget(model);
    notebook1->setObjectName(QStringLiteral("notebook1"));
    maakpaginas();
    mv->addWidget(notebook1);
    CheckBox2 = new QCheckBox(QStringLiteral("Toon Verdeling"), model);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    mv->addWidget(CheckBox2);
    modelgroep_ = model;
    simgroep_ = nullptr;
    v->addWidget(model);

    auto* sim = new QGroupBox(QStringLiteral("Simuleren"), links);
    simgroep_ = sim;
    auto* sv = new QGridLayout(sim);
    sv->setContentsMargins(6, 2, 6, 4);
    Label2 = new QLabel(QStringLiteral("Aantal getallen per trekking"), sim);
    Aantalkeertrekken = generatorgeheel(sim, "Aantalkeertrekken", 1, toevalmaxpertrekking, 1);
    sv->addWidget(Label2, 0, 0);
    sv->addWidget(Aantalkeertrekken, 0, 1);
    sv->addWidget(new QLabel(QStringLiteral("Aantal keer"), sim), 1, 0);
    // The upper limit of 1,000,000,000 still fits a 32-bit int, which is what the spin box holds.
    // The arrows step by 1000, since runs are usually counted in thousands of draws.
    LMDSpinEdit4 = generatorgeheel(sim, "LMDSpinEdit4", 0, 1000000000, 10000);
    LMDSpinEdit4->setSingleStep(1000);
    sv->addWidget(LMDSpinEdit4, 1, 1);
    Button3 = new QPushButton(QStringLiteral("1000 X"), sim);
    Button3->setObjectName(QStringLiteral("Button3"));
    // Hidden until prepareform decides, from the active profile, whether the button may show.
    Button3->setVisible(false);
    sv->addWidget(Button3, 2, 1);
    v->addWidget(sim);

    auto* form = new QGroupBox(QStringLiteral("Formules"), links);
    auto* fv = new QVBoxLayout(form);
    fv->setContentsMargins(6, 2, 6, 4);
    Memo1 = new QPlainTextEdit(form);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setMinimumHeight(70);
    fv->addWidget(Memo1, 1);
    auto* fk = new QHBoxLayout;
    BitBtn1 = simdrukknop(form, fk, "BitBtn1", "Voorbeelden");
    BitBtn2 = simdrukknop(form, fk, "BitBtn2", "Check formules");
    fk->addStretch(1);
    BitBtn6 = simknop(form, fk, "BitBtn6", "Nieuw tekst bestand", QStyle::SP_FileIcon);
    BitBtn14 = simknop(form, fk, "BitBtn14", "Print tekstbestand", QStyle::SP_FileDialogContentsView);
    fv->addLayout(fk);
    v->addWidget(form, 1);

    GroupBox1 = new QGroupBox(QStringLiteral("Beeld"), links);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* bv = new QGridLayout(GroupBox1);
    bv->setContentsMargins(6, 2, 6, 4);
    ComboBox3 = new QComboBox(GroupBox1);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    bv->addWidget(ComboBox3, 0, 0, 1, 3);
    CheckBox8 = new QCheckBox(QStringLiteral("Grafiek"), GroupBox1);
    CheckBox9 = new QCheckBox(QStringLiteral("Tabel"), GroupBox1);
    CheckBox8->setChecked(true);
    CheckBox9->setChecked(true);
    bv->addWidget(CheckBox8, 1, 0);
    bv->addWidget(CheckBox9, 1, 1);
    CheckBox5 = new QCheckBox(QStringLiteral("Som"), GroupBox1);
    CheckBox6 = new QCheckBox(QStringLiteral("Gemiddelde"), GroupBox1);
    CheckBox7 = new QCheckBox(QStringLiteral("Spreiding"), GroupBox1);
    // As a new definition has them.
    CheckBox5->setChecked(true);
    CheckBox6->setChecked(true);
    bv->addWidget(CheckBox5, 2, 0);
    bv->addWidget(CheckBox6, 2, 1);
    bv->addWidget(CheckBox7, 2, 2);
    CheckBox3 = new QCheckBox(QStringLiteral("Normale benadering"), GroupBox1);
    bv->addWidget(CheckBox3, 3, 0, 1, 2);
    Label16 = new QLabel(QStringLiteral("Intervallen"), GroupBox1);
    SpinEdit1 = new tintervalspin(GroupBox1);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // The range starts at 1 and not at 2, because 1 is the value that stands for automatic and
    // shows as an empty field.
    SpinEdit1->setRange(1, 100);
    SpinEdit1->setValue(1);
    bv->addWidget(Label16, 4, 0);
    bv->addWidget(SpinEdit1, 4, 1);
    // The object names are derived by comparing pointers, with 3 as the answer for whatever is
    // left over. A check box added to this list needs its own arm, or it ends up with the name
    // CheckBox3 as well.
    for (QCheckBox* c : {CheckBox8, CheckBox9, CheckBox5, CheckBox6, CheckBox7, CheckBox3})
        c->setObjectName(QStringLiteral("CheckBox%1").arg(c == CheckBox8   ? 8
                                                          : c == CheckBox9 ? 9
                                                          : c == CheckBox5 ? 5
                                                          : c == CheckBox6 ? 6
                                                          : c == CheckBox7 ? 7
                                                                           : 3));
    v->addWidget(GroupBox1);

    auto* ana = new QGroupBox(QStringLiteral("Analyse"), links);
    auto* av = new QGridLayout(ana);
    av->setContentsMargins(6, 2, 6, 4);
    // Captures only the group box, so each button made here is a child of the analysis group. The
    // text doubles as the tool tip.
    const auto knop = [ana](const char* naam, const char* tekst) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), ana);
        b->setObjectName(QString::fromLatin1(naam));
        b->setToolTip(QString::fromUtf8(tekst));
        return b;
    };
    SpeedButton3 = knop("SpeedButton3", "Histogram");
    SpeedButton7 = knop("SpeedButton7", "Frequentietabel");
    BitBtn15 = knop("BitBtn15", "Kentallen");
    BitBtn7 = knop("BitBtn7", "Dotplot");
    av->addWidget(SpeedButton3, 0, 0);
    av->addWidget(SpeedButton7, 0, 1);
    av->addWidget(BitBtn15, 1, 0);
    av->addWidget(BitBtn7, 1, 1);
    BitBtn5 = knop("BitBtn5", "> Data analyse");
    // There is no data set to pass on yet. openbestand turns the button off again when it drops
    // the current data set.
    BitBtn5->setEnabled(false);
    av->addWidget(BitBtn5, 2, 0);
    BitBtn3 = knop("BitBtn3", "Show All");
    BitBtn3->setVisible(false);
    BitBtn3->setEnabled(false);
    av->addWidget(BitBtn3, 2, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Schuiven"), ana);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    av->addWidget(CheckBox1, 3, 0);
    RVSpinEdit3 = tfreeel(ana, "RVSpinEdit3", -1e11L, 1e11L, 1, 3, 0);
    RVSpinEdit4 = tfreeel(ana, "RVSpinEdit4", -1e11L, 1e11L, 1, 3, 0);
    RVSpinEdit3->setToolTip(QStringLiteral("Linkerschuif"));
    RVSpinEdit4->setToolTip(QStringLiteral("Rechterschuif"));
    auto* schuif = new QHBoxLayout;
    schuif->addWidget(RVSpinEdit3);
    schuif->addWidget(RVSpinEdit4);
    av->addLayout(schuif, 3, 1);
    v->addWidget(ana);
    return links;
}

void Ttoevalform::maakpaginas()
{
    // The pages must be made in exactly this order, because ComboBox1Change picks them by number.
    // Model kinds 9 and 10 share page 9, so from kind 10 on the page number is one lower than the
    // kind: kind 12 uses page 11. A page added in the middle shifts all that follow it.
    QFormLayout* f = tfpagina(notebook1); // 0 uniform
    RVSpinEditvan = tfreeel(f->parentWidget(), "RVSpinEditvan", -1e11L, 1e11L, 1, 2, 0);
    RVSpinEdittot = tfreeel(f->parentWidget(), "RVSpinEdittot", -1e11L, 1e11L, 1, 2, 1);
    f->addRow(QStringLiteral("Van"), RVSpinEditvan);
    f->addRow(QStringLiteral("Tot"), RVSpinEdittot);

    f = tfpagina(notebook1); // 1 whole numbers with replacement
    vangeheel = generatorgeheel(f->parentWidget(), "vangeheel", -100000, 1000000, 1);
    totgeheel = generatorgeheel(f->parentWidget(), "totgeheel", -100000, 1000000, 6);
    f->addRow(QStringLiteral("Van"), vangeheel);
    f->addRow(QStringLiteral("Tot"), totgeheel);

    f = tfpagina(notebook1); // 2 without replacement
    minirandom = generatorgeheel(f->parentWidget(), "minirandom", -10000, 10000, 1);
    maxirandom = generatorgeheel(f->parentWidget(), "maxirandom", -10000, 10000, 10);
    f->addRow(QStringLiteral("Van"), minirandom);
    f->addRow(QStringLiteral("Tot"), maxirandom);

    f = tfpagina(notebook1); // 3 Bernoulli
    // The probability is a text field and not a spin box, so its contents reach the settings as
    // typed.
    Edit1 = tftekst(f->parentWidget(), "Edit1", "0.5");
    f->addRow(QStringLiteral("Kans op succes"), Edit1);

    f = tfpagina(notebook1); // 4 binomial
    binaantal = generatorgeheel(f->parentWidget(), "binaantal", 1, 1000, 10);
    Editkansp = tftekst(f->parentWidget(), "Editkansp", "0.5");
    f->addRow(QStringLiteral("Aantal n"), binaantal);
    f->addRow(QStringLiteral("Kans p"), Editkansp);

    f = tfpagina(notebook1); // 5 normal
    Edit4 = tftekst(f->parentWidget(), "Edit4", "0");
    Edit6 = tftekst(f->parentWidget(), "Edit6", "1");
    f->addRow(QStringLiteral("µ"), Edit4);
    f->addRow(QStringLiteral("s"), Edit6);

    f = tfpagina(notebook1); // 6 Poisson
    RVSpinEditpoisson = tfreeel(f->parentWidget(), "RVSpinEditpoisson", 0, 1000, 0.1L, 2, 1);
    f->addRow(QStringLiteral("Lambda"), RVSpinEditpoisson);

    f = tfpagina(notebook1); // 7 exponential
    RVSpinEditexp = tfreeel(f->parentWidget(), "RVSpinEditexp", 0, 1000, 0.1L, 2, 1);
    f->addRow(QStringLiteral("Gemiddelde"), RVSpinEditexp);

    f = tfpagina(notebook1); // 8 throw until a face has come up a number of times
    {
        // The first two fields give the range of the faces. The two sentences below them give the
        // face waited for and how often it has to come up, which instellingen() stores as
        // gooigetal and gooikeer.
        QWidget* p = f->parentWidget();
        LMDSpinEdit3 = generatorgeheel(p, "LMDSpinEdit3", -10000, 10000, 1);
        LMDSpinEdit5 = generatorgeheel(p, "LMDSpinEdit5", -10000, 10000, 6);
        keereen = generatorgeheel(p, "keereen", 1, 10000, 4);
        totdespinedit = generatorgeheel(p, "totdespinedit", 1, 1000, 1);
        f->addRow(QStringLiteral("Van"), LMDSpinEdit3);
        f->addRow(QStringLiteral("tot"), LMDSpinEdit5);
        // Read as one sentence: throw until the face ... has come ... times.
        auto* zin1 = new QHBoxLayout;
        zin1->setSpacing(10);
        zin1->addWidget(new QLabel(QStringLiteral("Gooien totdat het getal"), p));
        zin1->addWidget(keereen);
        zin1->addStretch(1);
        f->addRow(zin1);
        auto* zin2 = new QHBoxLayout;
        zin2->setSpacing(10);
        zin2->addWidget(totdespinedit);
        zin2->addWidget(new QLabel(QStringLiteral("keer is voorgekomen"), p));
        zin2->addStretch(1);
        f->addRow(zin2);
    }

    f = tfpagina(notebook1); // 9 the list kinds 9 and 10
    Memo2 = new QPlainTextEdit(f->parentWidget());
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setPlainText(QStringLiteral("87;84;85.2;76"));
    Memo2->setMaximumHeight(90);
    f->addRow(QStringLiteral("Lijst"), Memo2);

    f = tfpagina(notebook1); // 10 throw until a number of different faces
    {
        QWidget* p = f->parentWidget();
        // The same kind of range as on page 8, but with fields of its own, so the two models keep
        // separate values when the user switches between them.
        LMDSpinEdit2 = generatorgeheel(p, "LMDSpinEdit2", -10000, 10000, 1);
        LMDSpinEdit6 = generatorgeheel(p, "LMDSpinEdit6", -10000, 10000, 6);
        LMDSpinEdit7 = generatorgeheel(p, "LMDSpinEdit7", 1, 10000, 3);
        f->addRow(QStringLiteral("Van"), LMDSpinEdit2);
        f->addRow(QStringLiteral("Tot"), LMDSpinEdit6);
        auto* zin = new QHBoxLayout;
        zin->setSpacing(10);
        zin->addWidget(new QLabel(QStringLiteral("Totdat er "), p));
        zin->addWidget(LMDSpinEdit7);
        zin->addWidget(new QLabel(QStringLiteral("verschillende  zijn"), p));
        zin->addStretch(1);
        f->addRow(zin);
    }

    f = tfpagina(notebook1); // 11 wild shots
    {
        QWidget* p = f->parentWidget();
        Edit2 = tftekst(p, "Edit2", "0");
        Edit3 = tftekst(p, "Edit3", "1");
        Edit8 = tftekst(p, "Edit8", "2");
        Edit7 = tftekst(p, "Edit7", "1");
        // Edit9 is the probability that is stored as wildkans; Edit10 shows 1 minus that value.
        // The handlers in verbind keep the two together while the user types, and zetinstellingen
        // works Edit10 out again from Edit9.
        Edit9 = tftekst(p, "Edit9", "0.5");
        Edit10 = tftekst(p, "Edit10", "0.5");
        f->addRow(QStringLiteral("m1"), Edit2);
        f->addRow(QStringLiteral("s1"), Edit3);
        f->addRow(QStringLiteral("m2"), Edit8);
        f->addRow(QStringLiteral("s2"), Edit7);
        auto* kans = new QHBoxLayout;
        kans->addWidget(Edit9);
        kans->addWidget(Edit10);
        f->addRow(QStringLiteral("Kans"), kans);
    }

    f = tfpagina(notebook1); // 12 hypergeometric
    RVSpinEdit1 = tfreeel(f->parentWidget(), "RVSpinEdit1", 0, 1000, 1, 0, 30);
    RVSpinEdit2 = tfreeel(f->parentWidget(), "RVSpinEdit2", 0, 1000, 1, 0, 10);
    RVSpinEdit5 = tfreeel(f->parentWidget(), "RVSpinEdit5", 0, 1000, 1, 0, 15);
    for (TRVSpinEdit* s : {RVSpinEdit1, RVSpinEdit2, RVSpinEdit5})
        s->setIntegerValue(true);
    f->addRow(QStringLiteral("Omvang N"), RVSpinEdit1);
    f->addRow(QStringLiteral("Deelgroep"), RVSpinEdit2);
    f->addRow(QStringLiteral("Steekproef"), RVSpinEdit5);

    f = tfpagina(notebook1); // 13 triangle
    RVSpinEdit6 = tfreeel(f->parentWidget(), "RVSpinEdit6", 0, 10000000, 1, 3, 1);
    RVSpinEdit7 = tfreeel(f->parentWidget(), "RVSpinEdit7", 0, 10000000, 1, 3, 3);
    RVSpinEdit8 = tfreeel(f->parentWidget(), "RVSpinEdit8", 0, 10000000, 1, 3, 4);
    f->addRow(QStringLiteral("Minimum"), RVSpinEdit6);
    f->addRow(QStringLiteral("Meest waarschijnlijke"), RVSpinEdit7);
    f->addRow(QStringLiteral("Maximum"), RVSpinEdit8);
}

void Ttoevalform::maakpanelen()
{
    DrawGrid1 = maakraster(panelen, "DrawGrid1", 11, 200, 1, 1);
    DrawGrid1->setDefaultRowHeight(20);
    DrawGrid1->setDefaultColWidth(80);
    DrawGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QStringLiteral("Sorteren"));
    PaintBox1 = new tgrafiekvlak(panelen);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMinimumHeight(120);
    // Steps through the variables, kept at the picture's bottom right.
    UpDown1 = new QWidget(PaintBox1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    auto* ud = new QHBoxLayout(UpDown1);
    ud->setContentsMargins(0, 0, 0, 0);
    ud->setSpacing(0);
    for (int stap : {-1, 1}) {
        auto* pijl = new QToolButton(UpDown1);
        pijl->setArrowType(stap < 0 ? Qt::LeftArrow : Qt::RightArrow);
        pijl->setFixedSize(18, 18);
        ud->addWidget(pijl);
        // stap is captured by value: the loop variable is gone by the time the arrow is clicked.
        // The left arrow passes -1 and the right one 1.
        connect(pijl, &QToolButton::clicked, this, [this, stap] { UpDown1Click(stap); });
    }
    UpDown1->setFixedSize(36, 18);
    UpDown1->setVisible(false);
    panelen->addWidget(DrawGrid1);
    panelen->addWidget(PaintBox1);
    // Equal sizes make the splitter share its height evenly between the grid and the picture.
    panelen->setSizes({340, 340});
}

void Ttoevalform::verbind()
{
    // Connects the controls to their handlers. The signals differ on purpose: clicked and
    // textEdited come from the user only, while valueChanged and currentIndexChanged also come
    // when the code sets a value.
    connect(okbtn, &QToolButton::clicked, this, [this] { close(); });
    connect(infobutton, &QToolButton::clicked, this, [this] {
        toonhelp(toevalhelpcontext);
        DrawGrid1->setFocus();
    });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(BitBtn9, &QToolButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] { BitBtn10Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int) { ComboBox1Change(); });
    connect(Aantalkeertrekken, &QSpinBox::valueChanged, this, [this](int) { AantalkeertrekkenChange(); });
    // Keeps the count in the lab equal to the field, also during a run. The test is needed because
    // closeEvent drops the lab while the controls still exist.
    connect(LMDSpinEdit4, &QSpinBox::valueChanged, this, [this](int w) {
        if (lab)
            lab->aantalkeer = w;
    });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn14, &QToolButton::clicked, this, [this] { BitBtn14Click(); });
    // clicked does not come from setChecked, so putting a definition into the controls does not
    // set off this handler; setform calls toonpanelen itself for that case.
    for (QCheckBox* c : {CheckBox8, CheckBox9})
        connect(c, &QCheckBox::clicked, this, [this] { CheckBox9Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    for (QCheckBox* c : {CheckBox5, CheckBox6, CheckBox7})
        connect(c, &QCheckBox::clicked, this, [this] { CheckBox5Click(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(BitBtn15, &QPushButton::clicked, this, [this] { BitBtn15Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    // The two probabilities of the wild shots add up to 1.
    const auto complement = [this](QLineEdit* van, QLineEdit* naar) {
        // Stops the two fields from answering each other, and stays out of the way while
        // zetinstellingen fills them.
        if (wildbezig_ || bezigmetsetform_)
            return;
        ext p = 0;
        std::string m;
        // Halfway through typing, the text may not be a number yet. The other field then keeps its
        // last value.
        if (!leesgetal(van->text().toStdString(), p, m))
            return;
        wildbezig_ = true;
        // Typing 0.3 in one field puts 0.7 in the other. setText does not raise textEdited, so the
        // change does not come back to this handler.
        naar->setText(tfq(getalnaartekst(cijfers, 1 - p)));
        wildbezig_ = false;
        if (Panel9->isVisible())
            PaintBox8->update();
    };
    connect(Edit9, &QLineEdit::textEdited, this, [this, complement] { complement(Edit9, Edit10); });
    connect(Edit10, &QLineEdit::textEdited, this, [this, complement] { complement(Edit10, Edit9); });
    maakrooster();
}

// ---- Set-up ----

void Ttoevalform::prepareform()
{
    zeteditorknoppen(editorbutton);
    Button3->setVisible(!actiefprofiel || actiefprofiel->selbol_sampling1000);
    // Both lines are needed. valueChanged comes only when the value really changes, and the field
    // already starts at 10000, so setting it here may not reach the lab through the handler.
    LMDSpinEdit4->setValue(10000);
    lab->aantalkeer = 10000;
    setform();
    // Taken after setform, so the definition the window opens with counts as saved, and closing
    // without a change asks nothing.
    onthoudbewaard();
}

// An empty choice gives index -1, which becomes kind 0, so callers can use the result as a valid
// kind without a test of their own.
int32_t Ttoevalform::soort() const { return std::clamp(ComboBox1->currentIndex(), 0, toevalaantalsoorten - 1); }

void Ttoevalform::ComboBox1Change()
{
    const int32_t s = soort();
    // Kinds 9 and 10 share the list page. Kinds 0 to 9 use the page with their own number; kind 10
    // goes to page 9, kind 11 to page 10, and so on.
    notebook1->setCurrentIndex(s <= 9 ? s : s - 1);
    const bool pertrekking = toevalheeftpertrekking(s);
    Label2->setVisible(pertrekking);
    Aantalkeertrekken->setVisible(pertrekking);
    // Whether the statistics can show depends on the model too, so their boxes are judged again
    // after each change of kind.
    toonstatistiekvakjes();
}

void Ttoevalform::AantalkeertrekkenChange() { toonstatistiekvakjes(); }

void Ttoevalform::toonstatistiekvakjes()
{
    // Sum, mean and spread only say something about more than one number per draw: with 1 the
    // boxes are hidden, with 2 they can show. Only the visibility changes. The ticks stay and are
    // still read by instellingen().
    const bool meer = toevalheeftpertrekking(soort()) && Aantalkeertrekken->value() > 1;
    CheckBox5->setVisible(meer && (!actiefprofiel || actiefprofiel->selbol_toeval_som));
    CheckBox6->setVisible(meer && (!actiefprofiel || actiefprofiel->selbol_toeval_gemiddelde));
    CheckBox7->setVisible(meer && (!actiefprofiel || actiefprofiel->selbol_toeval_spreiding));
}

void Ttoevalform::toonpanelen()
{
    DrawGrid1->setVisible(CheckBox9->isChecked());
    PaintBox1->setVisible(CheckBox8->isChecked());
}

void Ttoevalform::vulcombobox()
{
    // The choice is remembered by name and not by position, because a new setup can put the same
    // variable in another place. It has to be read before the list is cleared.
    const QString gekozen = ComboBox3->currentText();
    // Clearing and refilling changes the current index several times; with the signals on,
    // listeners would see a list that is only half filled.
    const QSignalBlocker stil(ComboBox3);
    ComboBox3->clear();
    const ttoevallab::tgetoond g = lab->getoond();
    const tsetup* s = g.setup;
    if (!s) {
        // Before any check: the names a first run will have.
        if (toevalheeftpertrekking(soort()) && Aantalkeertrekken->value() > 1)
            ComboBox3->addItems({QStringLiteral("Som"), QStringLiteral("Gemiddelde"), QStringLiteral("Spreiding")});
        ComboBox3->addItem(QStringLiteral("V1"));
        // Selects the last entry, which is "V1" whether or not the three statistics stand in front
        // of it: index 3 with them, index 0 without.
        ComboBox3->setCurrentIndex(ComboBox3->count() - 1);
        return;
    }
    const tvarlist& lijst = *s->variabelen;
    // Each entry carries a bare pointer to its variable, which belongs to the setup. The list must
    // be filled again whenever the setup is replaced or dropped, or the pointers are left
    // dangling. A statistic that is null gets no entry.
    const auto voegtoe = [this](tvariabele* v) {
        if (v)
            ComboBox3->addItem(tfq(v->naam), QVariant::fromValue(static_cast<void*>(v)));
    };
    if (g.statvars > 0) {
        voegtoe(g.som);
        voegtoe(g.gemiddelde);
        voegtoe(g.spreiding);
    }
    // Starts past the first statvars variables, so the statistics added above do not appear twice.
    // With statvars 3 and five variables, the loop adds those at 3 and 4.
    for (int i = g.statvars; i < lijst.Count(); ++i)
        voegtoe(lijst[i]);
    const int i = ComboBox3->findText(gekozen);
    // If the name is gone, the first entry is chosen. On an empty list Qt leaves the index at -1.
    ComboBox3->setCurrentIndex(i >= 0 ? i : 0);
}

// ---- Settings ----

ttoevalinstellingen Ttoevalform::instellingen() const
{
    // Reads all the pages and not just the one that shows, so values entered for another model are
    // kept too. It is the single source for a definition, for a save and for the test on changes;
    // a new control has to be added here and in zetinstellingen.
    ttoevalinstellingen in;
    in.soort = soort();
    in.pertrekking = Aantalkeertrekken->value();
    in.aantalkeer = LMDSpinEdit4->value();
    in.uniformvan = RVSpinEditvan->Value();
    in.uniformtot = RVSpinEdittot->Value();
    in.geheelvan = vangeheel->value();
    in.geheeltot = totgeheel->value();
    in.zondervan = minirandom->value();
    in.zondertot = maxirandom->value();
    in.kanssucces = Edit1->text().toStdString();
    in.binaantal = binaantal->value();
    in.binkans = Editkansp->text().toStdString();
    in.normmu = Edit4->text().toStdString();
    in.normsigma = Edit6->text().toStdString();
    in.lambda = RVSpinEditpoisson->Value();
    in.expgemiddelde = RVSpinEditexp->Value();
    in.gooivan = LMDSpinEdit3->value();
    in.gooitot = LMDSpinEdit5->value();
    in.gooigetal = keereen->value();
    in.gooikeer = totdespinedit->value();
    in.lijst = tfregels(Memo2);
    in.uniekvan = LMDSpinEdit2->value();
    in.uniektot = LMDSpinEdit6->value();
    in.uniekaantal = LMDSpinEdit7->value();
    in.wildm1 = Edit2->text().toStdString();
    in.wilds1 = Edit3->text().toStdString();
    in.wildm2 = Edit8->text().toStdString();
    in.wilds2 = Edit7->text().toStdString();
    // Only the first probability is stored, since the second follows from it.
    in.wildkans = Edit9->text().toStdString();
    in.hyperpopulatie = RVSpinEdit1->Value();
    in.hyperdeelgroep = RVSpinEdit2->Value();
    in.hypersteekproef = RVSpinEdit5->Value();
    in.driehoekmin = RVSpinEdit6->Value();
    in.driehoektop = RVSpinEdit7->Value();
    in.driehoekmax = RVSpinEdit8->Value();
    in.formules = tfregels(Memo1);
    in.toonsom = CheckBox5->isChecked();
    in.toongemiddelde = CheckBox6->isChecked();
    in.toonspreiding = CheckBox7->isChecked();
    in.tabel = CheckBox9->isChecked();
    in.grafiek = CheckBox8->isChecked();
    in.intervallen = SpinEdit1->value();
    in.normalebenadering = CheckBox3->isChecked();
    // An empty list has index -1, which is stored as 0.
    in.getoondevariabele = std::max(0, ComboBox3->currentIndex());
    return in;
}

void Ttoevalform::zetinstellingen(const ttoevalinstellingen& in)
{
    // The reverse of instellingen(). While the flag is set, handlers that test it do nothing, so
    // they do not act on a form that is half old and half new. It must be cleared before
    // ComboBox1Change at the end brings the visible parts in line.
    bezigmetsetform_ = true;
    {
        // Held back so that the page does not switch before the fields are filled; the handler is
        // called once at the end instead.
        const QSignalBlocker a(ComboBox1);
        ComboBox1->setCurrentIndex(std::clamp(in.soort, 0, toevalaantalsoorten - 1));
    }
    Aantalkeertrekken->setValue(in.pertrekking);
    LMDSpinEdit4->setValue(in.aantalkeer);
    // Set directly as well, since the field raises no signal when its value stays the same.
    lab->aantalkeer = in.aantalkeer;
    RVSpinEditvan->setValue(in.uniformvan);
    RVSpinEdittot->setValue(in.uniformtot);
    vangeheel->setValue(in.geheelvan);
    totgeheel->setValue(in.geheeltot);
    minirandom->setValue(in.zondervan);
    maxirandom->setValue(in.zondertot);
    Edit1->setText(tfq(in.kanssucces));
    // The spin boxes cut a value to their own range: 5000 becomes 1000 here, and instellingen()
    // then gives 1000 back.
    binaantal->setValue(in.binaantal);
    Editkansp->setText(tfq(in.binkans));
    Edit4->setText(tfq(in.normmu));
    Edit6->setText(tfq(in.normsigma));
    RVSpinEditpoisson->setValue(in.lambda);
    RVSpinEditexp->setValue(in.expgemiddelde);
    LMDSpinEdit3->setValue(in.gooivan);
    LMDSpinEdit5->setValue(in.gooitot);
    keereen->setValue(in.gooigetal);
    totdespinedit->setValue(in.gooikeer);
    tfzetregels(Memo2, in.lijst);
    LMDSpinEdit2->setValue(in.uniekvan);
    LMDSpinEdit6->setValue(in.uniektot);
    LMDSpinEdit7->setValue(in.uniekaantal);
    Edit2->setText(tfq(in.wildm1));
    Edit3->setText(tfq(in.wilds1));
    Edit8->setText(tfq(in.wildm2));
    Edit7->setText(tfq(in.wilds2));
    Edit9->setText(tfq(in.wildkans));
    {
        ext p = 0;
        std::string m;
        // 0.25 in the settings puts 0.75 in Edit10. If the text is not a number, Edit10 is left as
        // it was.
        if (leesgetal(in.wildkans, p, m))
            Edit10->setText(tfq(getalnaartekst(cijfers, 1 - p)));
    }
    RVSpinEdit1->setValue(in.hyperpopulatie);
    RVSpinEdit2->setValue(in.hyperdeelgroep);
    RVSpinEdit5->setValue(in.hypersteekproef);
    RVSpinEdit6->setValue(in.driehoekmin);
    RVSpinEdit7->setValue(in.driehoektop);
    RVSpinEdit8->setValue(in.driehoekmax);
    tfzetregels(Memo1, in.formules);
    CheckBox5->setChecked(in.toonsom);
    CheckBox6->setChecked(in.toongemiddelde);
    CheckBox7->setChecked(in.toonspreiding);
    CheckBox9->setChecked(in.tabel);
    CheckBox8->setChecked(in.grafiek);
    // A stored 0 falls below the range and becomes 1, which still means automatic.
    SpinEdit1->setValue(in.intervallen);
    // isHidden() tells whether the box itself was hidden by the profile. isVisible() would also be
    // false while the window has not been shown yet, and the stored tick would then be lost in
    // prepareform.
    if (!CheckBox3->isHidden())
        CheckBox3->setChecked(in.normalebenadering);
    bezigmetsetform_ = false;
    ComboBox1Change();
}

// ---- Definitions ----

void Ttoevalform::setform()
{
    // Without a definition the controls stay as they are, and only the count is passed on to the
    // lab.
    if (!toevalsimulatie) {
        lab->aantalkeer = LMDSpinEdit4->value();
        return;
    }
    // The definition is applied to a copy of the current settings. If it is refused, the copy is
    // thrown away and the controls have not changed.
    ttoevalinstellingen in = instellingen();
    std::string melding;
    if (!toevalsetform(*toevalsimulatie, in, melding)) {
        TaalMessageDlg(melding, "", mtWarning, mbOK);
        return;
    }
    zetinstellingen(in);
    toonpanelen();
    // Comes after zetinstellingen, because without a setup the names depend on the chosen model
    // and the number per draw in the controls.
    vulcombobox();
}

void Ttoevalform::getform()
{
    // The definition is filled completely before it takes the place of the current one, so
    // toevalsimulatie does not point to a half-filled object.
    auto d = std::make_unique<tsimulatie>();
    toevalgetform(instellingen(), *d);
    toevalsimulatie = std::move(d);
}

void Ttoevalform::BitBtn9Click()
{
    // The question about unsaved changes comes before the file dialog; if the user backs out
    // there, nothing is opened.
    if (!magvervangen())
        return;
    topenvraag v;
    v.titel = QStringLiteral("Openen simulatie bestand");
    v.filters = {QStringLiteral("*.SIM (*.SIM *.sim)")};
    const QString naam = vraagopennaam(this, v);
    if (!naam.isEmpty())
        openbestand(naam.toStdString());
}

bool Ttoevalform::openbestand(const std::string& naam)
{
    // The reader says why a file cannot be read; the definition stays.
    std::unique_ptr<tsimulatie> d = tsimulatie::laad(naam);
    if (!d)
        return false;
    // A trial run on a copy: a definition that does not fit is refused before the run, the data
    // set or the current definition is touched. The result is not used further, as setform applies
    // the definition again below.
    ttoevalinstellingen in = instellingen();
    std::string melding;
    if (!toevalsetform(*d, in, melding)) {
        TaalMessageDlg(melding, "", mtWarning, mbOK);
        return false;
    }
    // The run has to stop before the setups it works with are dropped.
    if (loper.bezig())
        loper.stopsimuleren();
    toevalsimulatie = std::move(d);
    // There is no current data set until the next run.
    gridklaar = false;
    // These point into the data set, so they are cleared before the setups are released. gridklaar
    // is off during the whole switch and goes back on only when nothing refers to the old data any
    // more.
    sorteervariabele = gekozenvariabele = nullptr;
    huidigesetup = nullptr;
    lab->setup.reset();
    lab->nieuwesetup.reset();
    BitBtn5->setEnabled(false);
    gridklaar = true;
    // With the setup gone, vulcombobox falls back on the names a first run will have, so no
    // pointer to an old variable is left in the list.
    setform();
    // Back at the top: the rows of the last run are gone.
    DrawGrid1->setRowCount(200);
    DrawGrid1->setRow(1);
    DrawGrid1->setTopRow(1);
    DrawGrid1->Invalidate();
    PaintBox1->update();
    // Taken from the controls after they are filled, not from the file. A value that the fields
    // cut to their range therefore does not count as a change by the user.
    onthoudbewaard();
    return true;
}

bool Ttoevalform::BitBtn10Click()
{
    topslagvraag v;
    v.titel = QStringLiteral("Opslaan simulatie bestand");
    v.filters = {QStringLiteral("*.SIM (*.SIM *.sim)")};
    v.extensies = {QStringLiteral("SIM")};
    // "lab.sim" is written as typed; a name without one gets ".SIM".
    v.soorten = {QStringLiteral("SIM")};
    if (toevalsimulatie)
        v.naam = tfq(toevalsimulatie->bestandsnaam);
    const topslagkeuze k = vraagopslagnaam(this, v);
    // An empty path means the dialog was cancelled. Both that and a failed write give false, which
    // tells magvervangen that the definition was not saved.
    return !k.pad.isEmpty() && bewaarbestand(k.pad.toStdString());
}

bool Ttoevalform::bewaarbestand(const std::string& naam)
{
    // Builds the definition from the controls first, so the file holds what the window shows and
    // not what was last opened.
    getform();
    // A failed save says so itself.
    if (!toevalsimulatie->bewaar(naam))
        return false;
    // The name is set and the saved state renewed only after the write has succeeded. After a
    // failure the settings still differ from the last save, and closing still asks.
    toevalsimulatie->bestandsnaam = naam;
    onthoudbewaard();
    return true;
}

namespace {

// What a save of these settings would write.
std::string toevalform_bytes(const ttoevalinstellingen& in)
{
    // Writes the definition to memory in the same way as to a file. Comparing these bytes needs no
    // list of fields, but it works only as long as equal settings give equal bytes. The string is
    // used as a container of bytes, not as text.
    tsimulatie d;
    toevalgetform(in, d);
    MemoryStream s;
    d.schrijfstream(s);
    return std::string(s.bytes().begin(), s.bytes().end());
}

}  // namespace

// Call this only when the controls match what is on disk or what the form started with; it sets
// the mark that gigantic changes and small ones alike are measured against.
void Ttoevalform::onthoudbewaard() { bewaard_ = toevalform_bytes(instellingen()); }

// Compares contents and does not track edits: a setting that is changed and then put back counts
// as unchanged.
bool Ttoevalform::gewijzigd() const { return toevalform_bytes(instellingen()) != bewaard_; }

bool Ttoevalform::magvervangen()
{
    // Without a definition or a file name, an empty name goes to the question. The save button's
    // own handler is passed along, so saving from the question takes the same path as saving by
    // hand.
    const std::string naam = toevalsimulatie ? toevalsimulatie->bestandsnaam : std::string();
    return vraagbewarendocument(gewijzigd(), naam.empty() ? std::string() : getoondedocumentnaam(naam),
                                [this] { return BitBtn10Click(); });
}

void Ttoevalform::closeEvent(QCloseEvent* e)
{
    // The close box, "Verlaten" and Escape all come here or to done(): the
    // question is asked once per close.
    if (!gesloten_ && !gevraagd_ && !magvervangen()) {
        // The user chose to stay, so the window remains open and nothing has been released yet.
        e->ignore();
        return;
    }
    // The base class can pass through done() while it handles the close, and done() would ask
    // again. The flag marks the question as answered, only for the length of this call.
    gevraagd_ = true;
    TshoweditForm::closeEvent(e);
    gevraagd_ = false;
    // The base class may still refuse the close; the lab and the run then have to stay intact.
    // With gesloten_ already set, the clean-up below has been done before.
    if (!e->isAccepted() || gesloten_)
        return;
    if (loper.bezig())
        loper.stopsimuleren();
    // From here the order matters: the run and its timer stop first, then the grid is marked as
    // not ready and the variable pointers are cleared, and only then does the lab release the data
    // they point into. gesloten_ keeps the destructor from stopping the run again.
    loper.timer().zetaan(false);
    gridklaar = false;
    gesloten_ = true;
    sorteervariabele = gekozenvariabele = nullptr;
    lab.reset();
}

void Ttoevalform::done(int r)
{
    // Reached directly, as with Escape, neither flag is set and the question is asked here.
    // Returning without calling the base class keeps the dialog open.
    if (!gesloten_ && !gevraagd_ && !magvervangen())
        return;
    TshoweditForm::done(r);
}

void starttoeval(const tmodulestart& module) { startvenster<Ttoevalform>(module); }
