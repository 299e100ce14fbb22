#pragma once
// The small dialogs of the rich-text output window.
#include <QColor>
#include <QString>

class QWidget;

// "Invoegen Tabel" and "Cellen Splitsen": a number of rows and columns.
bool vraagrijenkolommen(QWidget* ouder, const QString& titel, int& rijen, int& kolommen, int maxrijen = 100,
                        int maxkolommen = 50);

// "Hypertekst Link": the shown text and the address.
bool vraaglink(QWidget* ouder, QString& tekst, QString& adres);

// "Symbool": one character from a table of symbols; empty when cancelled.
QString vraagsymbool(QWidget* ouder);

// "Opsommingstekens en nummering": a list style (0: no list).
bool vraaglijststijl(QWidget* ouder, int& stijl);

// "Paragraaf": alignment and spacing of the paragraph, in pixels.
struct talineamaten {
    int uitlijning = 0; // 0 left, 1 centre, 2 right, 3 justified
    double links = 0, rechts = 0, eerste = 0, voor = 0, na = 0;
    int regelafstand = 100; // percent
};
bool vraagalinea(QWidget* ouder, talineamaten& m);

// "Tabel Bewerken": border, padding and spacing in pixels, and alignment.
struct ttabelmaten {
    double rand = 1, opvulling = 2, tussenruimte = 0;
    int uitlijning = 0; // 0 left, 1 centre, 2 right
};
bool vraagtabel(QWidget* ouder, ttabelmaten& m);

// "Object Eigenschappen": a picture's size in pixels, the aspect kept when asked.
bool vraagbeeldmaat(QWidget* ouder, double& breedte, double& hoogte);

// "Plakken Speciaal": 0 formatted (RTF), 1 plain text, 2 picture; -1 cancelled.
int vraagplakvorm(QWidget* ouder, bool heeftrtf, bool heeftbeeld);

// A colour from the colour dialog with the grey scale of custom colours;
// invalid when cancelled.
QColor vraagkleur(QWidget* ouder, const QColor& begin, const QString& titel);

// Find and replace: the text, the replacement and whether case matters.
struct tzoekvraag {
    QString zoek, vervang;
    bool hoofdletters = false;
    bool vervangen = false;     // the replace form
    bool allesvervangen = false;
};
bool vraagzoeken(QWidget* ouder, tzoekvraag& v);
