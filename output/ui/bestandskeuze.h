#pragma once
// The save dialogs of the output windows: a name, the filter it was chosen
// with, and an extension that follows the filter. The overwrite question is
// asked for the name that will be written, after its extension is settled,
// so the file that is confirmed is the file that is written.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

struct topslagvraag {
    QString titel;
    QString map;                // initial folder; empty: the working folder
    QString naam;               // proposed name
    QStringList filters;        // "BMP-bestanden (*.BMP)", ...
    QStringList extensies;      // per filter, without the dot; empty entries keep the typed name
    int filterindex = 0;        // preselected, 0-based
    bool vraagoverschrijven = true;
    bool vervangextensie = true; // false: the extension is only added to a name without one
    QStringList soorten;         // typed extensions kept whatever the filter (what the caller can write)
};

struct topslagkeuze {
    QString pad;       // empty: cancelled
    int filterindex = 0;
};

// Shows the dialog; the extension of the chosen filter replaces the typed
// one (or is added), unless it is one of `soorten`: a name typed as
// "uitvoer.docx" stays so (and `filterindex` becomes its filter's, if any). With `vraagoverschrijven` an existing file is written
// only after "Ja" to the question about that very name.
topslagkeuze vraagopslagnaam(QWidget* ouder, const topslagvraag& vraag);

// The name with the extension of the chosen filter, as vraagopslagnaam makes it.
QString metextensie(const QString& pad, const QString& extensie);

// Takes the place of the dialog (tests): gets the question, gives the typed
// name and the chosen filter, or an empty name for Cancel. Empty restores it.
using topslagkiezer = std::function<topslagkeuze(const topslagvraag&)>;
void zetopslagkiezer(topslagkiezer kiezer);

// The same for open dialogs: a file name, or empty for Cancel.
struct topenvraag {
    QString titel;
    QString map;
    QStringList filters;
};
QString vraagopennaam(QWidget* ouder, const topenvraag& vraag);
using topenkiezer = std::function<QString(const topenvraag&)>;
void zetopenkiezer(topenkiezer kiezer);
