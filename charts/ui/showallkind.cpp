#include "charts/ui/showallkind.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

QMenu* Tshowallkind::maakkader(const QString& naam, int breedte, int hoogte, QMenuBar*& menubalk,
                               const QString& menutitel, QVBoxLayout*& hoofd)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(naam);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(breedte, hoogte);
    hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    menubalk = new QMenuBar(this);
    hoofd->setMenuBar(menubalk);
    return menubalk->addMenu(menutitel);
}

void Tshowallkind::voegsluitentoe(QMenu* m)
{
    m->addSeparator();
    QAction* sluiten = m->addAction(QStringLiteral("Sluiten"));
    connect(sluiten, &QAction::triggered, this, [this] { close(); });
}
