#include "modules/distributions/ui/niveaukeuze.h"

#include "modules/distributions/hypothesetoets.h"

tniveaukeuze::tniveaukeuze(QWidget* ouder) : QComboBox(ouder)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    for (const ext a : significantieniveaus)
        addItem(QString::fromStdString(niveautekst(a)));
    setCurrentIndex(1);
    setEditText(QString::fromStdString(niveautekst(standaardniveau)));
}

bool tniveaukeuze::niveau(ext& alfa, std::string& melding) const { return leestoetsgetal(tekst(), alfa, melding); }
