/*
 * Moves items between two list widgets and builds the shared dialog around that. An item carries
 * its object as a raw pointer under Qt::UserRole, so the pointer goes along to the other list.
 * Clicks and double-clicks run from koppelpijlen to a callback, in Ttweelijstenform to verplaats,
 * which asks magverplaatsen, moves the items and sets the buttons again. Code that fills the lists
 * directly while the dialog is open has to call zetknoppen itself.
 */
#include "datasheet/ui/lijstverplaatsen.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/setup.h"

// The item does not own `object`, which must live as long as it is read back. It is stored as
// void*, so keuzeobjecten must be asked for the very type that was put in.
QListWidgetItem* maakkeuzeitem(const std::string& tekst, void* object)
{
    auto* item = new QListWidgetItem(QString::fromStdString(tekst));
    item->setData(Qt::UserRole, QVariant::fromValue(object));
    return item;
}

// An item without a stored object gives null, just like a null item.
void* keuzeobject(const QListWidgetItem* item) { return item ? item->data(Qt::UserRole).value<void*>() : nullptr; }

// Searching by name avoids holding a pointer to a variable that may have been replaced since. No
// data set, an empty name, another file or an unknown name all give null.
tvariabele* kiezervariabeleopnaam(const std::string& naam, const std::string& bestandsnaam)
{
    if (!huidigesetup || naam.empty() || huidigesetup->bestandsnaam != bestandsnaam)
        return nullptr;
    const tvarlist& lijst = *huidigesetup->variabelen;
    const int i = lijst.zoekvariabele(naam);
    return i >= 0 && i < lijst.Count() ? lijst.Items(i) : nullptr;
}

void verplaatsgeselecteerd(QListWidget& van, QListWidget& naar)
{
    // Found before anything is taken out, as the row numbers shift afterwards. With rows 1 and 3
    // of five selected this is 1; rows 3 and 1 move in that order, and the new row 1 is the old
    // row 2.
    int eerste = -1;
    for (int i = 0; i < van.count(); ++i)
        if (van.item(i)->isSelected()) {
            eerste = i;
            break;
        }
    // Going backwards, takeItem only shifts rows that have already been visited, so none is
    // skipped.
    for (int i = van.count() - 1; i >= 0; --i)
        if (van.item(i)->isSelected()) {
            // takeItem releases the item from `van`, and addItem makes `naar` its owner.
            QListWidgetItem* item = van.takeItem(i);
            item->setSelected(false);
            naar.addItem(item);
        }
    // An empty list has no row to select; `kies` would become -1 and item(kies) null.
    if (van.count() == 0)
        return;
    van.setFocus();
    // When the last of five rows was moved, `eerste` is 4 and four rows remain, so row 3 is
    // selected.
    int kies = eerste < 0 ? 0 : std::min(eerste, van.count() - 1);
    van.clearSelection();
    van.setCurrentRow(kies);
    van.item(kies)->setSelected(true);
}

// The two lists must differ: a list moved to itself would never become empty.
void verplaatsalles(QListWidget& van, QListWidget& naar)
{
    while (van.count() > 0) {
        QListWidgetItem* item = van.takeItem(0);
        item->setSelected(false);
        naar.addItem(item);
    }
}

// Only the counts matter, not the selection, so ">" can be clicked with nothing selected; it then
// just selects the first row.
void zetpijlknoppen(QPushButton* erin, QPushButton* allesin, QPushButton* eruit, QPushButton* allesuit,
                    const QListWidget& bron, const QListWidget& doel)
{
    erin->setEnabled(bron.count() > 0);
    allesin->setEnabled(bron.count() > 0);
    eruit->setEnabled(doel.count() > 0);
    allesuit->setEnabled(doel.count() > 0);
}

void koppelpijlen(QObject* eigenaar, QPushButton* erin, QPushButton* allesin, QPushButton* eruit,
                  QPushButton* allesuit, QListWidget* bron, QListWidget* doel,
                  const std::function<void(QListWidget& van, QListWidget& naar, bool alles)>& verplaats)
{
    const auto knop = [&](QPushButton* b, QListWidget* van, QListWidget* naar, bool alles) {
        // Captured by value, because the slot runs long after this function has returned;
        // `verplaats` is copied along.
        QObject::connect(b, &QPushButton::clicked, eigenaar, [=] { verplaats(*van, *naar, alles); });
    };
    knop(erin, bron, doel, false);
    knop(eruit, doel, bron, false);
    knop(allesin, bron, doel, true);
    knop(allesuit, doel, bron, true);
    // A double-click moves the whole selection, as the clicked item itself is not passed on.
    QObject::connect(bron, &QListWidget::itemDoubleClicked, eigenaar, [=] { verplaats(*bron, *doel, false); });
    QObject::connect(doel, &QListWidget::itemDoubleClicked, eigenaar, [=] { verplaats(*doel, *bron, false); });
}

QPushButton* maakpijlknop(const char* tekst)
{
    auto* b = new QPushButton(QString::fromLatin1(tekst));
    b->setFixedWidth(40);
    return b;
}

QVBoxLayout* maakpijlkolom(QPushButton*& erin, QPushButton*& allesin, QPushButton*& eruit, QPushButton*& allesuit)
{
    erin = maakpijlknop(">");
    allesin = maakpijlknop(">>");
    eruit = maakpijlknop("<");
    allesuit = maakpijlknop("<<");
    auto* pijlen = new QVBoxLayout;
    pijlen->addStretch();
    for (QPushButton* b : {erin, allesin, eruit, allesuit})
        pijlen->addWidget(b);
    pijlen->addStretch();
    return pijlen;
}

QLabel* maakwitlabel()
{
    auto* l = new QLabel;
    l->setWordWrap(true);
    // Without this the white Window colour would not be painted.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Three lines plus the margin of 2 above and below: a line spacing of 16 gives 52.
    l->setFixedHeight(3 * l->fontMetrics().lineSpacing() + 4);
    l->setMargin(2);
    return l;
}

Ttweelijstenform::Ttweelijstenform(QWidget* ouder, const char* bronnaam) : QDialog(ouder)
{
    raster = new QGridLayout(this);
    SrcLabel = new QLabel(QString::fromUtf8(bronnaam));
    DstLabel = new QLabel(QStringLiteral("Selectie"));
    SrcList = new QListWidget;
    DstList = new QListWidget;
    for (QListWidget* lijst : {SrcList, DstList}) {
        lijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
        lijst->setMinimumSize(200, 260);
    }
    QVBoxLayout* pijlen = maakpijlkolom(IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn);
    raster->addWidget(SrcLabel, 0, 0);
    raster->addWidget(DstLabel, 0, 2);
    raster->addWidget(SrcList, 1, 0);
    raster->addLayout(pijlen, 1, 1);
    raster->addWidget(DstList, 1, 2);
    koppelpijlen(this, IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn, SrcList, DstList,
                 [this](QListWidget& van, QListWidget& naar, bool alles) { verplaats(van, naar, alles); });
}

void Ttweelijstenform::zetknoppen() { zetpijlknoppen(IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn, *SrcList, *DstList); }

void Ttweelijstenform::verplaats(QListWidget& van, QListWidget& naar, bool alles)
{
    if (magverplaatsen()) {
        if (alles)
            verplaatsalles(van, naar);
        else
            verplaatsgeselecteerd(van, naar);
    }
    // Also done when the move was refused, so the buttons match the lists in either case.
    zetknoppen();
}

// The lists are filled after construction, so the buttons are first set here. By now the virtual
// zetknoppen also reaches a picker's override, which a call from the base constructor would not.
void Ttweelijstenform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    zetknoppen();
}
