/*
 * Filters the records on one variable, either by a choice of labels or options or by comparing its
 * number with a typed value. Choosing a variable in ComboBox1 sets variabele, and pagina() then
 * decides which page shows, when OK is available and which filter OKBtnClick applies. On the
 * number page waardecheck keeps waarde up to date, while berekenvoorbeeld prepares the axis and
 * columns that PaintBox1Paint draws. The caller sets setup before vulvariabelen, and may then
 * preselect a variable with kiesvariabele. ppnform is optional and serves to update the sheet
 * behind the dialog.
 */
#include "datasheet/ui/sellabelform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstdio>

#include "core/help.h"
#include "core/numbertext.h"
#include "core/setup.h"
#include "datasheet/recordcommando.h"
#include "datasheet/ui/dialoogdelen.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/lijstverplaatsen.h"
#include "datasheet/ui/ppnform.h"

namespace {

// The preview: a plain widget that the dialog paints.
class tvoorbeeldvlak : public QWidget {
public:
    explicit tvoorbeeldvlak(Tsellabelform& f) : f_(f) { setMinimumSize(260, 110); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        f_.PaintBox1Paint(p);
    }

private:
    Tsellabelform& f_;
};

void zetveldkleur(QWidget* w, bool aan)
{
    QPalette pal = w->palette();
    // A field that is off takes the button colour of its own palette, so it blends in with the
    // dialog around it.
    pal.setColor(QPalette::Base, aan ? Qt::white : w->palette().color(QPalette::Button));
    w->setPalette(pal);
}

std::string filtergetal(int decimalen, ext x)
{
    char b[64];
    // The L in the format requires ext to be a long double. The decimals are held to 0 .. 18, and
    // snprintf cuts off whatever does not fit in b. With 2 decimals 3.14159 becomes " 3.14 ", and
    // the replacement below turns the point into the system's decimal sign.
    std::snprintf(b, sizeof b, " %2.*Lf ", std::clamp(decimalen, 0, 18), x);
    std::string s = b;
    std::replace(s.begin(), s.end(), '.', systeemdecimaalteken);
    return s;
}

} // namespace

Tsellabelform::Tsellabelform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Filter"));
    auto* l = new QVBoxLayout(this);
    auto* boven = new QGridLayout;
    QLabel* varlabel = vetlabel(QStringLiteral("Variabele"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(180);
    ComboBox3 = maakrelatiekeuze("ComboBox3");
    waardelabel = new QLabel(QStringLiteral("waarde"));
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    boven->addWidget(varlabel, 0, 0);
    boven->addWidget(ComboBox1, 1, 0);
    boven->addWidget(ComboBox3, 1, 1);
    boven->addWidget(waardelabel, 0, 2);
    boven->addWidget(Edit1, 1, 2);
    l->addLayout(boven);

    Notebook1 = new QStackedWidget;
    labelpagina = new QWidget;
    auto* lg = new QGridLayout(labelpagina);
    SrcList = new QListWidget;
    SrcList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DstList = new QListWidget;
    DstList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QVBoxLayout* pijlen = maakpijlkolom(IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn);
    lg->addWidget(new QLabel(QStringLiteral("Labels")), 0, 0);
    lg->addWidget(new QLabel(QStringLiteral("Selectie")), 0, 2);
    lg->addWidget(SrcList, 1, 0);
    lg->addLayout(pijlen, 1, 1);
    lg->addWidget(DstList, 1, 2);
    Notebook1->addWidget(labelpagina);
    getalpagina = new QWidget;
    auto* gl = new QVBoxLayout(getalpagina);
    Waarnemingen = new QGroupBox(QStringLiteral("Waarnemingen"));
    auto* wg = new QGridLayout(Waarnemingen);
    aantallabel = new QLabel;
    minimumlabel = new QLabel;
    maximumlabel = new QLabel;
    wg->addWidget(new QLabel(QStringLiteral("Aantal ")), 0, 0);
    wg->addWidget(aantallabel, 0, 1);
    wg->addWidget(new QLabel(QStringLiteral("Minimum")), 1, 0);
    wg->addWidget(minimumlabel, 1, 1);
    wg->addWidget(new QLabel(QStringLiteral("Maximum")), 2, 0);
    wg->addWidget(maximumlabel, 2, 1);
    gl->addWidget(Waarnemingen);
    PaintBox1 = new tvoorbeeldvlak(*this);
    gl->addWidget(PaintBox1, 1);
    Notebook1->addWidget(getalpagina);
    Notebook1->hide();
    l->addWidget(Notebook1, 1);

    QHBoxLayout* onder = knoppenrij({{HelpBtn, "&Help"}, {button13, "Bestaande selectie\nopheffen"}},
                                    {{CancelBtn, "Annuleren"}, {OKBtn, "OK"}});
    QFont okvet = OKBtn->font();
    okvet.setBold(true);
    OKBtn->setFont(okvet);
    OKBtn->setEnabled(false);
    l->addLayout(onder);
    resize(520, 400);

    Edit1->setEnabled(false);
    waardelabel->setEnabled(false);
    ComboBox3->setEnabled(false);

    // activated is emitted for a choice by the user and not for setCurrentIndex, which is why
    // kiesvariabele calls ComboBox1Change itself.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    // Unlike activated, this signal also follows a change made in code, such as the reset in
    // vulvariabelen; relatiegewijzigd therefore tests for a variable first.
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { relatiegewijzigd(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { waardecheck(); });
    koppelpijlen(this, IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn, SrcList, DstList,
                 [this](QListWidget& van, QListWidget& naar, bool alles) {
                     if (alles)
                         verplaatsalles(van, naar);
                     else
                         verplaatsgeselecteerd(van, naar);
                     zetlijstknoppen();
                     // On the label page it is a move between the lists that makes OK available;
                     // ComboBox1Change turns it off again for the next variable.
                     OKBtn->setEnabled(true);
                 });
    connect(button13, &QPushButton::clicked, this, [this] { button13Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(505); });
}

void Tsellabelform::vulvariabelen()
{
    ComboBox1->clear();
    ComboBox3->setCurrentIndex(0);
    if (!setup)
        return;
    // Text variables are left out. Each item carries the address of its variable, so the list is
    // valid as long as the data set keeps those variables.
    for (const auto& v : setup->variabelen->items())
        if (!istekstsoort(v->soort))
            ComboBox1->addItem(QString::fromStdString(v->naam), QVariant::fromValue(static_cast<void*>(v.get())));
    // Qt selects the first item added to an empty combo box; this undoes that, so the dialog opens
    // without a variable.
    ComboBox1->setCurrentIndex(-1);
}

bool Tsellabelform::kiesvariabele(const tvariabele* v)
{
    // Looks for the address, not the name. The const_cast just gives the QVariant the type the
    // items were stored with; nothing is written through it.
    const int i = ComboBox1->findData(QVariant::fromValue(static_cast<void*>(const_cast<tvariabele*>(v))));
    if (i < 0)
        return false;
    ComboBox1->setCurrentIndex(i);
    ComboBox1Change();
    return true;
}

tfilterpagina Tsellabelform::pagina() const
{
    // Without a variable the answer is the number page, so callers test variabele as well before
    // they rely on it.
    return variabele ? filterpagina(*variabele) : tfilterpagina::getal;
}

void Tsellabelform::ComboBox1Change()
{
    if (ComboBox1->currentIndex() < 0 || !setup)
        return;
    variabele = static_cast<tvariabele*>(ComboBox1->currentData().value<void*>());
    if (!variabele)
        return;
    // While this is set PaintBox1Paint draws nothing, so the preview cannot mix the new variable
    // with the columns of the previous one.
    bezig = true;
    const bool label = pagina() == tfilterpagina::label;
    setup->bepaalextremen(*variabele);
    if (label) {
        SrcList->clear();
        DstList->clear();
        // The items hold pointers to the options or labels themselves. OKBtnClick reads them back
        // with the same split on soortmultipunt, so the two must stay in step.
        if (variabele->soort == soortmultipunt) {
            for (const auto& o : variabele->indeling->opties->items())
                SrcList->addItem(maakkeuzeitem(o->tekst, o.get()));
        } else {
            for (const auto& lb : variabele->indeling->labels->items())
                SrcList->addItem(maakkeuzeitem(lb->tekst, lb.get()));
        }
        zetlijstknoppen();
        Notebook1->setCurrentWidget(labelpagina);
    } else {
        aantallabel->setText(QString::number(variabele->aantalwaarden));
        // Blocked so that clearing does not run waardecheck while the page is still being filled.
        Edit1->blockSignals(true);
        Edit1->clear();
        Edit1->blockSignals(false);
        if (variabele->soort == soortreal) {
            minimumlabel->setText(QString::fromStdString(filtergetal(variabele->geefdecimalen(), variabele->minreal)));
            maximumlabel->setText(QString::fromStdString(filtergetal(variabele->geefdecimalen(), variabele->maxreal)));
        } else {
            minimumlabel->setText(QStringLiteral(" %1 ").arg(variabele->minint));
            maximumlabel->setText(QStringLiteral(" %1 ").arg(variabele->maxint));
        }
        // Without values there is no minimum or maximum to show, so the texts just set are removed
        // and the count of 0 remains.
        if (variabele->aantalwaarden == 0) {
            minimumlabel->clear();
            maximumlabel->clear();
        }
        Notebook1->setCurrentWidget(getalpagina);
    }
    Edit1->setEnabled(!label);
    ComboBox3->setEnabled(!label);
    waardelabel->setEnabled(!label);
    zetveldkleur(Edit1, !label);
    zetveldkleur(ComboBox3, !label);
    if (label)
        Edit1->clear();
    // OK starts switched off. On the number page the field is empty by now, so it comes on again
    // just for the relation ontbreekt, which needs no value.
    OKBtn->setEnabled(false);
    if (!label) {
        relatiegewijzigd();
        OKBtn->setEnabled(ComboBox3->currentIndex() == static_cast<int>(trelatie::ontbreekt));
        berekenvoorbeeld();
    }
    Notebook1->show();
    bezig = false;
    PaintBox1->update();
}

void Tsellabelform::relatiegewijzigd()
{
    if (!variabele || pagina() != tfilterpagina::getal)
        return;
    const bool ontbreekt = ComboBox3->currentIndex() == static_cast<int>(trelatie::ontbreekt);
    // The typed text stays in the field while it is off, so it is there again when another
    // relation is chosen.
    Edit1->setEnabled(!ontbreekt);
    waardecheck();
}

void Tsellabelform::waardecheck()
{
    if (!variabele || pagina() != tfilterpagina::getal)
        return;
    const bool ontbreekt = ComboBox3->currentIndex() == static_cast<int>(trelatie::ontbreekt);
    const std::string t = Edit1->text().trimmed().toStdString();
    // An empty field is complete for ontbreekt alone; waarde keeps what it had.
    if (t.empty()) {
        OKBtn->setEnabled(ontbreekt);
        return;
    }
    ext x = 0;
    std::string melding;
    const bool leest = leesgetal(t, x, melding) && bruikbaar(x);
    // Text that does not read as a usable number leaves waarde at the last good one. OK is then
    // off, except for ontbreekt, so that older value is not applied to a comparison by mistake.
    if (leest)
        waarde = x;
    OKBtn->setEnabled(leest || ontbreekt);
}

void Tsellabelform::zetlijstknoppen()
{
    zetpijlknoppen(IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn, *SrcList, *DstList);
}

void Tsellabelform::button13Click()
{
    // Works on the data set at once, before OK, and a later cancel does not bring the selection
    // back.
    if (setup && button13->isEnabled()) {
        opheffenselectie(*setup);
        if (ppnform) {
            ppnform->invalidategrids();
            ppnform->geeftelling();
        }
    }
    button13->setEnabled(false);
    // The preview is computed from the data set, whose selection has just changed, so its columns
    // are counted anew.
    if (variabele && pagina() == tfilterpagina::getal)
        berekenvoorbeeld();
}

void Tsellabelform::OKBtnClick()
{
    // Ends as a cancel, so the caller does not take it for an applied filter.
    if (!setup || !variabele) {
        reject();
        return;
    }
    if (pagina() == tfilterpagina::label) {
        // Options are passed on as one string of codes, so choosing codes "a" and "c" gives "ac";
        // labels go as a list of their numeric values.
        if (variabele->soort == soortmultipunt) {
            std::string codes;
            for (const tmultipunt* o : keuzeobjecten<tmultipunt>(*DstList))
                codes += o->code;
            pasoptiefiltertoe(*setup, *variabele, codes);
        } else {
            std::vector<int32_t> waarden;
            for (const tlabelrec* lb : keuzeobjecten<tlabelrec>(*DstList))
                waarden.push_back(lb->waarde);
            paslabelfiltertoe(*setup, *variabele, waarden);
        }
    } else {
        // The index is cast straight to trelatie, so the entries of ComboBox3 must stand in the
        // order of that enumeration.
        pasgetalfiltertoe(*setup, *variabele, static_cast<trelatie>(ComboBox3->currentIndex()), waarde);
    }
    accept();
}

void Tsellabelform::berekenvoorbeeld()
{
    if (!setup || !variabele)
        return;
    bezig = true;
    const int breedte = PaintBox1->width(), hoogte = PaintBox1->height();
    regelhoogte_ = PaintBox1->fontMetrics().height();
    as_ = t_as();
    as_.horizontaal = true;
    as_.x1 = 30;
    // Leaves 30 pixels free on both sides: a width of 260 puts the axis from 30 to 230. The lower
    // limit of 31 keeps it at least one pixel long in a very narrow widget.
    as_.x2 = std::max(31, breedte - 30);
    // Two text lines are kept free below the axis: at height 110 and line height 16 it lies at 78.
    as_.y1 = as_.y2 = hoogte - 2 * regelhoogte_;
    // These values stand when there are no usable extremes, and the axis then runs from 0 to 5.
    ext eerste = 0, tweede = 1;
    int n = 5;
    const ext lo = variabele->geefmin(), hi = variabele->geefmax();
    if (variabele->aantalwaarden > 0 && bruikbaar(lo) && bruikbaar(hi))
        bepaalasindeling(variabele->geefdecimalen(), eerste, tweede, lo, hi, n);
    n = std::max(n, 1);
    as_.minimum = eerste;
    // The first two marks give the step, and n steps give the end: marks 10 and 20 with n = 4 lead
    // to 10 + 4 * 10 = 50.
    as_.maximum = eerste + n * (tweede - eerste);
    as_.aantalstrepen = n;
    as_.gelijkeverdeling = true;
    // Gets the same limits and pixels as the axis, so that the columns of dots stand above the
    // values they count.
    voorbeeld_ = berekenfiltervoorbeeld(*setup, *variabele, as_.minimum, as_.maximum, as_.x1, as_.x2, as_.y1);
    bezig = false;
    PaintBox1->update();
}

void Tsellabelform::PaintBox1Paint(QPainter& p)
{
    if (bezig || !variabele || pagina() != tfilterpagina::getal)
        return;
    TCanvas c(p);
    c.Brush.Color = clBtnFace;
    as_.teken(c, true, true, "");
    c.Brush.Color = clRed;
    c.Pen.Color = clRed;
    for (size_t i = 0; i < voorbeeld_.kolommen.size(); ++i) {
        const int n = voorbeeld_.kolommen[i];
        if (n <= 0)
            continue;
        // One dot stands for perstip records, rounded down but at least one, so a small column
        // stays visible: with perstip 5, 17 records give 3 dots and 3 records give 1.
        const int stippen = std::max(n / voorbeeld_.perstip, 1);
        const int x = static_cast<int>(voorbeeldkolombreedte * i) + as_.x1;
        for (int k = 1; k <= stippen; ++k) {
            // The first dot's centre lies 3 pixels above the axis, so with its radius of 3 it
            // rests on the line; each next one is a column width higher.
            const int y = as_.y1 - voorbeeldkolombreedte * (k - 1) - 3;
            c.Ellipse(x - 3, y - 3, x + 3, y + 3);
        }
    }
}
