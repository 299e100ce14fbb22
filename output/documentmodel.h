#pragma once
// A QTextDocument read once into what the word-processor writers need
// (docxschrijver.h, odtschrijver.h): paragraphs of runs, tables on a grid
// with each cell's four borders resolved, pictures with their bytes, and
// lists. Both writers work from this, so they agree on what a document holds.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextFormat>

#include <memory>
#include <vector>

class QTextDocument;

struct tdocrun {
    enum soort { tekstrun, tabrun, regelrun, beeldrun } s = tekstrun;
    QString tekst;
    QTextCharFormat opmaak;
    QString link;          // a web or mail address; others are left out
    int beeld = -1;        // index in tdocmodel::beelden
    double breedte = 0, hoogte = 0; // shown size, pixels
};

struct tdocalinea {
    Qt::Alignment uitlijning = Qt::AlignLeft;
    double links = 0, rechts = 0, eerste = 0, voor = 0, na = 0; // pixels
    double regelhoogte = 0;       // percent when > 0 (proportional)
    bool paginavoor = false;
    QColor achtergrond;
    std::vector<std::pair<double, int>> tabs; // position in pixels, 0 left 1 centre 2 right 3 decimal
    int lijst = -1;               // index in tdocmodel::lijsten
    int niveau = 0;               // 0 to 8
    std::vector<tdocrun> runs;
};

struct tdocrand {
    double breedte = 0; // pixels; 0: none
    int stijl = 0;      // QTextFrameFormat::BorderStyle
    QColor kleur = Qt::black;
};

struct tdoctabel;

struct tdocblok {
    tdocalinea alinea;
    std::unique_ptr<tdoctabel> tabel; // set for a table
};

struct tdoccel {
    bool bedekt = false;  // covered by a merged cell above or to the left
    int bronrij = 0, bronkolom = 0; // a covered cell: where the merged cell starts
    int rijen = 1, kolommen = 1;
    tdocrand randen[4];   // top, left, bottom, right
    QColor achtergrond;
    int verticaal = 0;    // 0 top, 1 middle, 2 bottom
    std::vector<tdocblok> inhoud;
};

struct tdoctabel {
    int rijen = 0, kolommen = 0;
    std::vector<double> kolombreedtes; // pixels
    double opvulling = 2;              // cell padding, pixels
    Qt::Alignment uitlijning = Qt::AlignLeft;
    std::vector<std::vector<tdoccel>> cellen; // [row][column]
};

struct tdocbeeld {
    QByteArray data;  // PNG or JPEG
    bool jpeg = false;
    double breedte = 0, hoogte = 0; // its own size, pixels
};

struct tdocmodel {
    std::vector<tdocblok> blokken;
    std::vector<int> lijsten;          // per list its QTextListFormat::Style
    std::vector<tdocbeeld> beelden;
    QString standaardfamilie;
    double standaardpunten = 11;
};

tdocmodel leesdocumentmodel(const QTextDocument& doc);

// Widest table the writers lay out: an A4 page less 2 cm margins, in pixels.
inline constexpr double documenttekstbreedte = 642;
// The height between the top and bottom margins of that page, in pixels.
inline constexpr double documenttekshoogte = 971;

// The size a picture is written at: its shown size (its own where the
// document gives none), made smaller, keeping its proportions, so that it
// stands within the text width and height of the page.
void pasbeeldinpagina(double& breedte, double& hoogte, double eigenbreedte, double eigenhoogte,
                      double ruimte = documenttekstbreedte);

// Whether a link target is written as a link (web and mail addresses only).
bool isschrijfbarelink(const QString& doel);
