#include "analyses/ui/tweegroephulp.h"

#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include "output/ui/printsel.h"
#include "output/ui/uitvoerformulieren.h"

bool tweegroepnaaruitvoer(const std::vector<std::string>& regels)
{
    Tprintselform& f = printselform();
    if (f.exec() != QDialog::Accepted)
        return false;
    f.Memo1.Clear();
    f.Memo1.AddStrings(regels);
    f.doit(true);
    return true;
}

QGroupBox* tweegroepvak(QWidget* ouder, const std::string& titel)
{
    auto* vak = new QGroupBox(QString::fromStdString(titel), ouder);
    vak->setAutoFillBackground(true);
    QPalette p = vak->palette();
    p.setColor(QPalette::Window, Qt::white);
    vak->setPalette(p);
    new QVBoxLayout(vak);
    return vak;
}

QLabel* tweegroeplabel(QGroupBox* vak)
{
    auto* l = new QLabel(vak);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vak->layout()->addWidget(l);
    return l;
}
