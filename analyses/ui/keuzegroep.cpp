/*
 * Builds a titled column of radio buttons whose ids equal their positions in items, so a caller
 * can use the checked id as an index.
 */
#include "analyses/ui/keuzegroep.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

QGroupBox* keuzegroep(QWidget* ouder, const QString& titel, const std::vector<const char*>& items,
                      QButtonGroup*& groep, QRadioButton** knoppen, bool krap)
{
    auto* box = new QGroupBox(titel, ouder);
    auto* kolom = new QVBoxLayout(box);
    if (krap)
        kolom->setContentsMargins(4, 2, 4, 2);
    kolom->setSpacing(1);
    groep = new QButtonGroup(box);
    for (size_t i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(items[i]), box);
        groep->addButton(r, static_cast<int>(i));
        kolom->addWidget(r);
        if (knoppen)
            knoppen[i] = r;
    }
    // Needs at least one item, since button 0 must exist.
    groep->button(0)->setChecked(true);
    return box;
}
