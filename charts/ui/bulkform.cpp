/*
 * Lets the user pick variables from two lists and sends the tables of the chosen ones to one
 * destination in a single run. bulkuitvoer fills the candidates and shows the form; OKBtnClick
 * does the run by driving a results window that stays hidden, once per table, and passing on what
 * it produces. The form and the other output code share the global destination and the output file
 * name. Text tables go through a collecting buffer for the clipboard or through the print form,
 * while Word and the printer have their own paths.
 */
#include "charts/ui/bulkform.h"
#include "charts/ui/showfrekform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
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

#include "charts/ui/besstaform.h"
#include "charts/ui/frekstattabellen.h"
#include "core/help.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/ppnform.h"
#include "output/ttabel.h"
#include "output/ui/printer.h"
#include "output/ui/printsel.h"
#include "output/ui/tabeluitvoer.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/uitvoer.h"
#include "platform/canvas.h"
#include "platform/taal.h"

namespace {

// The list items carry a plain pointer to the variable; the data set keeps ownership, so items may
// not outlive it.
tvariabele* bulkvariabele(const QListWidgetItem* item) { return static_cast<tvariabele*>(keuzeobject(item)); }

// The label follows the current row by itself. The connection has the label as its context and
// ends with it. An emptied list has no current item, which gives an empty text.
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
    // Makes one page with two check boxes and stores them in the members passed by reference. The
    // order of the calls fixes the page numbers: 0 for the statistics and 1 for the frequency
    // tables, which bulkuitvoer relies on when it selects the page.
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
    // The button ids 0 to 3 are the destination numbers themselves: they are stored in
    // uitvoerbestemming and compared with the bestemming constants, so the order of the names may
    // not change on its own.
    for (int i = 0; i < 4; ++i) {
        bestemmingen[i] = new QRadioButton(QString::fromLatin1(namen[i]));
        RadioGroup1->addButton(bestemmingen[i], i);
        ul->addWidget(bestemmingen[i]);
    }
    keuzes->addWidget(uitvoer);
    raster->addLayout(keuzes, 4, 0, 1, 3);
    checkbox5 = new QCheckBox(QStringLiteral("Toelichting variabelen"));
    raster->addWidget(checkbox5, 5, 0, 1, 3);
    QHBoxLayout* knoppen = knoppenrij({}, {{OKBtn, "OK"}, {CancelBtn, "Annuleren"}, {HelpBtn, "Help"}}, 1);
    OKBtn->setDefault(true);
    raster->addLayout(knoppen, 6, 0, 1, 3);

    // The file the output goes to, when one was chosen before.
    zetbestandscaption();
    // idClicked comes only from a click by the user, so the preselection in bulkuitvoer does not
    // write to the global destination.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [](int i) { uitvoerbestemming = i; });
    connect(Button3, &QPushButton::clicked, this, [this] { originelevolgorde(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { toonhelp(HelpContext); });
    // A click on the row that is already current changes no row, so the labels are refreshed on
    // the click as well.
    for (QListWidget* l : {SrcList, DstList})
        connect(l, &QListWidget::itemClicked, this, [this] { setlabels(); });
}

void TBulkForm::showEvent(QShowEvent* e)
{
    Ttweelijstenform::showEvent(e);
    setbuttons();
}

// The base class version is called by its qualified name on purpose: zetknoppen is overridden to
// call setbuttons, and an unqualified call would recurse without end.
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

// Puts both lists back in the order of the data set. Each list is emptied into pairs of place and
// item, sorted on place and filled again, so the same items return and keep their variables.
void TBulkForm::originelevolgorde()
{
    if (!huidigesetup)
        return;
    // Place of each variable in the data set. A variable that is not found gets the count as its
    // place: with 5 variables the known ones have 0 to 4 and the unknown one gets 5 and ends up
    // last.
    std::map<const tvariabele*, int> plek;
    for (int i = 0; i < huidigesetup->variabelen->Count(); ++i)
        plek[huidigesetup->variabelen->Items(i)] = i;
    for (QListWidget* lijst : {SrcList, DstList}) {
        // Sorting must be off before the items return, otherwise the list would insert them
        // alphabetically again.
        lijst->setSortingEnabled(false);
        std::vector<std::pair<int, QListWidgetItem*>> items;
        // takeItem hands over ownership of the item, so each one taken here has to be added again
        // below or it would leak.
        while (lijst->count() > 0) {
            QListWidgetItem* item = lijst->takeItem(0);
            const auto p = plek.find(bulkvariabele(item));
            items.emplace_back(p == plek.end() ? huidigesetup->variabelen->Count() : p->second, item);
        }
        // Stable, so that items sharing the last place keep their order among each other.
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [i, item] : items)
            lijst->addItem(item);
    }
    setbuttons();
}

// Works as a switch: the state of the left list decides for both, so they do not drift apart.
// Switching it off leaves the items where they are; the data set's order comes back only with
// originelevolgorde.
void TBulkForm::Button4Click()
{
    const bool aan = !SrcList->isSortingEnabled();
    for (QListWidget* lijst : {SrcList, DstList}) {
        lijst->setSortingEnabled(aan);
        if (aan)
            lijst->sortItems();
    }
}

// The checks that can stop the run come first and return with the form still open. After that the
// tables are made one by one, the clipboard and the file are finished at the end, and the form
// closes only when gelukt is still true.
void TBulkForm::OKBtnClick()
{
    if (!huidigesetup)
        return;
    // checkedId gives -1 when no button is ticked, which the range check below refuses.
    const int d = RadioGroup1->checkedId();
    if (d < bestemmingprinter || d > bestemmingword)
        return;
    // A cancelled file choice ends the run before anything is made. The caption is refreshed on
    // both paths, as the file name may have changed.
    if (d == bestemmingbestand && !kiesuitvoerbestand(this)) {
        zetbestandscaption();
        return;
    }
    zetbestandscaption();
    if (d == bestemmingprinter && !magprinten())
        return;
    uitvoerbestemming = d;
    tsetup& s = *huidigesetup;
    const std::vector<tvariabele*> gekozen = keuzeobjecten<tvariabele>(*DstList);
    bool gelukt = true;
    // Every table of the run reaches the clipboard, not only the last.
    tmemoregels klembord;
    // Takes the lines of one table. For the clipboard they are only collected; for other text
    // output the shared print form is emptied first, so a table does not carry the lines of the
    // one before.
    auto zendtekst = [&](const std::vector<std::string>& regels) {
        if (d == bestemmingklembord) {
            klembord.AddStrings(regels);
            return;
        }
        Tprintselform& f = printselform();
        f.Memo1.Clear();
        f.Memo1.AddStrings(regels);
        // doit stands first so that it runs for each table, even after an earlier one failed; the
        // other way round the && would skip it.
        gelukt = f.doit(false) && gelukt;
    };
    if (modus == 1) {
        // The frequency-table window, never shown, makes every table.
        Tshowfrekform w(this);
        w.bulk = true;
        // The numbers of the check boxes differ between the two forms: 3 and 4 here set 1 and 2
        // there.
        w.CheckBox1->setChecked(CheckBox3->isChecked());
        w.CheckBox2->setChecked(CheckBox4->isChecked());
        if (d == bestemmingprinter) {
            gelukt = printfrekwentietabellen(w, gekozen, this);
        } else {
            for (tvariabele* v : gekozen) {
                // A variable without a classification has no frequency table and is passed over
                // without making the run fail.
                if (!v->indeling)
                    continue;
                // The hidden window works on a copy of the classification, so the variable's own
                // one is not handed over. The copy is then tied to the variable again.
                w.indeling = tindeling::Createkopie(*v->indeling);
                w.indeling->variabele = v;
                s.bepaalextremen(*v);
                w.maakuitvoer();
                if (d == bestemmingword)
                    w.BitBtn1Click();
                else
                    zendtekst(w.tekstregels(checkbox5->isChecked()));
            }
        }
    } else {
        // The statistics window, never shown: a table per variable with its
        // subgroup columns when split, else one table of all variables.
        Tbesstaform w(this);
        // Crossed here: CheckBox1 sets number 4 of the statistics window and CheckBox2 sets number
        // 3.
        w.CheckBox4->setChecked(CheckBox1->isChecked());
        w.CheckBox3->setChecked(CheckBox2->isChecked());
        std::vector<ttabel> tabellen;
        // Makes and sends the table for the variables now set in w.rooster. The statistics are
        // computed first and laid out next, because the export and the text lines read the
        // finished grid. Printer tables are kept back to go out together.
        auto stuur = [&] {
            w.maakuitvoer();
            w.prepareform();
            if (d == bestemmingprinter)
                tabellen.push_back(kentallenexporttabel(w.rooster));
            else if (d == bestemmingword)
                w.BitBtn1Click();
            else
                zendtekst(w.tekstregels(false));
        };
        if (s.gesplitst) {
            for (tvariabele* v : gekozen) {
                w.rooster.variabele = v;
                // The list is narrowed to one variable, so each gets a table of its own.
                w.rooster.varlijst = {v};
                stuur();
            }
        } else if (!gekozen.empty()) {
            // front needs a non-empty list, which the condition above ensures.
            w.rooster.variabele = gekozen.front();
            w.rooster.varlijst = gekozen;
            stuur();
        }
        // One print job, not one PDF file per table.
        if (d == bestemmingprinter) {
            // The pointers are taken only now that tabellen is complete; growing the vector would
            // move the tables and leave earlier pointers dangling.
            std::vector<ttabel*> paginas;
            for (ttabel& t : tabellen)
                paginas.push_back(&t);
            gelukt = printtabellen(paginas, this);
        }
    }
    // Set once after the loop, since each setText replaces what the clipboard held.
    if (d == bestemmingklembord)
        if (QClipboard* k = QGuiApplication::clipboard())
            k->setText(klembord.tekst());
    // The file stays open over all tables of the run and is closed after the last.
    if (uitvoerbestemming == bestemmingbestand)
        uitvoerbestand().sluit();
    // A run that was refused or not written keeps the form open.
    if (gelukt)
        accept();
}

// Shows the chosen file's name behind the button text, or the bare text while there is none.
void TBulkForm::zetbestandscaption()
{
    bestemmingen[bestemmingbestand]->setText(uitvoerbestandsnaam.empty()
                                                 ? QStringLiteral("Bestand")
                                                 : QStringLiteral("Bestand ") +
                                                       QString::fromStdString(uitvoerbestandsnaam));
}

void bulkuitvoer(Tppnform& blad, int modus)
{
    if (!huidigesetup)
        return;
    tsetup& s = *huidigesetup;
    // The sheet's cell editor is taken away while the form is open and comes back at the end. The
    // inner block destroys the form before the editor returns.
    blad.verdwijneditor();
    {
        TBulkForm f(&blad);
        f.modus = modus;
        f.setWindowTitle(modus == 0 ? QStringLiteral("Kentallen bulkuitvoer") : QStringLiteral("Frequentie-tabel bulkuitvoer"));
        f.Notebook1->setCurrentIndex(modus == 0 ? 0 : 1);
        f.DstList->clear();
        f.SrcList->clear();
        // With split data the explanation option is hidden and also unticked, because a hidden box
        // would otherwise still count in the run.
        f.checkbox5->setVisible(!s.gesplitst);
        if (s.gesplitst)
            f.checkbox5->setChecked(false);
        const uint16_t masker = modus == 0 ? typenumeriek : typetelbaar;
        for (const auto& v : s.variabelen->items()) {
            if ((v->soort & masker) == 0)
                continue;
            // The extremes are determined before the test, as extremengeldig and aantalwaarden are
            // read right after it. A variable without valid values is not offered.
            s.bepaalextremen(*v);
            if (v->extremengeldig && v->aantalwaarden > 0)
                f.SrcList->addItem(maakkeuzeitem(v->naam, v.get()));
        }
        // The stored destination is clamped to a button that exists: 7 becomes 3 and -1 becomes 0.
        if (QAbstractButton* b = f.RadioGroup1->button(std::clamp(int(uitvoerbestemming), 0, 3)))
            b->setChecked(true);
        f.exec();
    }
    blad.showeditor();
}
