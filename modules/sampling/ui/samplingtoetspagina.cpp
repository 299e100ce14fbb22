// The sampling-distribution window's test page, its formula displays, the
// show/hide buttons of the three pictures, and opening, saving and the
// window's picture.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>

#include "charts/ui/grafiekvlak.h"
#include "core/numbertext.h"
#include "modules/sampling/distsampling.h"
#include "modules/sampling/samplingtoets.h"
#include "modules/sampling/ui/samplingbediening.h"
#include "modules/sampling/ui/samplingform.h"
#include "output/ui/plaatjes.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"

namespace {

constexpr int32_t stpmaxstippen = 500;  // beyond this the test picture is a histogram

// Whole number in a spin edit, as samplinggeheel gives it; this file reads the sample size from
// RVSpinEdit5 through it.
int32_t stpafgerond(const TRVSpinEdit* e) { return samplinggeheel(e); }

// A value that bruikbaar refuses becomes an empty text, so its label goes blank instead of showing
// a number that means nothing.
QString stpgetal(ext x) { return bruikbaar(x) ? QString::fromStdString(vastetekst(2, x, 2)) : QString(); }

} // namespace

// Wires the controls of the test page. The combo boxes and CheckBox6 test wijzigingactief_ here,
// while the spin edits leave that test to toetswaardegewijzigd. While the flag is off, values set
// by code reach neither the document nor the picture by this way.
void TsamplingForm::verbindtoetspagina()
{
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] {
        if (wijzigingactief_)
            ComboBox3Change();
    });
    // The test list of the yes/no population goes to ComboBox2Change, the handler Button2Click
    // also uses, and not to ComboBox3Change.
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, [this] {
        if (wijzigingactief_)
            ComboBox2Change();
    });
    for (TRVSpinEdit* e : {RVSpinEdit2, RVSpinEdit3})
        connect(e, &TRVSpinEdit::valueChanged, this, [this] { RVSpinEdit2Change(); });
    connect(RVSpinEdit4, &TRVSpinEdit::valueChanged, this, [this] { RVSpinEdit4Change(); });
    connect(RVSpinEdit6, &TRVSpinEdit::valueChanged, this, [this] { RVSpinEdit6Change(); });
    connect(RVSpinEdit1, &TRVSpinEdit::valueChanged, this, [this] { RVSpinEdit1Change(); });
    connect(CheckBox6, &QCheckBox::toggled, this, [this] {
        if (!wijzigingactief_)
            return;
        doc().intervalschuiven2 = CheckBox6->isChecked();
        tekenentest();
    });
    // Each display is drawn on the one formula bitmap and copied; the
    // hypothesis edits follow the end of its text.
    for (tgrafiekvlak* vlak : {PaintBox10, PaintBox6, PaintBox7, PaintBox8})
        vlak->OnPaint = [this, vlak](QPainter& p) {
            // huidigeformule chooses by the current page and not by `vlak`, so a box that is not
            // the current page must not draw: it would show another test's formula.
            if (Notebook3->currentWidget() != vlak)
                return;
            const tformule f = huidigeformule();
            tekenformule(bitmap4_, vlak->width(), vlak->height(), f);
            p.drawImage(0, 0, bitmap4_.Image());
            const QList<TRVSpinEdit*> edits = vlak->findChildren<TRVSpinEdit*>(Qt::FindDirectChildrenOnly);
            // The i-th edit goes to the i-th place, so the order of the box's child edits must
            // match the order in f.edits. The loop stops at the shorter of the two lists, and an
            // edit already in place is not moved, which keeps a repaint from causing needless
            // moves.
            for (qsizetype i = 0; i < edits.size() && i < static_cast<qsizetype>(f.edits.size()); ++i)
                if (edits[i]->pos() != f.edits[static_cast<size_t>(i)])
                    edits[i]->move(f.edits[static_cast<size_t>(i)]);
        };
    PaintBox11->OnPaint = [this](QPainter& p) {
        // A change of the box's size is noticed here, at the next paint, by comparing it with the
        // bitmap. A change of content is not, so whoever changes the data has to call tekenentest.
        if (bitmap5_.Width() != PaintBox11->width() || bitmap5_.Height() != PaintBox11->height())
            tekenentest();
        p.drawImage(0, 0, bitmap5_.Image());
        // The falling dot is drawn over the copied picture and not into bitmap5_, so the next
        // paint wipes it without composing the picture again. A negative valx3_ means there is no
        // dot.
        if (valx3_ >= 0 && optoetspagina()) {
            TCanvas c(p);
            tekenvallendestip(c, valx3_, valy3_, clBlue);
        }
    };
    // One routine handles the whole drag; its second argument tells press (0), move (1) and
    // release (2) apart.
    PaintBox11->OnMouseDown = [this](QMouseEvent* e) { sleepschuif(e, 0, true); };
    PaintBox11->OnMouseMove = [this](QMouseEvent* e) { sleepschuif(e, 1, true); };
    PaintBox11->OnMouseUp = [this](QMouseEvent* e) { sleepschuif(e, 2, true); };
}

// ---- The test page ----

bool TsamplingForm::optoetspagina() const { return Notebook2->currentIndex() == 1; }

// Without a sample the answer is also true: volgnummer 0 gives a histogram, 1 to 500 give dots,
// and from 501 on it is a histogram again.
bool TsamplingForm::toetshistogram() const { return run.volgnummer == 0 || run.volgnummer > stpmaxstippen; }

// With verdelingsvlak this lets shared code work on the picture of the page in view. Both ask
// optoetspagina, so layout and box belong together as long as the page does not change between the
// two calls.
tsamplingindeling& TsamplingForm::verdelingsind() { return optoetspagina() ? indtoets_ : indverd_; }

tgrafiekvlak* TsamplingForm::verdelingsvlak() { return optoetspagina() ? PaintBox11 : PaintBox3; }

void TsamplingForm::Button1Click()
{
    sleep_ = nullptr;
    // The page must change before toetspaginaopzetten runs: grenzenbepalen asks optoetspagina and
    // would otherwise return without keying the samples for the test.
    Notebook2->setCurrentIndex(1);
    doc().paginatoets = true;
    toetspaginaopzetten();
}

void TsamplingForm::Button2Click()
{
    Notebook2->setCurrentIndex(0);
    doc().paginatoets = false;
    sleep_ = nullptr;
    // The samples get their statistic back as key.
    ComboBox2Change();
}

// Builds the page from the current choices, and the order matters. The test's parameters go into
// the run before it recalculates, the bounds and keys follow from that, and the picture and the
// figures come last because they show the result.
void TsamplingForm::toetspaginaopzetten()
{
    zettoetstitel();
    paginabepalen();
    schuivenbepalen();
    verdelingaanpassen();
    zettoetsparameters();
    run.herbereken();
    grenzenbepalen();
    tekenentest();
    tekenlabelstest(true);
    Notebook3->currentWidget()->update();
}

// A shorter round than toetspaginaopzetten: another test changes no parameter values, so these are
// not copied again. The sliders, the formula page and the distribution follow the new choice, and
// grenzenbepalen keys the samples for it before anything is drawn.
void TsamplingForm::ComboBox3Change()
{
    doc().toets = ComboBox3->currentIndex();
    schuivenbepalen();
    paginabepalen();
    zettoetstitel();
    verdelingaanpassen();
    grenzenbepalen();
    tekenentest();
    tekenlabelstest(true);
}

void TsamplingForm::zettoetstitel()
{
    // The yes/no population has its own list of tests.
    const QComboBox* lijst = ComboBox1->currentIndex() == vormproporties ? ComboBox4 : ComboBox3;
    LMDGroupBox9->setTitle(QStringLiteral("Kentallen %1").arg(lijst->currentText().toLower()));
}

// Formula pages 0 to 2 follow the index of ComboBox3, and page 3 belongs to the yes/no population.
// With another choice than the first in ComboBox4 the page stays as it was.
void TsamplingForm::paginabepalen()
{
    if (ComboBox1->currentIndex() == vormproporties) {
        if (ComboBox4->currentIndex() == 0)
            Notebook3->setCurrentIndex(3);
    } else {
        Notebook3->setCurrentIndex(ComboBox3->currentIndex());
    }
}

void TsamplingForm::verdelingaanpassen()
{
    const bool janee = ComboBox1->currentIndex() == vormproporties;
    // This choice gets no theoretical distribution here: toetsverdeling_ keeps its former value.
    if (janee && ComboBox4->currentIndex() != 0)
        return;
    toetsverdeling_ = toetsverdelingvan(ComboBox3->currentIndex(), janee, stpafgerond(RVSpinEdit5));
}

// Puts both sliders at the standard values for the test, the population and the sample size, so a
// place the user dragged them to is lost when the test changes.
void TsamplingForm::schuivenbepalen()
{
    standaardschuiven(ComboBox3->currentIndex(), ComboBox1->currentIndex() == vormproporties,
                      stpafgerond(RVSpinEdit5), schuif1_.waarde, schuif2_.waarde);
    schuif1_.schuifgeplaatst = schuif2_.schuifgeplaatst = true;
}

void TsamplingForm::verwachtbereikbepalen()
{
    tverwachtvraag v;
    v.toetspagina = optoetspagina();
    v.janee = ComboBox1->currentIndex() == vormproporties;
    v.toets = ComboBox3->currentIndex();
    v.n = stpafgerond(RVSpinEdit5);
    // The track bar counts whole percents, so 35 becomes 0.35. The divisor must stay a
    // floating-point number, as 35 / 100 in integers would give 0.
    v.p = TrackBar1->value() / 100.0L;
    v.proportie = ComboBox5->currentIndex() == 0;
    verwachtbereik(v, ondergrens_, bovengrens_);
}

// The expected range is set for both pages, but the samples are keyed only on the test page. The
// choice goes into run.keuze before toetsherkey, so that the run holds the test now selected.
void TsamplingForm::grenzenbepalen()
{
    verwachtbereikbepalen();
    if (!optoetspagina())
        return;
    run.keuze.vorm = ComboBox1->currentIndex();
    run.keuze.toets = ComboBox3->currentIndex();
    run.toetsherkey(ondergrens_, bovengrens_);
}

// Reads the document and not the edits, so a changed edit has to be stored in the document first,
// as toetswaardegewijzigd does.
void TsamplingForm::zettoetsparameters()
{
    const tdistsampling& d = doc();
    run.toets.mu0z = d.mu0ztoets;
    run.toets.sigmaz = d.sigmaztoets;
    run.toets.mu0t = d.mu0ttoets;
    run.toets.sigma0chi = d.sigma0chi;
    run.toets.p0 = d.p0bintoets;
}

// Follows a changed test value. On the test page the samples are keyed again, with true as the
// extra argument that grenzenbepalen leaves out; on the other page the run recalculates instead.
// Parameters and range are set before either of them.
void TsamplingForm::verschuiftest()
{
    zettoetsparameters();
    verwachtbereikbepalen();
    if (optoetspagina()) {
        run.keuze.vorm = ComboBox1->currentIndex();
        run.keuze.toets = ComboBox3->currentIndex();
        run.toetsherkey(ondergrens_, bovengrens_, true);
    } else {
        run.herbereken();
    }
    tekenentest();
}

void TsamplingForm::tekenentest()
{
    // With no samples in store the range may not have been set for the present choices, so it is
    // worked out before the picture needs it.
    if (run.voorraad.empty())
        verwachtbereikbepalen();
    tverdelingsbeeld v;
    // Only the address is passed: toetsverdeling_ is a member and outlives this local request.
    v.toetsverdeling = &toetsverdeling_;
    v.histogram = toetshistogram();
    v.schuiven = CheckBox6->isChecked();
    schuif1_.schuifgeplaatst = schuif2_.schuifgeplaatst = true;
    tekenverdelingop(v, bitmap5_, indtoets_, PaintBox11, schuif1_, schuif2_);
    Label78->setText(QString::fromStdString(toetsverdeling_.soortnaam() + "\n" + toetsverdeling_.parametertekst()));
    PaintBox11->update();
}

// The z and t formulas take the sample size from the edit, the other two from the document, with
// the edit as a fallback while there is no document. A page index outside 1 to 3, also -1 for no
// page, gives the z formula.
tformule TsamplingForm::huidigeformule() const
{
    const int32_t n = stpafgerond(RVSpinEdit5);
    switch (Notebook3->currentIndex()) {
    case 1:
        return formulet(formulefont(), RVSpinEdit4->Value(), n);
    case 2:
        return formulechi(formulefont(), samplingdoc ? samplingdoc->omvang1 : n);
    case 3:
        return formulebin(formulefont(), RVSpinEdit1->Value(), samplingdoc ? samplingdoc->omvang1 : n);
    default:
        return formulez(formulefont(), RVSpinEdit3->Value(), n);
    }
}

// Only asks for a repaint; the formula itself is made anew in the box's OnPaint, from the values
// the edits have by then.
void TsamplingForm::tekenformules()
{
    if (QWidget* w = Notebook3->currentWidget())
        w->update();
}

// A test's value changed: the document takes the edits' values into their
// fields, and the test's formulas, the distribution, its sliders and its
// figures follow.
void TsamplingForm::toetswaardegewijzigd(std::initializer_list<ttoetsveld> velden)
{
    if (!wijzigingactief_ || !samplingdoc)
        return;
    // Each pair names a document field by member pointer and the edit that feeds it. A unique_ptr
    // has no ->* of its own, hence the get().
    for (const auto& [veld, edit] : velden)
        samplingdoc.get()->*veld = edit->Value();
    tekenformules();
    verdelingaanpassen();
    verschuiftest();
    // Without samples in store the figures show the two dots instead of numbers.
    tekenlabelstest(!run.voorraad.empty());
}

void TsamplingForm::RVSpinEdit2Change()
{
    // Either of the two edits lands here, and both fields are written whichever one changed; the
    // unchanged one just gets its own value again.
    toetswaardegewijzigd({{&tdistsampling::mu0ztoets, RVSpinEdit3}, {&tdistsampling::sigmaztoets, RVSpinEdit2}});
}

void TsamplingForm::RVSpinEdit4Change() { toetswaardegewijzigd({{&tdistsampling::mu0ttoets, RVSpinEdit4}}); }

void TsamplingForm::RVSpinEdit6Change() { toetswaardegewijzigd({{&tdistsampling::sigma0chi, RVSpinEdit6}}); }

void TsamplingForm::RVSpinEdit1Change() { toetswaardegewijzigd({{&tdistsampling::p0bintoets, RVSpinEdit1}}); }

void TsamplingForm::RVSpinEdit5Change()
{
    if (!wijzigingactief_)
        return;
    const int32_t n = stpafgerond(RVSpinEdit5);
    // The same size typed again keeps the results.
    if (n == doc().omvang1)
        return;
    // The new size is stored before the formulas are redrawn, since two of them read it from the
    // document. The results belong to the old size and are cleared.
    doc().omvang1 = n;
    verdelingaanpassen();
    schoonmaken();
    tekenformules();
}

void TsamplingForm::HistogramsampleClick()
{
    if (!wijzigingactief_)
        return;
    // Dots of such large samples would take long: a fresh start instead.
    if (stpafgerond(RVSpinEdit5) > 3000 && !Histogramsample->isChecked())
        schoonmaken();
    doc().toonhistsample = Histogramsample->isChecked();
    tekensamplebeeld(true);
}

// Two kinds of nothing to show: two dots when there is no current sample or `toon` is false, and
// blank figures when there is a sample but no outcome was counted. In the second case the sample
// number still appears.
void TsamplingForm::tekenlabelstest(bool toon)
{
    QLabel* alle[] = {Label71, Label53, Label54, Label67, Label68, Label69, Label73, Label75, Label77};
    if (!toon || !run.huidigesample) {
        for (QLabel* l : alle)
            l->setText(QStringLiteral(".."));
        return;
    }
    const tuitkomst& k = run.uitkomsten.kentallen;
    const bool leeg = run.uitkomsten.Count() == 0;
    Label71->setText(QString::number(run.volgnummer));
    Label53->setText(leeg ? QString() : QString::fromStdString(vastetekst(2, k.gemiddelde)));
    Label54->setText(leeg ? QString() : stpgetal(k.standaardafwijking));
    // The variance is the square of the standard deviation, so 2 gives 4. The deviation is tested
    // before it is squared, so an unusable one never enters the product.
    Label67->setText(leeg || !bruikbaar(k.standaardafwijking)
                         ? QString()
                         : stpgetal(k.standaardafwijking * k.standaardafwijking));
    Label68->setText(leeg ? QString() : stpgetal(k.scheefheid));
    Label69->setText(leeg ? QString() : stpgetal(k.kwartiel3 - k.kwartiel1));
    Label73->setText(leeg ? QString() : stpgetal(k.minimum));
    Label75->setText(leeg ? QString() : stpgetal(k.maximum));
    Label77->setText(leeg ? QString() : stpgetal(k.mediaan));
}

// ---- Show and hide ----

void TsamplingForm::Button4Click()
{
    // isHidden tells whether the widget itself was hidden. isVisible would also be false while a
    // parent is out of sight, and the toggle would then go wrong.
    Notebook1->setVisible(Notebook1->isHidden());
    doc().toonpopulatie = !Notebook1->isHidden();
    populatietonen();
}

void TsamplingForm::Button5Click()
{
    // The document's flag is the state and the picture follows it, as in Button6Click. For the
    // population it is the other way round: Notebook1 holds the state and the document copies it.
    doc().toonsteekproef = !doc().toonsteekproef;
    sampletonen();
}

void TsamplingForm::Button6Click()
{
    doc().toonverdeling = !doc().toonverdeling;
    samplestonen();
}

// A hidden picture is still composed, only not shown; the run goes on.
void TsamplingForm::populatietonen()
{
    const bool aan = !Notebook1->isHidden();
    PaintBox1->setVisible(aan);
    ComboBox1->setVisible(aan);
    samplingtoonknop(Button4, aan, "populatie");
}

void TsamplingForm::sampletonen()
{
    const bool aan = doc().toonsteekproef;
    PaintBox2->setVisible(aan);
    samplingtoonknop(Button5, aan, "steekproef");
}

void TsamplingForm::samplestonen()
{
    const bool aan = doc().toonverdeling;
    PaintBox3->setVisible(aan);
    samplingtoonknop(Button6, aan, "verdeling");
}

// ---- Open, save, picture ----

void TsamplingForm::BitBtn9Click()
{
    if (!opendocument(tsamplingsoort::een, samplingdoc))
        return;
    setform();
    ComboBox1Change();
    if (optoetspagina())
        toetspaginaopzetten();
    // Comes last, because filling the controls may itself change the document. Taken earlier, the
    // remembered bytes could differ at once and a file just opened would count as edited.
    onthoudbewaard();
}

bool TsamplingForm::BitBtn10Click()
{
    return bewaardocument([this](const std::string& naam) {
        // The fields go into the document here, after a name was chosen and just before writing,
        // so a cancelled dialog leaves the document as it was.
        getform();
        return doc().bewaren(naam);
    });
}

void TsamplingForm::BitBtn4Click() { printplaatje(grab().toImage(), this); }
