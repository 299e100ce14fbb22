#include "datasheet/ui/lijstverplaatsen.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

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
