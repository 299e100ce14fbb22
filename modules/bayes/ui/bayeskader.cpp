/*
 * Builds two pieces of a window's frame: the row of tool buttons that ends the top bar, and the
 * column that stacks that bar over the pages. Both return what they made, so that the caller can
 * go on with it.
 */
#include "modules/bayes/ui/bayeskader.h"

#include <QBoxLayout>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include "modules/gedeeld/ui/boomknoppen.h"
#include "modules/gedeeld/ui/slotknoppen.h"

std::tuple<QToolButton*, QToolButton*, QToolButton*, QToolButton*, QToolButton*, QToolButton*, QToolButton*>
maakresultaatknoppen(QWidget* boven, QBoxLayout* rij, const char* bewaarhint, const char* uitvoerhint,
                     const char* sluithint)
{
    QToolButton* wis = boomknop(boven, QStyle::SP_TrashIcon, "Verwijder tot nog toe behaalde resultaten");
    QToolButton* open = boomknop(boven, QStyle::SP_DialogOpenButton, "Openen");
    QToolButton* bewaar = boomknop(boven, QStyle::SP_DialogSaveButton, bewaarhint);
    QToolButton* uitvoer = boomknop(boven, QStyle::SP_DesktopIcon, uitvoerhint);
    const tslotknoppen slot = maakslotknoppen(boven, rij, {wis, open, bewaar, uitvoer}, sluithint);
    // Seven pointers of one type: the compiler can't catch a swapped pair, so this order has to
    // match the names the caller unpacks them into.
    return {wis, open, bewaar, uitvoer, slot.opdracht, slot.help, slot.sluit};
}

QVBoxLayout* maakbayeskolom(QWidget* venster, QWidget* boven, QTabWidget* paginas, int rek)
{
    auto* kolom = new QVBoxLayout(venster);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(boven);
    kolom->addWidget(paginas, rek);
    return kolom;
}
