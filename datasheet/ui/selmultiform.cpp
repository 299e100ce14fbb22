#include "datasheet/ui/selmultiform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "datasheet/ui/gedeeldvenster.h"
#include "datasheet/ui/lijstverplaatsen.h"

Tselmultiform::Tselmultiform(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("selmultiform"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* raster = new QGridLayout(this);
    SrcLabel = new QLabel(QStringLiteral("Items"));
    DstLabel = new QLabel(QStringLiteral("Selectie"));
    SrcList = new QListWidget;
    DstList = new QListWidget;
    for (QListWidget* lijst : {SrcList, DstList}) {
        lijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
        lijst->setMinimumSize(200, 260);
    }
    IncludeBtn = maakpijlknop(">");
    IncAllBtn = maakpijlknop(">>");
    ExcludeBtn = maakpijlknop("<");
    ExAllBtn = maakpijlknop("<<");
    auto* pijlen = new QVBoxLayout;
    pijlen->addStretch();
    for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn})
        pijlen->addWidget(b);
    pijlen->addStretch();
    raster->addWidget(SrcLabel, 0, 0);
    raster->addWidget(DstLabel, 0, 2);
    raster->addWidget(SrcList, 1, 0);
    raster->addLayout(pijlen, 1, 1);
    raster->addWidget(DstList, 1, 2);
    BitBtn1 = new QPushButton(QStringLiteral("OK"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Help"));
    BitBtn3 = new QPushButton(QStringLiteral("Annuleren"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(BitBtn2);
    knoppen->addStretch();
    knoppen->addWidget(BitBtn1);
    knoppen->addWidget(BitBtn3);
    raster->addLayout(knoppen, 2, 0, 1, 3);

    connect(IncludeBtn, &QPushButton::clicked, this, [this] { IncludeBtnClick(); });
    connect(ExcludeBtn, &QPushButton::clicked, this, [this] { ExcludeBtnClick(); });
    connect(IncAllBtn, &QPushButton::clicked, this, [this] { IncAllBtnClick(); });
    connect(ExAllBtn, &QPushButton::clicked, this, [this] { ExcAllBtnClick(); });
    connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { IncludeBtnClick(); });
    connect(DstList, &QListWidget::itemDoubleClicked, this, [this] { ExcludeBtnClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
}

void Tselmultiform::wis()
{
    SrcList->clear();
    DstList->clear();
}

void Tselmultiform::voegbrontoe(const std::string& tekst, void* object)
{
    SrcList->addItem(maakkeuzeitem(tekst, object));
}

void Tselmultiform::voegkeuzetoe(const std::string& tekst, void* object)
{
    DstList->addItem(maakkeuzeitem(tekst, object));
}

void Tselmultiform::toonverplaatsknoppen(bool zichtbaar)
{
    for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn})
        b->setVisible(zichtbaar);
}

void Tselmultiform::zetknoppen()
{
    IncludeBtn->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(DstList->count() > 0);
    ExAllBtn->setEnabled(DstList->count() > 0);
}

void Tselmultiform::IncludeBtnClick()
{
    if (alleenlezen)
        return;
    verplaatsgeselecteerd(*SrcList, *DstList);
    zetknoppen();
}

void Tselmultiform::ExcludeBtnClick()
{
    if (alleenlezen)
        return;
    verplaatsgeselecteerd(*DstList, *SrcList);
    zetknoppen();
}

void Tselmultiform::IncAllBtnClick()
{
    if (alleenlezen)
        return;
    verplaatsalles(*SrcList, *DstList);
    zetknoppen();
}

void Tselmultiform::ExcAllBtnClick()
{
    if (alleenlezen)
        return;
    verplaatsalles(*DstList, *SrcList);
    zetknoppen();
}

void Tselmultiform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    zetknoppen();
}

Tselmultiform& selmultiform() { return gedeeldvenster<Tselmultiform>(); }
