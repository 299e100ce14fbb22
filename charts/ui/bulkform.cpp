#include "charts/ui/bulkform.h"
#include "charts/ui/showfrekform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include "charts/bulktabellen.h"
#include "charts/ui/grafiekuitvoer.h"
#include "core/help.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/ppnform.h"
#include "output/ui/printer.h"
#include "output/uitvoer.h"
#include "platform/canvas.h"
#include "platform/taal.h"

namespace {

tvariabele* bulkvariabele(const QListWidgetItem* item) { return static_cast<tvariabele*>(keuzeobject(item)); }

QLabel* bulklabel(QListWidget* lijst)
{
    QLabel* l = maakwitlabel();
    QObject::connect(lijst, &QListWidget::currentRowChanged, l, [l, lijst] {
        const tvariabele* v = lijst->currentItem() ? bulkvariabele(lijst->currentItem()) : nullptr;
        l->setText(v ? QString::fromStdString(v->geefcommentaar()) : QString());
    });
    return l;
}

} // namespace

TBulkForm::TBulkForm(QWidget* ouder) : Ttweelijstenform(ouder, "Variabelen")
{
    setObjectName(QStringLiteral("BulkForm"));
    HelpContext = 190;
    Label1 = bulklabel(SrcList);
    Label2 = bulklabel(DstList);
    raster->addWidget(Label1, 2, 0);
    raster->addWidget(Label2, 2, 2);
    auto* volgorde = new QHBoxLayout;
    Button3 = new QPushButton(QStringLiteral("Originele volgorde"));
    Button4 = new QPushButton(QStringLiteral("Alfabetisch"));
    volgorde->addWidget(Button3);
    volgorde->addWidget(Button4);
    volgorde->addStretch(1);
    raster->addLayout(volgorde, 3, 0, 1, 3);

    auto* keuzes = new QHBoxLayout;
    Notebook1 = new QStackedWidget;
    auto pagina = [this](const char* naam, QCheckBox*& a, const char* ta, QCheckBox*& b, const char* tb) {
        auto* p = new QWidget;
        p->setObjectName(QString::fromLatin1(naam));
        auto* l = new QVBoxLayout(p);
        a = new QCheckBox(QString::fromUtf8(ta));
        b = new QCheckBox(QString::fromUtf8(tb));
        l->addWidget(a);
        l->addWidget(b);
        l->addStretch(1);
        Notebook1->addWidget(p);
    };
    pagina("bessta", CheckBox1, "Standaarddeviatie", CheckBox2, "Kwartielen");
    pagina("frektabel", CheckBox3, "Procenten", CheckBox4, "Cumulatief");
    keuzes->addWidget(Notebook1);
    auto* uitvoer = new QGroupBox(QStringLiteral("Uitvoer naar"));
    auto* ul = new QVBoxLayout(uitvoer);
    RadioGroup1 = new QButtonGroup(this);
    const char* namen[] = {"Printer", "Bestand", "Klembord", "Word"};
    for (int i = 0; i < 4; ++i) {
        bestemmingen[i] = new QRadioButton(QString::fromLatin1(namen[i]));
        RadioGroup1->addButton(bestemmingen[i], i);
        ul->addWidget(bestemmingen[i]);
    }
    keuzes->addWidget(uitvoer);
    raster->addLayout(keuzes, 4, 0, 1, 3);
    checkbox5 = new QCheckBox(QStringLiteral("Toelichting variabelen"));
    raster->addWidget(checkbox5, 5, 0, 1, 3);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    OKBtn = new QPushButton(QStringLiteral("OK"));
    CancelBtn = new QPushButton(QStringLiteral("Annuleren"));
    HelpBtn = new QPushButton(QStringLiteral("Help"));
    OKBtn->setDefault(true);
    knoppen->addWidget(OKBtn);
    knoppen->addWidget(CancelBtn);
    knoppen->addWidget(HelpBtn);
    raster->addLayout(knoppen, 6, 0, 1, 3);

    // The file the output goes to, when one was chosen before.
    bestemmingen[grafiekbestand]->setText(QStringLiteral("Bestand"));
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [](int i) { grafiekuitvoerbestemming() = i; });
    connect(Button3, &QPushButton::clicked, this, [this] { originelevolgorde(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { toonhelp(HelpContext); });
    for (QListWidget* l : {SrcList, DstList})
        connect(l, &QListWidget::itemClicked, this, [this] { setlabels(); });
}

void TBulkForm::showEvent(QShowEvent* e)
{
    Ttweelijstenform::showEvent(e);
    setbuttons();
}

void TBulkForm::setbuttons()
{
    Ttweelijstenform::zetknoppen();
    OKBtn->setEnabled(DstList->count() > 0);
    setlabels();
}

void TBulkForm::setlabels()
{
    auto tekst = [](QListWidget* l) {
        const tvariabele* v = l->currentItem() ? bulkvariabele(l->currentItem()) : nullptr;
        return v ? QString::fromStdString(v->geefcommentaar()) : QString();
    };
    Label1->setText(tekst(SrcList));
    Label2->setText(tekst(DstList));
}

void TBulkForm::originelevolgorde()
{
    if (!huidigesetup)
        return;
    std::map<const tvariabele*, int> plek;
    for (int i = 0; i < huidigesetup->variabelen->Count(); ++i)
        plek[huidigesetup->variabelen->Items(i)] = i;
    for (QListWidget* lijst : {SrcList, DstList}) {
        lijst->setSortingEnabled(false);
        std::vector<std::pair<int, QListWidgetItem*>> items;
        while (lijst->count() > 0) {
            QListWidgetItem* item = lijst->takeItem(0);
            const auto p = plek.find(bulkvariabele(item));
            items.emplace_back(p == plek.end() ? huidigesetup->variabelen->Count() : p->second, item);
        }
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [i, item] : items)
            lijst->addItem(item);
    }
    setbuttons();
}

void TBulkForm::Button4Click()
{
    const bool aan = !SrcList->isSortingEnabled();
    for (QListWidget* lijst : {SrcList, DstList}) {
        lijst->setSortingEnabled(aan);
        if (aan)
            lijst->sortItems();
    }
}

// All tables on one print job, through the print gate.
bool TBulkForm::printtabellen()
{
    return printfrekwentietabellen(keuzeobjecten<tvariabele>(*DstList), {CheckBox3->isChecked(), CheckBox4->isChecked()},
                                   this);
}

void TBulkForm::OKBtnClick()
{
    if (!huidigesetup)
        return;
    const int d = RadioGroup1->checkedId();
    if (d == grafiekbestand && !grafiekkiesuitvoerbestand(this))
        return;
    if (d == grafiekprinter && !actiefprofiel->selbol_printen) {
        TaalMessageDlg("Printen niet toegestaan", "", mtWarning, mbOK);
        return;
    }
    grafiekuitvoerbestemming() = d;
    tsetup& s = *huidigesetup;
    const std::vector<tvariabele*> gekozen = keuzeobjecten<tvariabele>(*DstList);
    if (modus == 1 && d == grafiekprinter) {
        printtabellen();
        accept();
        return;
    }
    tgrafiektekstuitvoer uitvoer(this, d);
    if (modus == 1) {
        for (tvariabele* v : gekozen) {
            auto indeling = tindeling::Createkopie(*v->indeling);
            indeling->variabele = v;
            s.bepaalextremen(*v);
            const tbulktabel t = frequentietabel(s, *indeling, CheckBox3->isChecked(), CheckBox4->isChecked());
            uitvoer.voegtoe(bulkuitvoerregels(s, t, checkbox5->isChecked() ? v : nullptr));
        }
    } else {
        tkentalkeuze keuze;
        keuze.standaarddeviatie = CheckBox1->isChecked();
        keuze.kwartielen = CheckBox2->isChecked();
        if (s.gesplitst) {
            // A table per variable, its columns the subgroups.
            for (tvariabele* v : gekozen)
                uitvoer.voegtoe(bulkuitvoerregels(s, kentallentabel(s, {v}, v, keuze), nullptr));
        } else {
            uitvoer.voegtoe(bulkuitvoerregels(s, kentallentabel(s, gekozen, nullptr, keuze), nullptr));
        }
    }
    uitvoer.sluit();
    accept();
}

void bulkuitvoer(Tppnform& blad, int modus)
{
    if (!huidigesetup)
        return;
    tsetup& s = *huidigesetup;
    blad.verdwijneditor();
    {
        TBulkForm f(&blad);
        f.modus = modus;
        f.setWindowTitle(modus == 0 ? QStringLiteral("Kentallen bulkuitvoer") : QStringLiteral("Frequentie-tabel bulkuitvoer"));
        f.Notebook1->setCurrentIndex(modus == 0 ? 0 : 1);
        f.DstList->clear();
        f.SrcList->clear();
        f.checkbox5->setVisible(!s.gesplitst);
        if (s.gesplitst)
            f.checkbox5->setChecked(false);
        const uint16_t masker = modus == 0 ? typenumeriek : typetelbaar;
        for (const auto& v : s.variabelen->items()) {
            if ((v->soort & masker) == 0)
                continue;
            s.bepaalextremen(*v);
            if (v->extremengeldig && v->aantalwaarden > 0)
                f.SrcList->addItem(maakkeuzeitem(v->naam, v.get()));
        }
        if (QAbstractButton* b = f.RadioGroup1->button(std::clamp(grafiekuitvoerbestemming(), 0, 3)))
            b->setChecked(true);
        f.exec();
    }
    blad.showeditor();
}
