/*
 * Lets the user move variables from a candidate list to an ordered list of chosen ones, and gives
 * the result through gekozen. A use starts with vulbron for new candidates or vulvorige for those
 * of the last use; hiding the dialog calls leeg, which keeps only names and the file name. The
 * flag gesloten tells which form the data has: items in the lists, or names still to be looked up.
 * zetknoppen brings the OK button and both comment labels in line with the lists after they are
 * filled.
 */
#include "datasheet/ui/veelvarform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "core/help.h"
#include "datasheet/ui/gedeeldvenster.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/lijstverplaatsen.h"

namespace {

void toonopmerking(QListWidget* lijst, QLabel* label)
{
    const auto* v = static_cast<const tvariabele*>(keuzeobject(lijst->currentItem()));
    label->setText(v ? QString::fromStdString(v->geefcommentaar()) : QString());
}

} // namespace

Tveelvarform::Tveelvarform(QWidget* ouder) : Ttweelijstenform(ouder, "Variabelen")
{
    setObjectName(QStringLiteral("veelvarform"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    Label1 = maakwitlabel();
    Label2 = maakwitlabel();
    raster->addWidget(Label1, 2, 0);
    raster->addWidget(Label2, 2, 2);

    QHBoxLayout* knoppen = knoppenrij({{button3, "Originele volgorde"}, {Button4, "Alfabetisch"}},
                                      {{HelpBtn, "Help"}, {OKBtn, "OK"}, {CancelBtn, "Annuleren"}});
    OKBtn->setDefault(true);
    raster->addLayout(knoppen, 3, 0, 1, 3);

    connect(SrcList, &QListWidget::currentRowChanged, this, [this] { toonopmerking(SrcList, Label1); });
    connect(DstList, &QListWidget::currentRowChanged, this, [this] { toonopmerking(DstList, Label2); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(button3, &QPushButton::clicked, this, [this] { button3Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { toonhelp(HelpContext); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Replaces the candidates only; the chosen list keeps what it holds, which is nothing after a
// close. Because gesloten is cleared, the kept names are no longer used, neither by vulvorige nor
// by gekozen.
void Tveelvarform::vulbron(const tkeuzelijst& kandidaten)
{
    gesloten = false;
    {
        // The block ends before zetknoppen, which updates the comment label that the silenced
        // signal did not.
        const QSignalBlocker stil(SrcList);
        SrcList->clear();
        for (const tkeuze& k : kandidaten)
            SrcList->addItem(maakkeuzeitem(k.naam, k.variabele));
    }
    zetknoppen();
}

void Tveelvarform::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // Minimising gives a spontaneous hide and must not empty the lists.
    if (!e->spontaneous())
        leeg();
}

void Tveelvarform::leeg()
{
    // The items' texts only: the variables behind them may be freed already.
    auto namen = [](const QListWidget* lijst) {
        std::vector<std::string> uit;
        for (int i = 0; i < lijst->count(); ++i)
            uit.push_back(lijst->item(i)->text().toStdString());
        return uit;
    };
    bronnamen = namen(SrcList);
    keuzenamen = namen(DstList);
    bestandsnaam = huidigesetup ? huidigesetup->bestandsnaam : std::string();
    gesloten = true;
    // Keeps the row handlers, which read the variables' comments, from running while the items
    // disappear.
    const QSignalBlocker stil1(SrcList), stil2(DstList);
    SrcList->clear();
    DstList->clear();
    Label1->clear();
    Label2->clear();
}

// Restores the last use only if nothing was filled since leeg, so it can follow vulbron or
// voegkeuzetoe without doubling items.
void Tveelvarform::vulvorige()
{
    if (!gesloten) {
        zetknoppen();
        return;  // filled for this use already
    }
    gesloten = false;
    auto vul = [this](QListWidget* doel, const std::vector<std::string>& namen) {
        const QSignalBlocker stil(doel);
        for (const std::string& naam : namen)
            if (tvariabele* v = kiezervariabeleopnaam(naam, bestandsnaam))
                doel->addItem(maakkeuzeitem(v->naam, v));
    };
    vul(SrcList, bronnamen);
    vul(DstList, keuzenamen);
    zetknoppen();
}

// Even a null, which adds nothing, marks the form as in use, so a later vulvorige brings back no
// names. A variable already chosen is not filtered out.
void Tveelvarform::voegkeuzetoe(tvariabele* v)
{
    gesloten = false;
    if (v)
        DstList->addItem(maakkeuzeitem(v->naam, v));
    zetknoppen();
}

// Accepting hides the dialog and so runs leeg, which means that a caller reading after the close
// gets its answer from the names.
std::vector<tvariabele*> Tveelvarform::gekozen() const
{
    if (!gesloten)
        return keuzeobjecten<tvariabele>(*DstList);
    // Closed, the lists are empty: the names they held, in the current data set.
    std::vector<tvariabele*> uit;
    for (const std::string& naam : keuzenamen)
        if (tvariabele* v = kiezervariabeleopnaam(naam, bestandsnaam))
            uit.push_back(v);
    return uit;
}

void Tveelvarform::zetknoppen()
{
    Ttweelijstenform::zetknoppen();
    // With minimumaantal 2 and one variable chosen OK stays off; the second turns it on.
    OKBtn->setEnabled(DstList->count() >= minimumaantal);
    toonopmerking(SrcList, Label1);
    toonopmerking(DstList, Label2);
}

// Each list flips its own setting. Turning sorting off leaves the items in the order they have;
// going back to the data set's order takes button3Click.
void Tveelvarform::Button4Click()
{
    for (QListWidget* lijst : {SrcList, DstList}) {
        const bool aan = !lijst->isSortingEnabled();
        lijst->setSortingEnabled(aan);
        if (aan)
            lijst->sortItems();
    }
}

void Tveelvarform::button3Click()
{
    for (QListWidget* lijst : {SrcList, DstList}) {
        // Sorting must be off first, or addItem below would put the items back in alphabetical
        // order.
        lijst->setSortingEnabled(false);
        std::vector<QListWidgetItem*> items;
        // takeItem hands over ownership, so each item has to go back into the list.
        while (lijst->count() > 0)
            items.push_back(lijst->takeItem(0));
        // A variable no longer in the data set goes last.
        auto plek = [](QListWidgetItem* item) {
            const auto* v = static_cast<const tvariabele*>(keuzeobject(item));
            const int i = huidigesetup && v ? huidigesetup->variabelen->IndexOf(v) : -1;
            return i < 0 ? 1 << 30 : i;
        };
        // Items at positions 4, none and 1 become 1, 4, none. The stable sort keeps several items
        // without a position in their present order.
        std::stable_sort(items.begin(), items.end(),
                         [&](QListWidgetItem* a, QListWidgetItem* b) { return plek(a) < plek(b); });
        for (QListWidgetItem* item : items)
            lijst->addItem(item);
    }
    zetknoppen();
}

Tveelvarform& veelvarform() { return gedeeldvenster<Tveelvarform>(); }
