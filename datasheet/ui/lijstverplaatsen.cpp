#include "datasheet/ui/lijstverplaatsen.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QListWidgetItem* maakkeuzeitem(const std::string& tekst, void* object)
{
    auto* item = new QListWidgetItem(QString::fromStdString(tekst));
    item->setData(Qt::UserRole, QVariant::fromValue(object));
    return item;
}

void* keuzeobject(const QListWidgetItem* item) { return item ? item->data(Qt::UserRole).value<void*>() : nullptr; }

void verplaatsgeselecteerd(QListWidget& van, QListWidget& naar)
{
    int eerste = -1;
    for (int i = 0; i < van.count(); ++i)
        if (van.item(i)->isSelected()) {
            eerste = i;
            break;
        }
    for (int i = van.count() - 1; i >= 0; --i)
        if (van.item(i)->isSelected()) {
            QListWidgetItem* item = van.takeItem(i);
            item->setSelected(false);
            naar.addItem(item);
        }
    if (van.count() == 0)
        return;
    van.setFocus();
    int kies = eerste < 0 ? 0 : std::min(eerste, van.count() - 1);
    van.clearSelection();
    van.setCurrentRow(kies);
    van.item(kies)->setSelected(true);
}

void verplaatsalles(QListWidget& van, QListWidget& naar)
{
    while (van.count() > 0) {
        QListWidgetItem* item = van.takeItem(0);
        item->setSelected(false);
        naar.addItem(item);
    }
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
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    connect(IncludeBtn, &QPushButton::clicked, this, [this] { IncludeBtnClick(); });
    connect(ExcludeBtn, &QPushButton::clicked, this, [this] { ExcludeBtnClick(); });
    connect(IncAllBtn, &QPushButton::clicked, this, [this] { IncAllBtnClick(); });
    connect(ExAllBtn, &QPushButton::clicked, this, [this] { ExcAllBtnClick(); });
    connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { IncludeBtnClick(); });
    connect(DstList, &QListWidget::itemDoubleClicked, this, [this] { ExcludeBtnClick(); });
}

void Ttweelijstenform::zetknoppen()
{
    IncludeBtn->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(DstList->count() > 0);
    ExAllBtn->setEnabled(DstList->count() > 0);
}

void Ttweelijstenform::IncludeBtnClick()
{
    if (magverplaatsen())
        verplaatsgeselecteerd(*SrcList, *DstList);
    zetknoppen();
}

void Ttweelijstenform::ExcludeBtnClick()
{
    if (magverplaatsen())
        verplaatsgeselecteerd(*DstList, *SrcList);
    zetknoppen();
}

void Ttweelijstenform::IncAllBtnClick()
{
    if (magverplaatsen())
        verplaatsalles(*SrcList, *DstList);
    zetknoppen();
}

void Ttweelijstenform::ExcAllBtnClick()
{
    if (magverplaatsen())
        verplaatsalles(*DstList, *SrcList);
    zetknoppen();
}

void Ttweelijstenform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    zetknoppen();
}
